// Short reads of the system tables in a transaction of their own.
#pragma once

#include <string>
#include <vector>

namespace ibx {

class TIBDatabase;

// Text with its trailing characters up to code 32 removed (the padding of
// CHAR names).
std::string TrimTrailingBlanks(std::string text);

using TSystemRow = std::vector<std::string>;

// Runs `sql` with text parameters in an internal transaction on the open
// connection and returns every row: text columns with their trailing blanks
// removed, integers in decimal, NULL empty. The transaction is committed also
// when the query fails.
std::vector<TSystemRow> QuerySystemRows(TIBDatabase& database, const std::string& sql,
                                        const std::vector<std::string>& params);

// The first column of QuerySystemRows. Runs `sql` with text parameters in an internal transaction on the open
// connection and returns the first column of each row, trailing blanks
// removed, in the database's order. The transaction is committed also when
// the query fails.
std::vector<std::string> QuerySystemNames(TIBDatabase& database, const std::string& sql,
                                          const std::vector<std::string>& params);

}  // namespace ibx
