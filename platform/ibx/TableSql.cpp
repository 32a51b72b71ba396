/*
 * Composes the SQL text for reading, changing, adding and deleting rows, with RDB$DB_KEY
 * identifying the row. Names pass through QuoteIdentifier, directly or by way of Joined, while
 * values appear only as "?", so callers bind parameters in the order the text lists them.
 */
#include "platform/ibx/TableSql.h"

#include "platform/ibx/SystemQuery.h"

namespace ibx {
namespace {

// With the suffix " = ?", the columns A and B give "A" = ?, "B" = ?. No columns give an empty
// text.
std::string Joined(const std::vector<std::string>& columns, const std::string& suffix) {
    std::string text;
    for (const std::string& column : columns) {
        if (!text.empty()) text += ", ";
        text += QuoteIdentifier(column) + suffix;
    }
    return text;
}

}  // namespace

std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Start may equal the size for one last pass: "A;" yields A, then an empty item that is
    // dropped, and start becomes 3, which ends the loop.
    while (start <= names.size()) {
        size_t end = names.find(';', start);
        if (end == std::string::npos) end = names.size();
        std::string item = TrimTrailingBlanks(names.substr(start, end - start));
        size_t first = 0;
        while (first < item.size() && static_cast<unsigned char>(item[first]) <= ' ') ++first;
        if (first < item.size()) fields.push_back(item.substr(first));
        start = end + 1;
    }
    return fields;
}

std::string SelectTableSql(const std::string& table, const std::vector<TOrderField>& order) {
    std::string quoted = QuoteIdentifier(table);
    // The star is qualified with the table name because Firebird does not accept a bare * beside
    // another select item.
    std::string sql = "SELECT " + quoted + ".RDB$DB_KEY, " + quoted + ".* FROM " + quoted;
    for (size_t i = 0; i < order.size(); ++i) {
        sql += i == 0 ? " ORDER BY " : ", ";
        sql += QuoteIdentifier(order[i].Name);
        if (order[i].Descending) sql += " DESC";
    }
    return sql;
}

// The key is the last parameter, after one for each column. At least one column is needed, since
// an empty SET list is not valid SQL.
std::string UpdateRowSql(const std::string& table, const std::vector<std::string>& columns) {
    return "UPDATE " + QuoteIdentifier(table) + " SET " + Joined(columns, " = ?") +
           " WHERE RDB$DB_KEY = ?";
}

std::string InsertRowSql(const std::string& table, const std::vector<std::string>& columns,
                         const std::vector<std::string>& returned) {
    std::string returning = " RETURNING RDB$DB_KEY";
    if (!returned.empty()) returning += ", " + Joined(returned, "");
    // An empty column list with empty VALUES would be a syntax error, so a row without given
    // values uses DEFAULT VALUES.
    if (columns.empty()) return "INSERT INTO " + QuoteIdentifier(table) + " DEFAULT VALUES" + returning;
    std::string marks;
    for (size_t i = 0; i < columns.size(); ++i) marks += i == 0 ? "?" : ", ?";
    return "INSERT INTO " + QuoteIdentifier(table) + " (" + Joined(columns, "") + ") VALUES (" + marks + ")" +
           returning;
}

std::string DeleteRowSql(const std::string& table) {
    return "DELETE FROM " + QuoteIdentifier(table) + " WHERE RDB$DB_KEY = ?";
}

}  // namespace ibx
