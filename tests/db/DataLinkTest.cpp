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
    void SetUp() override {
        TableFixture::SetUp();
        OpenTable(kThreeRows);
        FSource.SetDataSet(FTable.get());
        FSource.AddLink(&FLink);
        FLink.Take();
    }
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

}  // namespace
}  // namespace dbtest
