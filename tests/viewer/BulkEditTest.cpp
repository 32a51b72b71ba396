// "Count field" and "Fill field in records": the prompts, the mask, the count,
// the ends of the data, Esc, and the errors that stop a run.
#include <QCoreApplication>
#include <QDialog>
#include <QTest>

#include "tests/viewer/CommandsFixture.h"

namespace {

// Runs the two commands that write into one column of many records, counting up through a mask or
// filling in a fixed text, and checks the data, the prompts and the state left behind. A test
// opens a table, queues its answers to the input boxes, then chooses the menu item, which takes
// the answers in order and starts writing at the current record. Queued calls and key presses
// reach the run between records, which is how tests look inside it or stop it. Afterwards the
// column values, the current record, the table's state and the error boxes are compared.
const char* const Schema = R"(
CREATE TABLE B (ID INTEGER, S VARCHAR(30), N INTEGER);
INSERT INTO B VALUES (1, 'old', 0);
INSERT INTO B VALUES (2, 'old', 0);
INSERT INTO B VALUES (3, 'old', 0);
INSERT INTO B VALUES (4, 'old', 0);
INSERT INTO B VALUES (5, 'old', 0);
CREATE TABLE NONE_HERE (ID INTEGER, S VARCHAR(30));
)";

using Texts = std::vector<std::string>;
using vcl::TDialogRecorder;

class BulkEditTest : public CommandsTest {
protected:
    void Open(const std::string& table = "B") {
        Start(Schema, table);
        SelectColumn("S");
    }
    // Answers the input boxes in turn with these texts.
    void Answer(const Texts& answers) {
        // One answer for one box, queued before Choose opens the boxes; a box with no answer left
        // is cancelled.
        for (const std::string& text : answers) FDialogs->Answer(TDialogRecorder::Type(text));
    }
    void Count(const std::string& mask, const std::string& start, const std::string& increment,
               const std::string& count) {
        Answer({mask, start, increment, count});
        Choose(Page().Countfield1);
    }
    void Fill(const std::string& text, const std::string& count) {
        Answer({text, count});
        Choose(Page().Fillfieldinrecords1);
    }
    // Puts "old" back into every record.
    void Restore() {
        // A fill begins at the current record, so records before it would keep their text without
        // this.
        GoTo(0);
        Fill("old", "-1");
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& shown : FDialogs->Shown())
            if (shown.Kind == "InputQuery") prompts.push_back(shown.Caption + ": " + shown.Text);
        return prompts;
    }
};

struct MaskCase {
    const char* Mask;
    const char* Start;
    const char* Increment;
    Texts Written;  // into the first records, one each
};

