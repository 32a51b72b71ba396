// Firebird's own command-line tool, isql-fb, writing the rows of a query to a
// file (OUTPUT), on a copy of the database: the embedded engine keeps the
// original for this process alone.
#pragma once

#include <string>

#include "bench/Pass.h"

namespace bench {

class IsqlExport {
public:
    // Copies the database at once, while it holds what the benchmark made.
    IsqlExport(const std::string& databasePath, const std::string& query, long rows);
    ~IsqlExport();
    IsqlExport(const IsqlExport&) = delete;
    IsqlExport& operator=(const IsqlExport&) = delete;

    // One isql process writing every row, its start-up (an isql process
    // writing none of them) taken off.
    Pass Run();
    double StartUpSeconds() const { return FStartUp; }
    const std::string& OutputPath() const { return FOutput; }

private:
    // Wall time of one isql process running `script`.
    double RunScript(const std::string& script) const;

    std::string FCopy;
    std::string FOutput;
    std::string FFullScript;
    std::string FEmptyScript;
    long FRows;
    double FStartUp = 0;
};

}  // namespace bench
