/*
 * Answers questions about a table by querying the system tables through the SystemQuery functions.
 * Names go in as parameters and are compared as given, so callers pass the spelling the database
 * stores. IndexOrder and PrimaryKeyOrder first settle which index is meant, then SegmentsOf reads
 * its fields in a second transaction.
 */
#include "platform/ibx/TableMetadata.h"

#include "platform/ibx/IBDatabase.h"
#include "platform/ibx/SystemQuery.h"

namespace ibx {
namespace {

// Direction belongs to the index, not to a segment, so every field gets the same flag: type 1 is
// descending, and a NULL type counts as 0, ascending. A row of "NAME", "1" becomes NAME
// descending.
std::vector<TOrderField> SegmentsOf(TIBDatabase& database, const std::string& indexName) {
    std::vector<TOrderField> order;
    for (const TSystemRow& row : QuerySystemRows(
             database,
             "SELECT s.RDB$FIELD_NAME, COALESCE(i.RDB$INDEX_TYPE, 0) FROM RDB$INDEX_SEGMENTS s "
             "JOIN RDB$INDICES i ON i.RDB$INDEX_NAME = s.RDB$INDEX_NAME "
             "WHERE s.RDB$INDEX_NAME = ? ORDER BY s.RDB$FIELD_POSITION",
             {indexName}))
        order.push_back({row[0], row[1] == "1"});
    return order;
}

}  // namespace

std::vector<std::string> IndexNames(TIBDatabase& database, const std::string& table) {
    return QuerySystemNames(database, "SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$RELATION_NAME = ?",
                            {table});
}

std::vector<TOrderField> IndexOrder(TIBDatabase& database, const std::string& table,
                                    const std::string& indexName) {
    // SegmentsOf filters by index name alone. Without this check an index of another table would
    // be accepted, and an unknown one would look like an index without fields.
    if (QuerySystemNames(database,
                         "SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$RELATION_NAME = ? AND "
                         "RDB$INDEX_NAME = ?",
                         {table, indexName})
            .empty())
        throw EIBClientError("Index '" + indexName + "' not found on table " + table);
    return SegmentsOf(database, indexName);
}

std::vector<TOrderField> PrimaryKeyOrder(TIBDatabase& database, const std::string& table) {
    std::vector<std::string> primary = QuerySystemNames(
        database,
        "SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$RELATION_NAME = ? AND "
        "RDB$INDEX_NAME STARTING WITH 'RDB$PRIMARY'",
        {table});
    return primary.empty() ? std::vector<TOrderField>() : SegmentsOf(database, primary.front());
}

std::map<std::string, TColumnRules> ColumnRules(TIBDatabase& database, const std::string& table) {
    std::map<std::string, TColumnRules> rules;
    // The left join keeps a column even when its domain row is not found; it then has length 0 and
    // is not computed. A row of "CODE", "1", "0", "10" gives a default, not computed, 10
    // characters.
    for (const TSystemRow& row : QuerySystemRows(
             database,
             "SELECT rf.RDB$FIELD_NAME, "
             "CASE WHEN rf.RDB$DEFAULT_SOURCE IS NULL AND f.RDB$DEFAULT_SOURCE IS NULL THEN 0 ELSE 1 END, "
             "CASE WHEN f.RDB$COMPUTED_BLR IS NULL THEN 0 ELSE 1 END, "
             "COALESCE(f.RDB$CHARACTER_LENGTH, 0) "
             "FROM RDB$RELATION_FIELDS rf LEFT JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
             "WHERE rf.RDB$RELATION_NAME = ?",
             {table}))
        rules[row[0]] = {row[1] == "1", row[2] == "1", std::stoi(row[3].empty() ? "0" : row[3])};
    return rules;
}

}  // namespace ibx
