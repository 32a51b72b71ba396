/*
 * Runs a query in a transaction that is started and ended here, and hands its rows back as plain
 * strings. QuerySystemRows owns the transaction and lends its handle to ReadRows, whose statement
 * object is destroyed on return, before the commit. QuerySystemNames is a filter over the same
 * path.
 */
#include "platform/ibx/SystemQuery.h"

#include "platform/ibx/FbStatement.h"
#include "platform/ibx/FbTransaction.h"
#include "platform/ibx/FbValues.h"
#include "platform/ibx/IBDatabase.h"

namespace ibx {
namespace {

// Any value that is neither text nor a 64-bit integer gives an empty string, so callers cannot
// tell it, or NULL, from a blank text.
std::string CellText(const db::TFieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return TrimTrailingBlanks(*text);
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return std::string();
}

std::vector<TSystemRow> ReadRows(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr,
                                 const std::string& sql, const std::vector<std::string>& params,
                                 int dialect) {
    FbStatement statement(client, db);
    statement.Prepare(tr, sql, dialect);
    for (size_t i = 0; i < params.size(); ++i) statement.SetParamText(static_cast<int>(i), params[i]);
    statement.Execute(tr);
    std::vector<TSystemRow> rows;
    while (statement.Fetch()) {
        TSystemRow row;
        for (int i = 0; i < statement.ColumnCount(); ++i)
            row.push_back(CellText(ReadValue(statement.Column(i), statement.IsNull(i))));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string TrimTrailingBlanks(std::string text) {
    size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
    text.resize(end);
    return text;
}

std::vector<TSystemRow> QuerySystemRows(TIBDatabase& database, const std::string& sql,
                                        const std::vector<std::string>& params) {
    const FbClient& client = database.Client();
    auto* db = static_cast<isc_db_handle*>(database.Handle());
    isc_tr_handle tr = 0;
    StartTransactionHandle(client, db, &tr);
    std::vector<TSystemRow> rows;
    try {
        rows = ReadRows(client, db, &tr, sql, params, database.SQLDialect());
    } catch (...) {
        try {
            CommitTransactionHandle(client, &tr);
        } catch (const std::exception&) {
            // the query's own error is the one to report
        }
        // The inner handler has ended by now, so this rethrows the query's exception, not one from
        // the commit.
        throw;
    }
    CommitTransactionHandle(client, &tr);
    return rows;
}

std::vector<std::string> QuerySystemNames(TIBDatabase& database, const std::string& sql,
                                          const std::vector<std::string>& params) {
    std::vector<std::string> names;
    // A row whose first column is NULL or blank adds no name, so the result can be shorter than
    // the row count.
    for (TSystemRow& row : QuerySystemRows(database, sql, params))
        if (!row.empty() && !row.front().empty()) names.push_back(std::move(row.front()));
    return names;
}

}  // namespace ibx
