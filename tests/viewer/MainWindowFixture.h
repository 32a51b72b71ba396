// A main window started on a command line of the test's choosing, with every
// dialog answered by a recorder and every global put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/DialogRecorder.h"
#include "tests/support/TempDatabase.h"
#include "utils/AuxStr.h"
#include "utils/CmdLine.h"
#include "viewer/Korvanefr.h"

namespace korvanetest {

// Tables of every kind the list must tell apart: plain, quoted lower case, a view.
inline const char* const kListedSchema = R"(
CREATE TABLE ZETA (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));
CREATE TABLE ALPHA (ID INTEGER NOT NULL PRIMARY KEY, NOTE VARCHAR(20));
CREATE TABLE "mixed Case" (ID INTEGER);
CREATE VIEW ALPHA_VIEW AS SELECT ID FROM ALPHA;
INSERT INTO ALPHA (ID, NOTE) VALUES (1, 'one');
INSERT INTO ALPHA (ID, NOTE) VALUES (2, 'two');
)";

// The command line names a database by a path it can read: relative to the
// working directory, since an argument that begins with "/" is a switch.
inline std::string RelativeArgument(const std::string& path) {
    return std::filesystem::relative(path).string();
}

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : FName(name) {
        if (const char* old = std::getenv(name)) FOld = old;
        Set(value);
    }
    ~ScopedEnv() { Set(FOld); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(FName, value->c_str(), 1);
        else
            unsetenv(FName);
    }
    const char* FName;
    std::optional<std::string> FOld;
};

class MainWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        Close();
        SetCommandLine({"korvane"});
        SwitchIndex = 0;
    }

    // Builds the window as the program does, on "korvane" followed by args.
    TKorvaneForm& Start(std::vector<std::string> args) {
        Close();
        args.insert(args.begin(), "korvane");
        SetCommandLine(args);
        KorvaneForm = new TKorvaneForm(nullptr);
        return *KorvaneForm;
    }
    void Close() {
        delete KorvaneForm;
        EXPECT_EQ(KorvaneForm, nullptr) << "the window left the global behind";
        KorvaneForm = nullptr;
    }

    std::vector<std::string> ListedTables() const {
        std::vector<std::string> names;
        auto& items = KorvaneForm->TableListBox->Items();
        for (int i = 0; i < items.Count(); ++i) names.push_back(items.Strings(i));
        return names;
    }
    std::vector<std::string> ErrorBoxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : dialogs.Shown())
            if (shown.Kind == "ErrorBox") texts.push_back(shown.Text);
        return texts;
    }

    // Connects start without a login dialog unless a test asks otherwise.
    ScopedEnv password{"ISC_PASSWORD", std::string("masterkey")};
    vcl::TDialogRecorder dialogs;
};

}  // namespace korvanetest
