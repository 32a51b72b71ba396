// The program's start: the main window and the message loop.
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "utils/CmdLine.h"
#include "viewer/Korvanefr.h"

int main(int argc, char** argv) {
    rtl::InitFormatSettingsFromLocale();
    SetCommandLine(std::vector<std::string>(argv, argv + argc));
    vcl::Application->Initialize(argc, argv);  // Qt's application object, the login dialog
    vcl::Application->SetTitle("Korvane");
    vcl::Application->CreateForm(KorvaneForm);
    vcl::Application->Run();
    return 0;
}
