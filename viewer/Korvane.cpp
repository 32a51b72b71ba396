// The program's start: the main window and the message loop.
#include <QApplication>

#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "utils/CmdLine.h"
#include "viewer/Korvanefr.h"

int main(int argc, char** argv) {
    rtl::InitFormatSettingsFromLocale();
    SetCommandLine(std::vector<std::string>(argv, argv + argc));
    QApplication qtApplication(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Korvane");
    vcl::Application->CreateForm(KorvaneForm);
    vcl::Application->Run();
    // The windows go while Qt's application object still lives.
    vcl::Application->DestroyComponents();
    return 0;
}
