/*
 * Creates a database with one SQL statement built from quoted or checked parts, and drops one by
 * attaching to it first, since the library drops the database behind an open handle. Neither hands
 * a connection to the caller.
 */
#include "platform/ibx/DatabaseFile.h"

#include "platform/ibx/DatabaseParams.h"
#include "platform/ibx/FbClient.h"
#include "platform/ibx/FbStatus.h"
#include "platform/ibx/IBDatabase.h"

namespace ibx {
namespace {

// A file name inside an SQL string literal: CREATE DATABASE takes no parameter.
std::string StringLiteral(const std::string& text) {
    std::string literal = "'";
    for (char c : text) {
        literal += c;
        // A doubled quote stands for one inside the literal, so O'Hara becomes 'O''Hara'.
        if (c == '\'') literal += '\'';
    }
    return literal + "'";
}

// The name stands unquoted in the statement, so a character other than an ASCII letter, a digit or
// an underscore raises.
std::string Identifier(const std::string& name) {
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            throw EIBClientError("Invalid character set name " + name);
    return name;
}

}  // namespace

void CreateDatabaseFile(const std::string& path, const std::string& characterSet,
                        const std::string& userName) {
    const FbClient& client = FbClient::Get();
    std::string sql = "CREATE DATABASE " + StringLiteral(path) + " USER " + StringLiteral(userName) +
                      " DEFAULT CHARACTER SET " + Identifier(characterSet);
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    FbStatus status(client);
    client.isc_dsql_execute_immediate(status.Vector(), &db, &tr, 0, sql.c_str(), 3, nullptr);
    status.Check();
    // The statement leaves the new database attached through db, so it is detached here.
    client.isc_detach_database(status.Vector(), &db);
    status.Check();
}

void DropDatabaseFile(const std::string& path, const std::string& userName) {
    const FbClient& client = FbClient::Get();
    rtl::TStringList params;
    params.SetValues("user_name", userName);
    std::string dpb = BuildDpb(params, 3);
    isc_db_handle db = 0;
    FbStatus status(client);
    client.isc_attach_database(status.Vector(), 0, path.c_str(), &db, static_cast<short>(dpb.size()),
                               dpb.data());
    status.Check();
    client.isc_drop_database(status.Vector(), &db);
    if (status.Failed()) {
        // A status of its own keeps the drop's error intact for Raise while the attachment is
        // released.
        FbStatus detach(client);
        client.isc_detach_database(detach.Vector(), &db);
        status.Raise();
    }
}

}  // namespace ibx
