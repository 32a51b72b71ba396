// The command line's database name: a name with a server part is sent with
// its letters as typed; a local name or alias is upper-cased.
#include "tests/server/FirebirdServer.h"
#include "tests/viewer/MainWindowFixture.h"

namespace servertest {
namespace {

using DatabaseNameTest = korvanetest::MainWindowTest;

TEST_F(DatabaseNameTest, ServerNamesKeepTheirLettersAndLocalNamesAreUpperCased) {
    HeldPort held;  // nothing answers there
    const std::string port = std::to_string(held.Number());
    const std::string host = "127.0.0.1/" + port;
    struct Case {
        std::string typed;
        std::string sent;
    };
    const std::vector<Case> cases = {
        {host + ":/srv/data/shop.fdb", host + ":/srv/data/shop.fdb"},
        {host + ":shop", host + ":shop"},  // an alias on the server
        {"[127.0.0.1]/" + port + ":/srv/Data/shop.fdb", "[127.0.0.1]/" + port + ":/srv/Data/shop.fdb"},
        {"inet://127.0.0.1:" + port + "//srv/data/shop.fdb", "inet://127.0.0.1:" + port + "//srv/data/shop.fdb"},
        {"data/shop.fdb", "DATA/SHOP.FDB"},
        {"shop", "SHOP"},  // a local alias
        {"\\\\host\\share\\shop.fdb", "\\\\HOST\\SHARE\\SHOP.FDB"},  // named pipes are Windows' alone
    };
    for (const Case& c : cases) {
        auto& form = Start({c.typed});
        EXPECT_EQ(form.IBDatabase->DatabaseName(), c.sent) << c.typed;
        EXPECT_EQ(form.OpenDialog->FileName(), c.sent) << c.typed;
        EXPECT_FALSE(form.IBDatabase->Connected()) << c.typed;
    }
    EXPECT_EQ(ErrorBoxes().size(), cases.size());
}

}  // namespace
}  // namespace servertest