TEST_F(BulkEditTest, CountFieldFormatsTheCounterWithTheMask) {
    Open();
    // The counter is a 32-bit signed number: 2147483647 plus 1 gives -2147483648, and -1 shown by
    // %u gives 4294967295. Numbers may have leading blanks and a $ for hexadecimal, so "  12" by
    // "$10" counts 12, 28, 44 in steps of 16.
    const MaskCase cases[] = {
        {"No. %.3d", "9", "2", {"No. 009", "No. 011", "No. 013"}},
        {"%d", "2147483647", "1", {"2147483647", "-2147483648", "-2147483647"}},  // wraps around
        {"%d", "3", "-2", {"3", "1", "-1"}},
        {"%d", "7", "0", {"7", "7", "7"}},
        {"%u", "-1", "1", {"4294967295", "0", "1"}},
        {"%x", "-2", "1", {"FFFFFFFE", "FFFFFFFF", "0"}},
        {"[%6d]", "42", "1", {"[    42]", "[    43]", "[    44]"}},
        {"[%-6d]", "42", "1", {"[42    ]", "[43    ]", "[44    ]"}},
        {"[%06d]", "42", "1", {"[    42]", "[    43]", "[    44]"}},  // a 0 pads with blanks
        {"%.4d", "-5", "1", {"-0005", "-0004", "-0003"}},
        {"%.20d", "5", "1", {"5", "6", "7"}},  // a precision above 16 is ignored
        {"100%% %D", "1", "1", {"100% 1", "100% 2", "100% 3"}},
        {"A", "1", "1", {"A", "A", "A"}},
        {"ab%", "1", "1", {"ab", "ab", "ab"}},  // a lone % at the end ends the text
        {"%d", "  12", "$10", {"12", "28", "44"}},
    };
    for (const MaskCase& c : cases) {
        GoTo(0);
        Count(c.Mask, c.Start, c.Increment, "3");
        Texts expected = c.Written;
        expected.insert(expected.end(), {"old", "old"});
        EXPECT_EQ(Values("S"), expected) << c.Mask << " from " << c.Start << " by " << c.Increment;
        Restore();
    }
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(BulkEditTest, AskForTheirValuesInOrder) {
    Open();
    Count("%d", "1", "1", "0");
    Fill("x", "0");
    EXPECT_EQ(Prompts(), (Texts{"Input: Counting mask (mask with one %d parameter)",
                                "Input: Start number", "Input: Increment",
                                "Input: Count (-1..infinity)", "Input: String",
                                "Input: Count (-1..infinity)"}));
    // Both counts were zero, so all six boxes appear and no record changes.
    EXPECT_EQ(Values("S"), Texts(5, "old"));
}

TEST_F(BulkEditTest, TheCountLimitsTheRecordsWritten) {
    struct CountCase {
        const char* Count;
        int From;
        Texts Values;
        // The run steps on after a write, so this is the ID of the record behind the last one
        // written, or "5" when there is none. A count of 3 from position 1 writes IDs 2 to 4 and
        // stops on 5; a count of 0 stays put.
        const char* CurrentAfter;
    };
    const CountCase cases[] = {
        {"0", 0, {"old", "old", "old", "old", "old"}, "1"},
        {"1", 0, {"x", "old", "old", "old", "old"}, "2"},
        {"1", 4, {"old", "old", "old", "old", "x"}, "5"},
        {"3", 1, {"old", "x", "x", "x", "old"}, "5"},
        {"-1", 0, {"x", "x", "x", "x", "x"}, "5"},
        {"-7", 0, {"x", "x", "x", "x", "x"}, "5"},  // below -1 runs like -1
        {"9", 3, {"old", "old", "old", "x", "x"}, "5"},
    };
    Open();
    for (const CountCase& c : cases) {
        GoTo(c.From);
        Fill("x", c.Count);
        EXPECT_EQ(Current("ID"), c.CurrentAfter) << "count " << c.Count << " from " << c.From;
        EXPECT_EQ(Values("S"), c.Values) << "count " << c.Count << " from " << c.From;
        Restore();
    }
}

TEST_F(BulkEditTest, WritesNothingAtTheEndOfTheData) {
    Open();
    // Last() sets the end flag. GoTo(4) in the count test reaches the same record, yet there the
    // record is written.
    Table().Last();
    Fill("x", "-1");
    EXPECT_EQ(Values("S"), Texts(5, "old"));
    Fill("y", "-1");  // a run that reached the end leaves the end flag set
    Count("%d", "1", "1", "-1");
    EXPECT_EQ(Values("S"), Texts(5, "old"));
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(BulkEditTest, AnEmptyOrClosedTableGetsNothing) {
    Open("NONE_HERE");
    Fill("x", "-1");
    Count("%d", "1", "1", "-1");
    EXPECT_TRUE(Table().IsEmpty());
    EXPECT_EQ(Table().State(), db::dsBrowse);
    Table().Close();
    Fill("x", "-1");
    // Two boxes for a fill and four for a count: 2 + 4 + 2, the last two with the table closed.
    EXPECT_EQ(ShownCount("InputQuery"), 8);
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(FDatabase->Scalar("SELECT COUNT(*) FROM NONE_HERE"), "0");
}

TEST_F(BulkEditTest, EscStopsTheRunBeforeTheNextRecord) {
    Open();
    KorvaneForm->FStop = true;  // left from earlier: a new run clears it
    PostKey(Qt::Key_Escape);    // arrives after the first record
    Fill("x", "-1");
    // The run had already moved on to the second record when it saw the key, so that one is
    // current but not written.
    EXPECT_EQ(Current("ID"), "2");
    EXPECT_EQ(Values("S"), (Texts{"x", "old", "old", "old", "old"}));
}

TEST_F(BulkEditTest, FillDisablesGridAndMemoWhileItRuns) {
    Open();
    bool gridEnabled = true;
    bool memoEnabled = true;
    // Queued on the application object, so it is called when the run handles its messages, and
    // reads the flags in the middle of it.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            gridEnabled = Page().DBGrid->Enabled();
            memoEnabled = Page().DBMemo1->Enabled();
        },
        Qt::QueuedConnection);
    Fill("x", "2");
    EXPECT_FALSE(gridEnabled);
    EXPECT_FALSE(memoEnabled);
    EXPECT_TRUE(Page().DBGrid->Enabled());
    EXPECT_TRUE(Page().DBMemo1->Enabled());
}

