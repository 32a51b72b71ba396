// The embedded engine of another program holds the file: the refusal says so
// and keeps the server's text.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ibx/IBDatabase.h"
#include "tests/ibx/ErrorText.h"
#include "tests/support/TempDatabase.h"

namespace {

// isql-fb attached to a database in a process of its own, until destroyed.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        FPid = fork();
        if (FPid == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            dup2(fromChild[1], 2);
            close(toChild[1]);
            close(fromChild[0]);
            execlp("isql-fb", "isql-fb", "-q", "-u", "SYSDBA", path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        FInput = toChild[1];
        FOutput = fromChild[0];
    }
    ~OtherProgram() {
        if (FInput >= 0) close(FInput);
        if (FOutput >= 0) close(FOutput);
        if (FPid > 0) waitpid(FPid, nullptr, 0);
    }

    // True once the program has answered a query on its attachment.
    bool Attached() {
        const std::string query = "SELECT 'READY' || 'NOW' FROM RDB$DATABASE;\n";
        if (FPid <= 0 || write(FInput, query.data(), query.size()) < 0) return false;
        std::string seen;
        char buffer[256];
        for (ssize_t n; (n = read(FOutput, buffer, sizeof buffer)) > 0;) {
            seen.append(buffer, static_cast<size_t>(n));
            if (seen.find("READYNOW") != std::string::npos) return true;
            if (seen.find("SQLSTATE") != std::string::npos) return false;  // it could not attach
        }
        return false;
    }

private:
    pid_t FPid = -1;
    int FInput = -1;
    int FOutput = -1;
};

}  // namespace

TEST(HeldDatabase, RefusalSaysAnotherProgramHoldsTheFile) {
    testsupport::TempDatabase temp;
    OtherProgram other(temp.Path());
    if (!other.Attached()) GTEST_SKIP() << "isql-fb is not available";
    ibx::TIBDatabase database(nullptr);
    temp.Configure(database);
    std::string message = MessageOf<ibx::EIBInterBaseError>([&] { database.Open(); });
    EXPECT_NE(message.find("in use by another program"), std::string::npos) << message;
    EXPECT_NE(message.find("I/O error"), std::string::npos) << message;
    EXPECT_FALSE(database.Connected());
}
