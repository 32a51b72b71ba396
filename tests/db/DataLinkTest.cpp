#include <functional>
#include <memory>

#include "tests/db/TableFixture.h"

namespace dbtest {
namespace {

const std::string kThreeRows =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));\n" +
    Inserts("T", "ID, NAME", {"1, 'one'", "2, 'two'", "3, 'three'"});

// Writes down what it is told; optionally writes an editor's pending text on UpdateData.
class RecordingLink : public db::TDataLink {
public:
    void ActiveChanged() override { Log.push_back("Active"); }
    void LayoutChanged() override { Log.push_back("Layout"); }
    void DataSetChanged() override { Log.push_back("Changed"); }
    void DataSetScrolled() override { Log.push_back("Scrolled"); }
    void RecordChanged(db::TField* field) override {
        Log.push_back("Record " + (field ? field->FieldName() : std::string()));
    }
    void EditingChanged() override { Log.push_back("Editing"); }
    void UpdateData() override {
        Log.push_back("UpdateData");
        if (PendingField) {
            db::TField* field = PendingField;
            PendingField = nullptr;
            field->SetAsString(PendingText);
        }
    }
    std::vector<std::string> Take() { return std::exchange(Log, {}); }

    std::vector<std::string> Log;
    db::TField* PendingField = nullptr;
    std::string PendingText;
};

class DataLinks : public TableFixture {
protected:
    explicit DataLinks(std::string setupSql = kThreeRows) : FSetupSql(std::move(setupSql)) {}
    void SetUp() override {
        TableFixture::SetUp();
        OpenTable(FSetupSql);
        FSource.SetDataSet(FTable.get());
        FSource.AddLink(&FLink);
        FLink.Take();
    }
    std::string FSetupSql;
    db::TDataSource FSource{nullptr};
    RecordingLink FLink;
};

using Log = std::vector<std::string>;

TEST_F(DataLinks, MovesAndEditsAreToldInOrder) {
    db::TDataSet& t = Table();
    t.Next();  // a row is fetched, then the cursor moves
    EXPECT_EQ(FLink.Take(), (Log{"Changed", "Scrolled"}));
    t.Prior();
    EXPECT_EQ(FLink.Take(), (Log{"Scrolled"}));
    t.Prior();  // no move: nothing to tell
    EXPECT_EQ(FLink.Take(), Log{});

    Field("NAME").SetAsString("uno");
    EXPECT_EQ(FLink.Take(), (Log{"Editing", "Record NAME"}));
    t.Post();
    EXPECT_EQ(FLink.Take(), (Log{"UpdateData", "Editing", "Changed"}));

    Field("NAME").SetVisible(false);
    Field("NAME").SetIndex(0);
    Field("NAME").SetRequired(true);
    EXPECT_EQ(FLink.Take(), (Log{"Layout", "Layout"}));

    t.Close();
    EXPECT_EQ(FLink.Take(), (Log{"Active"}));
    t.Open();
    EXPECT_EQ(FLink.Take(), (Log{"Active"}));
}

TEST_F(DataLinks, PendingEditorTextIsWrittenBeforeThePost) {
    db::TDataSet& t = Table();
    t.Edit();
    FLink.PendingField = &Field("NAME");
    FLink.PendingText = "typed";
    t.CheckBrowseMode();  // the pending text makes the record modified: posted
    EXPECT_EQ(t.State(), db::dsBrowse);
    EXPECT_EQ(Field("NAME").AsString(), "typed");
    EXPECT_EQ(CommittedScalar("SELECT NAME FROM T WHERE ID = 1"), "typed");
}

TEST_F(DataLinks, ControlsMeetANewRecordOnlyAfterOnNewRecord) {
    db::TDataSet& t = Table();
    t.OnNewRecord = [&](db::TDataSet* ds) {
        ds->FieldByName("NAME")->SetAsString("default");
        EXPECT_EQ(FLink.Log, Log{});
    };
    t.Insert();
    EXPECT_EQ(FLink.Take(), (Log{"Editing", "Changed"}));
    EXPECT_EQ(Field("NAME").DisplayTextAt(0), "default");
    t.Cancel();
    EXPECT_EQ(FLink.Take(), (Log{"Editing", "Changed"}));
    EXPECT_EQ(Field("NAME").DisplayTextAt(0), "one");
}

// A control that keeps fields tells by the generation whether they still live.
TEST_F(DataLinks, AReReadMakesNewFieldsAndSaysSo) {
    db::TDataSet& t = Table();
    const uint64_t opened = t.FieldsGeneration();
    t.Next();
    Field("NAME").SetVisible(false);
    Field("NAME").SetIndex(0);
    Field("NAME").SetDisplayWidth(4);
    EXPECT_EQ(t.FieldsGeneration(), opened);
    FLink.Take();

    FTable->SetIndexFieldNames("NAME");
    EXPECT_EQ(FLink.Take(), (Log{"Layout", "Changed"}));
    const uint64_t reread = t.FieldsGeneration();
    EXPECT_NE(reread, opened);
    EXPECT_TRUE(Field("NAME").Visible());
    EXPECT_EQ(Field("NAME").Index(), 1);

    t.Close();
    t.Open();
    EXPECT_NE(t.FieldsGeneration(), reread);
    EXPECT_NE(t.FieldsGeneration(), opened);
}

