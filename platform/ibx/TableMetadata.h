// What the system tables tell about one table: its indices and the rules of
// its columns. Each read runs in a short transaction of the connection.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ibx/TableSql.h"

namespace ibx {

class TIBDatabase;

// Every index on the table, in the database's order.
std::vector<std::string> IndexNames(TIBDatabase& database, const std::string& table);

// The fields of a named index in segment order, descending for a
// descending index. Raises EIBClientError when the table has no such index.
std::vector<TOrderField> IndexOrder(TIBDatabase& database, const std::string& table,
                                    const std::string& indexName);

// The fields of the primary-key index (its name begins with RDB$PRIMARY);
// empty when the table has none.
std::vector<TOrderField> PrimaryKeyOrder(TIBDatabase& database, const std::string& table);

struct TColumnRules {
    bool HasDefault = false;  // its own or its domain's
    bool Computed = false;
    int CharacterLength = 0;  // declared length of a text column, in characters
};

// Rules of every column, by column name.
std::map<std::string, TColumnRules> ColumnRules(TIBDatabase& database, const std::string& table);

}  // namespace ibx