TEST_F(BulkEditTest, CountFieldWritesIntoTheColumnChosenDuringTheRun) {
    Open();
    // Called once the first record has been written: 7 goes into S of record 1, and the next
    // number, 8, into N of record 2.
    QMetaObject::invokeMethod(qApp, [this] { SelectColumn("N"); }, Qt::QueuedConnection);
    Count("%d", "7", "1", "2");
    EXPECT_EQ(Values("S"), (Texts{"7", "old", "old", "old", "old"}));
    EXPECT_EQ(Values("N"), (Texts{"0", "8", "0", "0", "0"}));
}

TEST_F(BulkEditTest, CancelInAnyBoxEndsTheCommand) {
    Open();
    struct CommandCase {
        vcl::TMenuItem* Item;
        Texts Answers;
    };
    const CommandCase commands[] = {
        {Page().Countfield1, {"%d", "1", "1", "-1"}},
        {Page().Fillfieldinrecords1, {"x", "-1"}},
    };
    for (const CommandCase& command : commands) {
        // With k answers queued, the box after them is cancelled, so k + 1 boxes appear; four
        // rounds for the count and two for the fill.
        for (size_t answered = 0; answered < command.Answers.size(); ++answered) {
            // A starting run clears this flag, so finding it still set afterwards shows that no
            // run began.
            KorvaneForm->FStop = true;
            const int before = ShownCount("InputQuery");
            Answer(Texts(command.Answers.begin(), command.Answers.begin() + answered));
            Choose(command.Item);  // the box after the answered ones is cancelled
            EXPECT_EQ(ShownCount("InputQuery") - before, static_cast<int>(answered) + 1);
            EXPECT_TRUE(KorvaneForm->FStop);
            EXPECT_TRUE(Page().DBGrid->Enabled());
        }
    }
    EXPECT_EQ(Values("S"), Texts(5, "old"));
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(BulkEditTest, ABadNumberStopsRightAfterItsBox) {
    Open();
    // A trailing blank is refused, though leading ones are accepted in "  12".
    Answer({"%d", "1 "});
    Choose(Page().Countfield1);
    Answer({"x", "many"});
    Choose(Page().Fillfieldinrecords1);
    // Two boxes for either command: the check comes right after a box, so the increment is not
    // asked for.
    EXPECT_EQ(ShownCount("InputQuery"), 4);
    EXPECT_EQ(ErrorBoxes(), (Texts{"'1 ' is not a valid integer value",
                                   "'many' is not a valid integer value"}));
    EXPECT_TRUE(Page().DBGrid->Enabled());
    EXPECT_EQ(Values("S"), Texts(5, "old"));
}

TEST_F(BulkEditTest, AnErrorAtARecordLeavesItInEditUnchanged) {
    Open();
    // The counter is the single argument, an integer: a second %d finds none left, and %s and
    // %5.2f do not fit it.
    const char* const masks[][2] = {
        {"%d-%d", "No argument for format '%d'"},
        {"%s", "Format '%s' invalid or incompatible with argument"},
        {"x%5.2f", "Format '%5.2f' invalid or incompatible with argument"},
    };
    for (const auto& mask : masks) {
        const size_t before = ErrorBoxes().size();
        Count(mask[0], "1", "1", "-1");
        ASSERT_EQ(ErrorBoxes().size(), before + 1);
        EXPECT_EQ(ErrorBoxes().back(), mask[1]);
        EXPECT_EQ(Table().State(), db::dsEdit);
        EXPECT_EQ(Current("ID"), "1");
        EXPECT_EQ(Current("S"), "old");
        // Back to browsing, with the cursor still on record 1, for the next mask.
        Table().Cancel();
    }
}

TEST_F(BulkEditTest, ATextTheFieldRefusesStopsTheFill) {
    Open();
    SelectColumn("N");
    Fill("abc", "-1");
    EXPECT_EQ(ErrorBoxes(), Texts{"'abc' is not a valid integer value for field 'N'"});
    EXPECT_EQ(Table().State(), db::dsEdit);
    EXPECT_TRUE(Page().DBGrid->Enabled()) << "the page is not left busy";
    EXPECT_TRUE(Page().DBMemo1->Enabled());
}

TEST_F(BulkEditTest, AReadOnlyTableRefusesAfterTheBoxes) {
    KorvaneForm->FReadOnly = true;
    Open();
    Count("%d", "1", "1", "-1");
    EXPECT_EQ(ShownCount("InputQuery"), 4);
    EXPECT_EQ(ErrorBoxes(), Texts{"Table: Cannot modify a read-only dataset"});
    EXPECT_EQ(Values("S"), Texts(5, "old"));
}

TEST_F(BulkEditTest, WithoutASelectedFieldNothingIsWritten) {
    Open();
    // With all fields hidden the grid has no column to select; the prompts can still be answered,
    // but no record enters edit state.
    for (int i = 0; i < Table().FieldCount(); ++i) Table().Fields(i)->SetVisible(false);
    ASSERT_EQ(Page().DBGrid->SelectedField(), nullptr);
    Fill("x", "-1");
    Count("%d", "1", "1", "-1");
    EXPECT_EQ(Table().State(), db::dsBrowse);
    EXPECT_TRUE(ErrorBoxes().empty());
    EXPECT_EQ(Values("S"), Texts(5, "old"));
}

TEST_F(BulkEditTest, ARecordBeingEditedIsTheFirstWritten) {
    Open();
    Table().Edit();
    // This unposted text is overwritten by the fill, which starts at this record and then moves on
    // to ID 2.
    Table().FieldByName("S")->SetAsString("typed");
    Fill("x", "1");
    EXPECT_EQ(Current("ID"), "2");
    EXPECT_EQ(Values("S"), (Texts{"x", "old", "old", "old", "old"}));

    Table().Append();  // a new record behind the last one: the end flag is set
    Fill("x", "-1");
    // The run leaves the new record unposted, so Cancel drops it and five remain.
    EXPECT_EQ(Table().State(), db::dsInsert);
    Table().Cancel();
    EXPECT_EQ(Values("S"), (Texts{"x", "old", "old", "old", "old"}));
}

}  // namespace

