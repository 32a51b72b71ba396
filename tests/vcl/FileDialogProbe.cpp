// Runs an open dialog and a save dialog in a process of its own, each answered
// with a file in the folder the first argument names, so a test can see what
// the dialogs leave behind in the user's home once their process has ended.
#include <QApplication>

#include <string>

#include "platform/vcl/DialogRecorder.h"
#include "platform/vcl/Dialogs.h"

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    if (argc < 2) return 2;
    const std::string folder = argv[1];
    vcl::TDialogRecorder dialogs;
    dialogs.Answer(vcl::TDialogRecorder::ChooseFile(folder + "/opened.gdb"));
    dialogs.Answer(vcl::TDialogRecorder::ChooseFile(folder + "/saved.txt"));
    vcl::TOpenDialog open(nullptr);
    vcl::TSaveDialog save(nullptr);
    return open.Execute() && save.Execute() ? 0 : 1;
}