// Row 2's computed value divides by zero, so fetching it fails.
class FailingFetchLinks : public DataLinks {
protected:
    FailingFetchLinks()
        : DataLinks("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, C COMPUTED BY (6 / (ID - 2)));\n"
                    "CREATE DESCENDING INDEX T_ID_DESC ON T (ID);\n" +
                    Inserts("T", "ID", {"1", "2", "3"})) {}
};

// The seek for record 1 in the order 3, 2, 1 fails on row 2: the fields are
// new all the same, and the controls must hear of them.
TEST_F(FailingFetchLinks, AReReadWhoseSeekFailsStillTellsOfTheNewFields) {
    db::TDataSet& t = Table();
    const uint64_t opened = t.FieldsGeneration();
    EXPECT_NE(ErrorOf([&] { FTable->SetIndexName("T_ID_DESC"); }), "(no error)");
    EXPECT_EQ(FLink.Take(), (Log{"Layout", "Changed"}));
    EXPECT_NE(t.FieldsGeneration(), opened);
    ASSERT_TRUE(t.Active());
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(Field("ID").AsString(), "3");
}

TEST_F(DataLinks, ASourceLetGoOfItsDataSetTellsNoMore) {
    db::TDataSet& t = Table();
    FSource.SetDataSet(nullptr);
    EXPECT_EQ(FLink.Take(), (Log{"Active"}));
    t.Next();
    EXPECT_EQ(FLink.Take(), Log{});
    {
        db::TDataSource second(nullptr);
        second.SetDataSet(&t);
    }  // a freed source leaves the data set
    t.Next();
    EXPECT_EQ(FSource.DataSet(), nullptr);
}

// Runs an action when told of a move.
class ActingLink : public db::TDataLink {
public:
    explicit ActingLink(std::function<void()> onScroll) : FOnScroll(std::move(onScroll)) {}
    void DataSetScrolled() override { FOnScroll(); }

private:
    std::function<void()> FOnScroll;
};

// A link that goes before its turn is not told (it may be freed by then); one
// that comes is told from the next notice on; the others are told once each.
TEST_F(DataLinks, LinksThatComeOrGoDuringANotice) {
    db::TDataSet& t = Table();
    auto later = std::make_unique<RecordingLink>();
    RecordingLink added;
    RecordingLink last;
    std::unique_ptr<ActingLink> self;
    ActingLink remover([&] {
        FSource.RemoveLink(later.get());
        later.reset();
        FSource.AddLink(&added);
    });
    self = std::make_unique<ActingLink>([&] {
        FSource.RemoveLink(self.get());  // before the links after it
    });
    FSource.AddLink(self.get());
    FSource.AddLink(&remover);
    FSource.AddLink(later.get());
    FSource.AddLink(&last);
    FLink.Take();

    t.Next();
    EXPECT_EQ(FLink.Take(), (Log{"Changed", "Scrolled"}));
    EXPECT_EQ(last.Take(), (Log{"Changed", "Scrolled"}));
    EXPECT_EQ(added.Take(), Log{});
    t.Next();
    EXPECT_EQ(FLink.Take(), (Log{"Changed", "Scrolled"}));
    EXPECT_EQ(last.Take(), (Log{"Changed", "Scrolled"}));
    EXPECT_EQ(added.Take(), (Log{"Changed", "Scrolled"}));
    EXPECT_EQ(FSource.Links(), (std::vector<db::TDataLink*>{&FLink, &remover, &last, &added}));
    FSource.RemoveLink(&remover);
    FSource.RemoveLink(&last);
    FSource.RemoveLink(&added);
}

// A source that lets go of its data set while told stops the notice for its
// links, and the sources after it are still told.
TEST_F(DataLinks, ASourceThatLeavesDuringANotice) {
    db::TDataSet& t = Table();
    db::TDataSource second(nullptr);
    RecordingLink secondLink;
    ActingLink leaver([&] { FSource.SetDataSet(nullptr); });
    FSource.AddLink(&leaver);
    second.SetDataSet(&t);
    second.AddLink(&secondLink);
    t.Next();
    EXPECT_EQ(FLink.Take(), (Log{"Changed", "Scrolled", "Active"}));
    EXPECT_EQ(secondLink.Take(), (Log{"Changed", "Scrolled"}));
    t.Next();
    EXPECT_EQ(FLink.Take(), Log{});
    FSource.RemoveLink(&leaver);
}

}  // namespace
}  // namespace dbtest
