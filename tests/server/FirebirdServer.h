// A Firebird server that the tests start themselves: Debian's server binary
// with a root folder of its own (its firebird.conf, a copy of the security
// database, a lock folder apart from the embedded engine's), listening on
// 127.0.0.1 only, on a port that was free.
#pragma once

#include <sys/types.h>

#include <string>

namespace servertest {

// A loopback port that this process holds without listening: a connect to it
// is refused at once. Its number is free for a server once it is let go.
class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;
    int Number() const { return FNumber; }

private:
    int FSocket;
    int FNumber = 0;
};

class FirebirdServer {
public:
    // Why no server can be started on this machine; empty when one can.
    static std::string Unavailable();

    // Makes the folders and picks the port; does not start the server.
    FirebirdServer();
    ~FirebirdServer();  // stops the server and removes the folders
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // Starts the server and waits until it accepts connections; raises
    // std::runtime_error when it exits or does not answer in time.
    void Start();
    // Ends the process it started (SIGTERM, then SIGKILL) and waits for it.
    void Stop();
    bool Running() const { return FPid > 0; }

    // The client library's name of a file in the server's data folder:
    // "127.0.0.1/port:/tmp/.../file".
    std::string DatabaseName(const std::string& file) const;
    int Port() const { return FPort; }
    // SYSDBA's password, for the tests' connections; never to be printed.
    const std::string& Password() const { return FPassword; }
    // The folder with the configuration that client and server read.
    const std::string& RootFolder() const { return FRoot; }

private:
    void WriteRootFolder() const;
    bool Answers() const;

    std::string FBase;  // holds the root, lock and data folders
    std::string FRoot;
    std::string FLocks;
    std::string FData;
    std::string FPassword;
    int FPort = 0;
    pid_t FPid = 0;
};

}  // namespace servertest
