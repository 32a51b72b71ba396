// An isql-style script: statements ended by ";" (or the terminator a SET TERM
// chooses), with -- and /* */ comments and quoted texts.
#pragma once

#include <string>
#include <vector>

namespace ibx {

class TIBDatabase;

// The statements of the script, comments removed, without their terminators;
// SET TERM lines are obeyed and not returned.
std::vector<std::string> SplitSqlScript(const std::string& script);

// Runs every statement on the open connection in one transaction that is
// committed after each definition (DDL), at a COMMIT statement and at the
// end; other SET statements are skipped. On an error the transaction is
// rolled back and the error, with the failing statement, is raised.
void RunSqlScript(TIBDatabase& database, const std::string& script);

}  // namespace ibx
