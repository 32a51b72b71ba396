// The connection's close after the server went away: everything is let go,
// the error is reported once, and the next connect works once the server is back.
#include "platform/ibx/IBTable.h"
#include "tests/server/ServerFixture.h"

namespace servertest {
namespace {

TEST_F(ServerTest, ACloseOverALostLinkLetsTheTransactionsAndTheAttachmentGo) {
    auto database = ServerDatabase("CREATE TABLE T (ID INTEGER);\nINSERT INTO T VALUES (7);");
    ibx::TIBDatabase connection(nullptr);
    database->Configure(connection);
    int disconnects = 0;
    connection.AfterDisconnect = [&](rtl::TObject*) { ++disconnects; };
    // A table's transaction that commits at the end, and one that rolls back.
    ibx::TIBTransaction committing(nullptr);
    committing.SetDefaultDatabase(&connection);
    ibx::TIBTransaction rollingBack(nullptr);
    rollingBack.SetDefaultDatabase(&connection);
    rollingBack.SetDefaultAction(ibx::TARollback);
    ibx::TIBTable table(nullptr);
    table.SetDatabase(&connection);
    table.SetTransaction(&committing);
    table.SetTableName("T");
    table.Open();
    rollingBack.StartTransaction();

    FServer->Stop();
    EXPECT_THROW(connection.Close(), ibx::EIBInterBaseError);
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(table.Active());
    EXPECT_FALSE(committing.Active());
    EXPECT_FALSE(rollingBack.Active());
    EXPECT_EQ(disconnects, 1);
    EXPECT_NO_THROW(connection.Close()) << "reported once";

    FServer->Start();
    connection.Open();
    table.Open();
    EXPECT_EQ(table.FieldByName("ID")->AsString(), "7");
    table.Close();
    connection.Close();
}

}  // namespace
}  // namespace servertest
