// Starting a second process of the program on another database.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The command line's database argument for a file the open dialog gave, both
// in the file system's bytes. The command line reads an argument that begins
// with "/" or "-" as a switch, so an absolute path becomes relative to the
// working directory, which the second process inherits, and a leading "-" is
// shielded by "./".
std::string DatabaseArgument(const std::string& FileName);

using TProcessStarter =
    std::function<void(const std::string& Program, const std::vector<std::string>& Arguments)>;
// Starts Program detached, with each argument handed over whole, and does not
// wait for it; a start that fails is not reported.
void StartDetached(const std::string& Program, const std::vector<std::string>& Arguments);
// Puts Starter in place of the real start (a test records what would start);
// an empty starter puts the real start back.
void SetProcessStarter(TProcessStarter Starter);

// The full path of the running program's executable.
std::string ExecutablePath();
