/*
 * Times isql-fb writing a query's rows to a file, as a child process working on its own copy of
 * the database. The constructor writes two scripts, one with the full query and one that yields no
 * rows, and takes the median time of the second as the start-up cost. Run then times the full
 * script and subtracts that cost.
 */
#include "bench/IsqlExport.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "bench/Runs.h"
#include "bench/Stopwatch.h"
#include "tests/support/TempDatabase.h"

// POSIX leaves this declaration to the program. It stands outside the namespace because inside it
// would name another variable.
extern char** environ;

namespace bench {
namespace {

std::string WrittenScript(const std::string& stem, const std::string& output, const std::string& query) {
    const std::string path = testsupport::UniqueDatabasePath(stem) + ".sql";
    std::ofstream script(path);
    // BLOB ALL: the text of a BLOB is written, as the program's export writes it.
    script << "SET BLOB ALL;\nOUTPUT " << output << ";\n" << query << ";\nOUTPUT;\n";
    // The flush brings out a failed open as well as a failed write, before isql-fb is given the
    // script.
    if (!script.flush()) throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace

// The scripts contain FOutput, so it must stay declared before them in the class: members are
// initialised in that order. The query must end where " ROWS 0" can follow.
IsqlExport::IsqlExport(const std::string& databasePath, const std::string& query, long rows)
    : FCopy(testsupport::UniqueDatabasePath("korvane-bench-isql")),
      FOutput(testsupport::UniqueDatabasePath("korvane-bench-isql") + ".txt"),
      FFullScript(WrittenScript("korvane-bench-isql", FOutput, query)),
      FEmptyScript(WrittenScript("korvane-bench-isql", FOutput, query + " ROWS 0")),
      FRows(rows) {
    std::filesystem::copy_file(databasePath, FCopy);
    const Runs startUp = Alternate({[this] {
        Pass pass;
        pass.Seconds = RunScript(FEmptyScript);
        return pass;
    }})[0];
    FStartUp = startUp.Median(&Pass::Seconds);
}

IsqlExport::~IsqlExport() {
    if (std::getenv("KORVANE_BENCH_KEEP")) return;
    std::error_code ignored;
    for (const std::string& path : {FCopy, FOutput, FFullScript, FEmptyScript}) std::filesystem::remove(path, ignored);
}

Pass IsqlExport::Run() {
    // Without this, the size check below could be met by the file of an earlier pass.
    std::filesystem::remove(FOutput);
    Pass pass;
    // On a small table noise can make the difference negative: 0.03 s less a start-up of 0.04 s
    // counts as 0.
    pass.Seconds = std::max(0.0, RunScript(FFullScript) - FStartUp);
    // isql's lines are not the program's, so its rows are taken as written when each has a line.
    if (std::filesystem::file_size(FOutput) < static_cast<uintmax_t>(FRows))
        throw std::runtime_error("isql-fb wrote less than a line per row");
    pass.Rows = FRows;
    return pass;
}

double IsqlExport::RunScript(const std::string& script) const {
    std::vector<std::string> args = {"isql-fb", "-q", "-user", "SYSDBA", "-ch", "WIN1250", "-i", script, FCopy};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not change until the process is
    // started.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    Stopwatch clock;
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start isql-fb (Debian package firebird3.0-utils)");
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("isql-fb failed on " + script);
    return clock.Seconds();
}

}  // namespace bench
