#include "platform/ibx/SystemQuery.h"

#include "platform/ibx/FbStatement.h"
#include "platform/ibx/FbTransaction.h"
#include "platform/ibx/FbValues.h"
#include "platform/ibx/IBDatabase.h"

namespace ibx {
namespace {

std::vector<std::string> ReadNames(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr,
                                   const std::string& sql, const std::vector<std::string>& params,
                                   int dialect) {
    FbStatement statement(client, db);
    statement.Prepare(tr, sql, dialect);
    for (size_t i = 0; i < params.size(); ++i) statement.SetParamText(static_cast<int>(i), params[i]);
    statement.Execute(tr);
    std::vector<std::string> names;
    while (statement.Fetch()) {
        if (!statement.IsNull(0)) names.push_back(TrimTrailingBlanks(ColumnBytes(statement.Column(0))));
    }
    return names;
}

}  // namespace

std::string TrimTrailingBlanks(std::string text) {
    size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    text.resize(end);
    return text;
}

std::vector<std::string> QuerySystemNames(TIBDatabase& database, const std::string& sql,
                                          const std::vector<std::string>& params) {
    const FbClient& client = database.Client();
    auto* db = static_cast<isc_db_handle*>(database.Handle());
    isc_tr_handle tr = 0;
    StartTransactionHandle(client, db, &tr);
    std::vector<std::string> names;
    try {
        names = ReadNames(client, db, &tr, sql, params, database.SQLDialect());
    } catch (...) {
        try {
            CommitTransactionHandle(client, &tr);
        } catch (const std::exception&) {
            // the query's own error is the one to report
        }
        throw;
    }
    CommitTransactionHandle(client, &tr);
    return names;
}

}  // namespace ibx