// A box shown as a window of its own, taking the focus as a real one does, then
// answered.
TDialogRecorder::TAnswer Shown(TDialogRecorder::TAnswer answer) {
    // The answer is kept inside the returned function, which is called later, when its box opens.
    return [answer = std::move(answer)](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.hide();
        return answer(dialog);
    };
}

// The grid the user worked in has the focus again after a run, however it ends.
TEST_F(BulkEditTest, TheFocusComesBackAfterEveryRun) {
    Open();
    struct RunCase {
        const char* Name;
        vcl::TMenuItem* Item;
        const char* Field;
        Texts Answers;
        bool Cancel;  // the box after the answered ones
        bool Escape;
    };
    const RunCase runs[] = {
        {"Fill to the end", Page().Fillfieldinrecords1, "S", {"x", "-1"}, false, false},
        {"Count to the end", Page().Countfield1, "S", {"%d", "1", "1", "-1"}, false, false},
        {"Fill stopped by Esc", Page().Fillfieldinrecords1, "S", {"x", "-1"}, false, true},
        {"Fill refused by the field", Page().Fillfieldinrecords1, "N", {"abc", "-1"}, false, false},
        {"Count with a bad mask", Page().Countfield1, "S", {"%s", "1", "1", "-1"}, false, false},
        {"Fill cancelled", Page().Fillfieldinrecords1, "S", {"x"}, true, false},
        {"Count cancelled", Page().Countfield1, "S", {"%d", "1"}, true, false},
    };
    for (const RunCase& run : runs) {
        SCOPED_TRACE(run.Name);
        SelectColumn(run.Field);
        GoTo(0);
        // The grid can hold the focus just while its window is active, and the boxes of the round
        // before took activation away.
        KorvaneForm->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(KorvaneForm->Widget()));
        Page().DBGrid->SetFocus();
        ASSERT_TRUE(Page().DBGrid->Focused());
        // The old recorder is destroyed before the new one is made; assigning straight away would
        // have both alive for a moment.
        FDialogs.reset();  // a recorder of this run's boxes alone
        FDialogs = std::make_unique<TDialogRecorder>();
        for (size_t i = 0; i < run.Answers.size(); ++i) {
            TDialogRecorder::TAnswer answer = Shown(TDialogRecorder::Type(run.Answers[i]));
            // Tied to the last answer, the count, and posted after it has been given, so the key
            // waits in the queue until the run handles messages instead of closing a box.
            if (run.Escape && i + 1 == run.Answers.size())  // Esc arrives once the run has begun
                answer = [this, answer](QDialog& dialog) {
                    const int result = answer(dialog);
                    PostKey(Qt::Key_Escape);
                    return result;
                };
            FDialogs->Answer(answer);
        }
        if (run.Cancel) FDialogs->Answer(Shown(TDialogRecorder::Cancel()));
        Choose(run.Item);  // an error box is cancelled unseen
        EXPECT_TRUE(QTest::qWaitFor([&] { return Page().DBGrid->Focused(); }));
        // The refused text and the bad mask leave the record in edit state; the next round must
        // start from browsing.
        if (Table().State() != db::dsBrowse) Table().Cancel();
    }
}
