// The test program's one Firebird server, and the fixtures of the tests that
// reach it: the real main window, started on a server's database name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/server/FirebirdServer.h"
#include "tests/support/TempDatabase.h"
#include "tests/viewer/MainWindowFixture.h"
#include "tests/viewer/PageFixture.h"

namespace servertest {

// The server, running, for a test's SetUp; null when there is none, after a
// failure under CI (CI=true), where the server tests must never skip.
FirebirdServer* RequireServer();
// Why there is no server.
std::string MissingServerReason();

// A fresh database on the server, dropped at the end.
std::unique_ptr<testsupport::TempDatabase> ServerDatabase(const std::string& setupSql);

// A test of the client components on the server, with its password in ISC_PASSWORD.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FServer = RequireServer();
        if (!FServer) GTEST_SKIP() << MissingServerReason();
        FServerPassword.emplace("ISC_PASSWORD", FServer->Password());
    }

    FirebirdServer* FServer = nullptr;
    std::optional<korvanetest::ScopedEnv> FServerPassword;
};

// A test of the main window's start; the window's password is the server's.
class ServerWindowTest : public korvanetest::MainWindowTest {
protected:
    void SetUp() override {
        FServer = RequireServer();
        if (!FServer) GTEST_SKIP() << MissingServerReason();
        FServerPassword.emplace("ISC_PASSWORD", FServer->Password());
    }
    void TearDown() override {
        korvanetest::MainWindowTest::TearDown();
        FServerPassword.reset();
    }

    FirebirdServer* FServer = nullptr;
    std::optional<korvanetest::ScopedEnv> FServerPassword;
};

// A main window started on a server database with the table pages' tables.
class ServerPageTest : public PageTest {
protected:
    ServerPageTest();
    void SetUp() override;
    void TearDown() override;

    FirebirdServer* FServer = nullptr;
    std::optional<korvanetest::ScopedEnv> FServerPassword;
};

}  // namespace servertest
