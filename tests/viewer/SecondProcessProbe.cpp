// Stands in for a second process of the program: starts the main window on
// its own command line as the program does, reports what the window shows (UTF-8),
// and ends instead of running the message loop. With KORVANE_PROBE_HOLD set
// it keeps the window, and so its database, until its input closes.
#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/vcl/DialogRecorder.h"
#include "platform/vcl/Forms.h"
#include "utils/CmdLine.h"
#include "viewer/Korvanefr.h"

int main(int argc, char** argv) {
    SetCommandLine(std::vector<std::string>(argv, argv + argc));
    QApplication qtApplication(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Korvane");
    vcl::TDialogRecorder dialogs;
    vcl::Application->CreateForm(KorvaneForm);

    for (const auto& shown : dialogs.Shown()) std::cout << "error=" << shown.Text << "\n";
    if (KorvaneForm != nullptr) {
        std::cout << "caption=" << KorvaneForm->Widget()->windowTitle().toStdString() << "\n";
        std::cout << "readonly=" << KorvaneForm->FReadOnly << "\n";
        auto& tables = KorvaneForm->TableListBox->Items();
        for (int i = 0; i < tables.Count(); ++i) std::cout << "table=" << tables.Strings(i) << "\n";
    }
    std::cout << "ready" << std::endl;
    if (std::getenv("KORVANE_PROBE_HOLD") != nullptr) {
        std::string line;
        std::getline(std::cin, line);
    }
    vcl::Application->DestroyComponents();
    return 0;
}
