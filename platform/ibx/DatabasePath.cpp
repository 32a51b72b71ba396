#include "platform/ibx/DatabasePath.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ibx/IBDatabase.h"

namespace ibx {
namespace fs = std::filesystem;
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameButAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Entries of `directory` that are `component` in some letter case.
std::vector<fs::path> MatchesIn(const fs::path& directory, const std::string& component) {
    fs::path exact = directory / component;
    if (component == "." || component == "..") return {exact};
    std::vector<fs::path> found;
    std::error_code error;
    fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (SameButAsciiCase(entry, component)) found.push_back(directory / entry);
    }
    return found;
}

}  // namespace

// The client library reads a colon after the first character as the end of
// a host part ("host:path", "host/port:path", "[::1]:path", and the URL forms
// such as "inet://host/path"), whether or not a local file has the name. The
// named-pipe form \\host\path is Windows' alone: here it is a file name.
bool IsServerDatabaseName(const std::string& name) {
    auto colon = name.find(':');
    return colon != std::string::npos && colon > 0;
}

std::string ResolveDatabasePath(const std::string& name) {
    if (name.empty() || IsServerDatabaseName(name) || Exists(name)) return name;
    fs::path path(name);
    std::vector<fs::path> candidates{path.root_path()};
    for (const fs::path& part : path.relative_path()) {
        std::vector<fs::path> next;
        for (const fs::path& directory : candidates)
            for (fs::path& match : MatchesIn(directory, part.string())) next.push_back(std::move(match));
        candidates = std::move(next);
        if (candidates.empty()) return name;
    }
    if (candidates.size() > 1) {
        std::string message = "Database name " + name +
                              " matches several files that differ only in letter case:";
        for (const fs::path& candidate : candidates) message += "\n" + candidate.string();
        throw EIBClientError(message);
    }
    return candidates.front().string();
}

}  // namespace ibx
