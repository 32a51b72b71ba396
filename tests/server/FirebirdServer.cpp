/*
 * Runs a private Firebird 3 server as a child process of the tests. The constructor builds a
 * temporary folder holding a root folder, configuration, locks and data, and picks a loopback
 * port. Start launches the server and waits until the port accepts connections, Stop ends it, and
 * the destructor also deletes the folder. Unavailable should be asked first, because construction
 * needs the installed files. FPid holds the child's id and returns to 0 once the child has been
 * reaped.
 */
#include "tests/server/FirebirdServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <glob.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace servertest {
namespace fs = std::filesystem;
namespace {

constexpr const char* kServerBinary = "/usr/sbin/firebird";
constexpr const char* kPasswordFile = "/etc/firebird/3.0/SYSDBA.password";
constexpr const char* kSecurityDatabase = "/var/lib/firebird/3.0/system/security3.fdb";
constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kStopTimeout = std::chrono::seconds(15);

// Debian's Firebird root: messages, character sets and plugins.
std::string DebianRoot() {
    // The wildcard covers the folder named after the machine's architecture. The first match is
    // used, and no match gives an empty string.
    glob_t found{};
    std::string root;
    if (glob("/usr/lib/*/firebird/3.0/firebird.msg", 0, nullptr, &found) == 0 && found.gl_pathc > 0)
        root = fs::path(found.gl_pathv[0]).parent_path().string();
    globfree(&found);
    return root;
}

// The value of ISC_PASSWORD in the package's shell-style file, quotes removed.
std::string ReadPassword() {
    // A file that cannot be opened yields no lines, so the result is empty, which Unavailable
    // reports as a missing password.
    std::ifstream file(kPasswordFile);
    std::string line;
    const std::string key = "ISC_PASSWORD=";
    while (std::getline(file, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // Quotes are removed when the same mark stands at both ends; the length check keeps a lone
        // quote from matching itself.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::string();
}

bool Readable(const char* path) { return access(path, R_OK) == 0; }

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

std::string UniqueBaseFolder() {
    std::random_device random;
    fs::path base = fs::temp_directory_path() /
                    ("korvane-server-" + std::to_string(getpid()) + "-" + std::to_string(random()));
    fs::create_directories(base);
    return base.string();
}

// Whether the child has ended; reaps it when it has.
bool Exited(pid_t pid, int& status) { return waitpid(pid, &status, WNOHANG) == pid; }

}  // namespace

// Binding to port 0 lets the kernel choose a free port, and getsockname then tells its number. The
// port stays taken while the object lives.
HeldPort::HeldPort() : FSocket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        FNumber = ntohs(address.sin_port);
    // The destructor does not run when a constructor throws, so the socket is closed here. A
    // failed socket call ends up here too, because bind then fails.
    if (FNumber == 0) {
        close(FSocket);
        throw std::runtime_error("no free loopback port");
    }
}

HeldPort::~HeldPort() { close(FSocket); }

// Returns an empty string when the server can be run, otherwise the first reason why it cannot, in
// words fit for a message.
std::string FirebirdServer::Unavailable() {
    if (access(kServerBinary, X_OK) != 0)
        return std::string("no Firebird server binary ") + kServerBinary + " (Debian package firebird3.0-server)";
    if (DebianRoot().empty()) return "no Firebird 3 root folder with firebird.msg under /usr/lib";
    if (!Readable(kPasswordFile) || ReadPassword().empty())
        return std::string("SYSDBA's password cannot be read from ") + kPasswordFile;
    if (!Readable(kSecurityDatabase)) return std::string("the security database ") + kSecurityDatabase + " cannot be read";
    return std::string();
}

// The paths are built from FBase, so it must be declared before them in the class. The temporary
// HeldPort gives its port up as soon as the number is read, since the server has to bind it
// itself.
FirebirdServer::FirebirdServer()
    : FBase(UniqueBaseFolder()),
      FRoot(FBase + "/root"),
      FLocks(FBase + "/locks"),
      FData(FBase + "/data"),
      FPassword(ReadPassword()),
      FPort(HeldPort().Number()) {
    fs::create_directories(FLocks);
    fs::create_directories(FData);
    WriteRootFolder();
}

// The server is stopped before its files are removed. The error code form of remove_all reports
// failures without throwing, as a destructor must not throw.
FirebirdServer::~FirebirdServer() {
    Stop();
    std::error_code ignored;
    fs::remove_all(FBase, ignored);
}

// Debian's root by links, with a configuration and a security database of its
// own, so that servers of parallel runs never share a file.
void FirebirdServer::WriteRootFolder() const {
    fs::create_directories(FRoot);
    for (const fs::directory_entry& entry : fs::directory_iterator(DebianRoot())) {
        const std::string name = entry.path().filename().string();
        // These two are written below. If they were linked here, that writing would go through the
        // links to the installed files.
        if (name == "firebird.conf" || name == "databases.conf") continue;
        // The engine finds no character set in a linked character set module.
        if (name == "intl")
            fs::copy(entry.path(), FRoot + "/" + name, fs::copy_options::recursive);
        else
            fs::create_symlink(entry.path(), FRoot + "/" + name);
    }
    const std::string security = FRoot + "/security3.fdb";
    // A real copy, so changes to users or passwords stay out of the installed database.
    fs::copy_file(kSecurityDatabase, security);
    std::ofstream(FRoot + "/firebird.conf")
        << "RemoteBindAddress = 127.0.0.1\n"
        << "RemoteServicePort = " << FPort << "\n"
        << "SecurityDatabase = " << security << "\n"
        << "UdfAccess = None\n"
        // Read by the tests' client library too: a connect gives up in seconds.
        << "ConnectionTimeout = 10\n";
    std::ofstream(FRoot + "/databases.conf") << "security.db = " << security << "\n";
}

void FirebirdServer::Start() {
    if (Running()) return;
    // Everything the child needs is made before the fork.
    std::vector<std::string> variables{"FIREBIRD=" + FRoot, "FIREBIRD_LOCK=" + FLocks};
    // The child inherits the environment except for these two variables, which would otherwise
    // appear twice with different values.
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("FIREBIRD=", 0) != 0 && text.rfind("FIREBIRD_LOCK=", 0) != 0) variables.push_back(text);
    }
    std::vector<char*> envp;
    // These pointers refer to the strings in variables, so that vector must not change before
    // execve.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(kServerBinary), nullptr};
    const std::string output = FBase + "/server.out";
    const pid_t parent = getpid();

    // In a forked child another thread's heap lock may stay locked forever, so the child's branch
    // allocates nothing.
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start the Firebird server");
    if (pid == 0) {
        // The server ends with the test program, also when that is killed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal would come; a changed parent id
        // reveals that case.
        if (getppid() != parent) _exit(127);
        // Appending keeps the output of earlier starts of the same object.
        int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execve(kServerBinary, argv, envp.data());
        // Reached when execve fails. Unlike exit, _exit does not run the parent's exit handlers or
        // flush its copied buffers.
        _exit(127);
    }
    FPid = pid;

    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (!Answers()) {
        int status = 0;
        // Noticing an early exit avoids waiting out the full timeout. The status shown is the raw
        // wait status, so exit code 127 appears as 32512, which is 127 times 256.
        if (Exited(FPid, status)) {
            // The child is already reaped and its id may be reused, so a later Stop must not
            // signal it.
            FPid = 0;
            throw std::runtime_error("the Firebird server exited at its start with status " + std::to_string(status) +
                                     "; see " + output);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // Ends the child before throwing, so no half-started server is left behind.
            Stop();
            throw std::runtime_error("the Firebird server did not listen on port " + std::to_string(FPort) +
                                     " in time; see " + output);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// A successful connect shows that the server is listening, not that a login would work. The
// connection is closed at once.
bool FirebirdServer::Answers() const {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(FPort);
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return connected;
}

void FirebirdServer::Stop() {
    if (!Running()) return;
    // SIGTERM lets the server shut down in order; SIGKILL follows if it is still running after the
    // timeout.
    kill(FPid, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    while (!Exited(FPid, status)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(FPid, SIGKILL);
            // This wait may block, because SIGKILL cannot be caught or ignored; it also reaps the
            // child.
            waitpid(FPid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FPid = 0;
}

// Builds a connection string in the form host/port:path for a file in the data folder. It creates
// no file.
std::string FirebirdServer::DatabaseName(const std::string& file) const {
    return "127.0.0.1/" + std::to_string(FPort) + ":" + FData + "/" + file;
}

}  // namespace servertest
