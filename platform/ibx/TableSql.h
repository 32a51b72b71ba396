// The statements a table sends. Identifiers are always quoted; values are
// always parameters ("?").
#pragma once

#include <string>
#include <vector>

namespace ibx {

// "name" with every double quote doubled.
std::string QuoteIdentifier(const std::string& name);

// The names of "A;B", each with its surrounding blanks and control
// characters removed; empty items are dropped.
std::vector<std::string> SplitFieldNames(const std::string& names);

// One column of an ORDER BY.
struct TOrderField {
    std::string Name;
    bool Descending = false;
};

// RDB$DB_KEY first, then every column in the table's natural order.
std::string SelectTableSql(const std::string& table, const std::vector<TOrderField>& order);
std::string UpdateRowSql(const std::string& table, const std::vector<std::string>& columns);
// Returns the new row as stored: its RDB$DB_KEY, then the `returned` columns,
// with what the database's defaults and triggers put into them.
std::string InsertRowSql(const std::string& table, const std::vector<std::string>& columns,
                         const std::vector<std::string>& returned);
std::string DeleteRowSql(const std::string& table);

}  // namespace ibx
