// Makes a database file and fills it from an SQL script (the demo database
// by default): korvane_mkdb <database file> [script.sql]
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/ibx/DatabaseFile.h"
#include "platform/ibx/IBDatabase.h"
#include "platform/ibx/SqlScript.h"

namespace {

// Binary mode keeps the script's bytes, line ends included, as they are on disk. A file that
// cannot be opened raises, which main turns into exit code 1.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw rtl::Exception("Cannot open file " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: korvane_mkdb <database file> [script.sql]\n";
        return 2;
    }
    const std::string path = argv[1];
    // With one argument argc is 2 and the built-in path is used; with two it is 3 and argv[2] is
    // taken.
    const std::string script = argc == 3 ? argv[2] : KORVANE_DEMO_SQL;
    try {
        // Read before the database is created, so an unreadable script leaves no new file behind.
        std::string sql = ReadFile(script);
        ibx::CreateDatabaseFile(path, "WIN1250", "SYSDBA");
        ibx::TIBDatabase database(nullptr);
        database.SetDatabaseName(path);
        database.Params().SetValues("user_name", "SYSDBA");
        // Matches the character set the file was just created with.
        database.Params().SetValues("lc_ctype", "WIN1250");
        database.Open();
        ibx::RunSqlScript(database, sql);
        database.Close();
    } catch (const std::exception& error) {
        std::cerr << "korvane_mkdb: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
