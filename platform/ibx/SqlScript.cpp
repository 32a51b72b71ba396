/*
 * Cuts a script into statements and runs them in order on an open database. SplitSqlScript makes
 * one pass over the text, dropping comments and obeying SET TERM; RunSqlScript executes the result
 * in a transaction of its own, apart from those of the components. It commits after each DDL
 * statement and at each COMMIT, so a failure undoes only the work since the last of these.
 */
#include "platform/ibx/SqlScript.h"

#include <cctype>

#include "platform/ibx/FbStatement.h"
#include "platform/ibx/FbTransaction.h"
#include "platform/ibx/IBDatabase.h"
#include "platform/rtl/AsciiCase.h"

namespace ibx {
namespace {

std::string Trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::string();
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// The words of a statement, upper-cased, for recognising SET and COMMIT.
std::vector<std::string> Words(const std::string& statement) {
    std::vector<std::string> words;
    std::string word;
    for (char c : statement + " ") {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(rtl::AsciiUpperCase(word));
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

}  // namespace

std::vector<std::string> SplitSqlScript(const std::string& script) {
    std::vector<std::string> statements;
    std::string terminator = ";";
    std::string current;
    size_t i = 0;
    // Ends the statement gathered so far. Empty ones are dropped, so ";;" yields nothing. SET TERM
    // is consumed here: "SET TERM ^ ;" has three words and makes "^" the terminator, so the
    // semicolons inside a procedure body no longer split it. The new terminator is cut from the
    // statement, not taken from the upper-cased words, to keep its case.
    auto finish = [&] {
        std::string statement = Trim(current);
        current.clear();
        if (statement.empty()) return;
        std::vector<std::string> words = Words(statement);
        if (words.size() == 3 && words[0] == "SET" && words[1] == "TERM") {
            terminator = Trim(statement.substr(statement.size() - words[2].size()));
            return;
        }
        statements.push_back(statement);
    };
    while (i < script.size()) {
        char c = script[i];
        // Quoted text is copied whole and tested first, so a terminator or "--" inside it has no
        // effect. A doubled quote does not end it: in 'it''s' the search goes on past the pair.
        // Without a closing quote the rest of the script belongs to it.
        if (c == '\'' || c == '"') {
            size_t end = script.find(c, i + 1);
            while (end != std::string::npos && end + 1 < script.size() && script[end + 1] == c)
                end = script.find(c, end + 2);
            end = end == std::string::npos ? script.size() : end + 1;
            current.append(script, i, end - i);
            i = end;
        } else if (script.compare(i, 2, "--") == 0) {
            // Stops at the line break, which the next round copies, so the words on both sides
            // stay apart.
            i = script.find('\n', i);
            if (i == std::string::npos) i = script.size();
        } else if (script.compare(i, 2, "/*") == 0) {
            size_t end = script.find("*/", i + 2);
            i = end == std::string::npos ? script.size() : end + 2;
            current += ' ';
        } else if (script.compare(i, terminator.size(), terminator) == 0) {
            finish();
            i += terminator.size();
        } else {
            current += c;
            ++i;
        }
    }
    // The last statement needs no terminator.
    finish();
    return statements;
}

void RunSqlScript(TIBDatabase& database, const std::string& script) {
    if (!database.Connected()) throw EIBClientError("Cannot perform operation -- DB is not open");
    const FbClient& client = database.Client();
    auto* db = static_cast<isc_db_handle*>(database.Handle());
    isc_tr_handle tr = 0;
    StartTransactionHandle(client, db, &tr);
    auto commitAndRestart = [&] {
        CommitTransactionHandle(client, &tr);
        StartTransactionHandle(client, db, &tr);
    };
    for (const std::string& statement : SplitSqlScript(script)) {
        std::vector<std::string> words = Words(statement);
        if (words[0] == "SET") continue;
        if (words[0] == "COMMIT") {
            commitAndRestart();
            continue;
        }
        try {
            FbStatement run(client, db);
            run.Prepare(&tr, statement, database.SQLDialect());
            run.Execute(&tr);
            // Firebird makes a metadata change usable once it is committed, so a table created
            // here can be filled by the next statement.
            if (run.StatementType() == isc_info_sql_stmt_ddl) commitAndRestart();
        } catch (rtl::Exception& error) {
            // The handle is zero when the commit went through but the restart failed; there is
            // nothing to roll back then.
            if (tr) {
                try {
                    RollbackTransactionHandle(client, &tr);
                } catch (const rtl::Exception&) {
                    // the statement's own error is the one to report
                }
            }
            // The exception is changed in place and rethrown with a bare throw, so it keeps its
            // type and its error codes.
            error.SetMessage(error.Message() + "\nin the statement:\n" + statement);
            throw;
        }
    }
    CommitTransactionHandle(client, &tr);
}

}  // namespace ibx
