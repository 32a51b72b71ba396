/*
 * Checks which text a TDBMemo shows for a field and when it spends a blob load on it. The fixture
 * ties a visible memo to Source and opens the table; a test then names the field, moves Table and
 * compares the memo's text. Table->BlobLoads counts the blob reads, so a test that measures them
 * starts from a count of zero. Visibility and AutoDisplay together decide whether a move of the
 * table reaches the editor.
 */
#include <QPlainTextEdit>
#include <QTest>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "tests/vcl/DBControlsFixture.h"

namespace dbctrls_test {
namespace {

using vcl::TDBMemo;

class DBMemoTest : public DBControlsTest {
protected:
    DBMemoTest() {
        Memo = new TDBMemo(&Owner);
        Memo->SetDataSource(Source);
        // A hidden memo fills its editor with nothing, so the memo has to be visible before a test
        // sets the field and looks at the editor.
        Memo->Widget()->show();
        OpenTable();
    }
    TDBMemo* Memo;
};

TEST_F(DBMemoTest, AutoDisplayLoadsTheBlobOfEachRecord) {
    Memo->SetDataField("NOTE");
    EXPECT_EQ(Memo->Text(), "first note");
    Table->Next();
    EXPECT_EQ(Memo->Text(), "second note");
    Table->Next();
    EXPECT_EQ(Memo->Text(), "");
}

TEST_F(DBMemoTest, WithoutAutoDisplayABlobShowsItsLabelOnly) {
    Memo->SetAutoDisplay(false);
    Memo->SetDataField("NOTE");
    EXPECT_EQ(Memo->Text(), "(NOTE)");
    Table->Next();
    EXPECT_EQ(Memo->Text(), "(NOTE)");
    // The label is not the field's text, so the editor takes no typing while it shows the label.
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(Memo->Widget())->isReadOnly());
    Memo->SetAutoDisplay(true);  // loads at once
    EXPECT_EQ(Memo->Text(), "second note");
    Memo->SetAutoDisplay(false);
    Memo->SetDataField("NAME");  // other fields show their text either way
    EXPECT_EQ(Memo->Text(), "Bob");
    Memo->SetDataField("");
    EXPECT_EQ(Memo->Text(), "");
}

TEST_F(DBMemoTest, NothingIsReadWhileAutoDisplayIsClear) {
    Memo->SetAutoDisplay(false);
    Memo->SetDataField("NOTE");
    Table->Next();
    Table->First();
    EXPECT_EQ(Table->BlobLoads, 0);
    Memo->SetAutoDisplay(true);
    // The two moves cost no load; the one counted here is for the record that is current when the
    // flag is set.
    EXPECT_EQ(Table->BlobLoads, 1);
}

// A hidden memo fills its editor with nothing while the table moves; shown,
// it loads the current record's text at once.
TEST_F(DBMemoTest, AHiddenMemoLoadsNothingUntilShown) {
    struct Case {
        const char* Field;
        const char* Shown;
        int BlobLoads;
    };
    for (const Case& c : {Case{"NOTE", "second note", 1}, Case{"NAME", "Bob", 0}}) {
        SCOPED_TRACE(c.Field);
        // The first case ends on the second record, so the next one has to go back before it
        // starts.
        Table->First();
        Memo->SetDataField(c.Field);
        auto* editor = static_cast<QPlainTextEdit*>(Memo->Widget());
        const QString before = editor->toPlainText();
        Memo->Widget()->hide();
        // For NOTE, the visible memo has already loaded the first record's blob; the count starts
        // again for the hidden part.
        Table->BlobLoads = 0;
        int fills = 0;
        auto counter = QObject::connect(editor, &QPlainTextEdit::textChanged, [&] { ++fills; });
        // From record 0 the five moves visit 1, 2, 1, 2 and 1, so the memo is shown again on Bob's
        // record.
        Table->Next();
        Table->Last();
        Table->Prior();
        Table->Next();
        Table->Prior();
        EXPECT_EQ(fills, 0);
        EXPECT_EQ(Table->BlobLoads, 0);
        EXPECT_EQ(editor->toPlainText(), before);
        Memo->Widget()->show();
        EXPECT_EQ(editor->toPlainText(), c.Shown);
        EXPECT_EQ(Table->BlobLoads, c.BlobLoads);
        // The lambda refers to this round's fills, which ends with the round, while the editor
        // lives on.
        QObject::disconnect(counter);
    }
}

TEST_F(DBMemoTest, AMemoInAHiddenWindowLoadsWhenTheWindowIsShown) {
    auto* form = new vcl::TForm(&Owner);
    Memo->SetParent(form);
    Memo->SetDataField("NOTE");
    Table->BlobLoads = 0;
    Table->Next();
    EXPECT_EQ(Table->BlobLoads, 0);
    form->Show();
    EXPECT_EQ(static_cast<QPlainTextEdit*>(Memo->Widget())->toPlainText(), "second note");
    EXPECT_EQ(Table->BlobLoads, 1);
    form->Widget()->hide();
    Table->Prior();
    EXPECT_EQ(Memo->Text(), "first note");  // asked, a hidden memo reads the field
}

TEST_F(DBMemoTest, TypingWritesIntoTheField) {
    Memo->SetDataField("NOTE");
    auto* editor = static_cast<QPlainTextEdit*>(Memo->Widget());
    // Typed characters go in at the cursor, and " more" has to follow "first note".
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, " more");
    EXPECT_EQ(Table->State(), db::dsEdit);
    EXPECT_EQ(Text("NOTE"), "first note more");
    EXPECT_EQ(Memo->Text(), "first note more");
    Table->Post();
    Transaction->Commit();
    // Queries the database instead of reading through Table, so the typed text must have been
    // posted to be found.
    EXPECT_EQ(Db.Scalar("SELECT NOTE FROM PEOPLE WHERE ID = 1"), "first note more");
}

TEST_F(DBMemoTest, ClosingTheTableEmptiesTheMemo) {
    Memo->SetDataField("NAME");
    EXPECT_EQ(Memo->Text(), "Ann");
    Table->Close();
    EXPECT_EQ(Memo->Text(), "");
}

}  // namespace
}  // namespace dbctrls_test
