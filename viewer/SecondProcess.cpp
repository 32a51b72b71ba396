/*
 * Turns a chosen file into a command-line argument and launches programs through one replaceable
 * function held for the whole process.
 */
#include "viewer/SecondProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>

#include "platform/vcl/QtText.h"

namespace {

using vcl::FileNameFromQString;
using vcl::FileNameToQString;

// The command line, like the file names on it, is the file system's bytes.
void StartWithQProcess(const std::string& Program, const std::vector<std::string>& Arguments) {
    QStringList arguments;
    for (const auto& argument : Arguments) arguments << FileNameToQString(argument);
    QProcess::startDetached(FileNameToQString(Program), arguments);
}

TProcessStarter& CurrentStarter() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static TProcessStarter starter = StartWithQProcess;
    return starter;
}

}  // namespace

std::string DatabaseArgument(const std::string& FileName) {
    std::string argument =
        FileNameFromQString(QDir::current().relativeFilePath(FileNameToQString(FileName)));
    // With working directory /data, "/data/-x.db" becomes "-x.db" and then "./-x.db".
    if (!argument.empty() && argument.front() == '-') argument = "./" + argument;
    return argument;
}

void StartDetached(const std::string& Program, const std::vector<std::string>& Arguments) {
    CurrentStarter()(Program, Arguments);
}

void SetProcessStarter(TProcessStarter Starter) {
    // Calling an empty std::function throws std::bad_function_call, so the stored starter is never
    // left empty.
    CurrentStarter() = Starter ? std::move(Starter) : TProcessStarter(StartWithQProcess);
}

std::string ExecutablePath() {
    return FileNameFromQString(QCoreApplication::applicationFilePath());
}
