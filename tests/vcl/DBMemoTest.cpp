#include <QPlainTextEdit>
#include <QTest>

#include "platform/vcl/DBCtrls.h"
#include "tests/vcl/DBControlsFixture.h"

namespace dbctrls_test {
namespace {

using vcl::TDBMemo;

class DBMemoTest : public DBControlsTest {
protected:
    DBMemoTest() {
        Memo = new TDBMemo(&Owner);
        Memo->SetDataSource(Source);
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
    EXPECT_EQ(Table->BlobLoads, 1);
}

TEST_F(DBMemoTest, TypingWritesIntoTheField) {
    Memo->SetDataField("NOTE");
    auto* editor = static_cast<QPlainTextEdit*>(Memo->Widget());
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, " more");
    EXPECT_EQ(Table->State(), db::dsEdit);
    EXPECT_EQ(Text("NOTE"), "first note more");
    EXPECT_EQ(Memo->Text(), "first note more");
    Table->Post();
    Transaction->Commit();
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
