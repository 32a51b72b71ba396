// The database commands of the table list's popup menu.
#include "platform/vcl/Dialogs.h"
#include "viewer/Korvanefr.h"
#include "viewer/SecondProcess.h"

namespace {

const char* const SAboutText =
    "Korvane v.1.11\r\n"
    "Copyright (c) the Korvane authors. All rights reserved.\r\n"
    "Contact: korvane@example.org";

}  // namespace

void TKorvaneForm::Opentable1Click(rtl::TObject*) {
    if (!OpenDialog->Execute()) return;
    // Closing commits what the pages posted and leaves their tables closed.
    IBDatabase->Close();
    IBDatabase->SetDatabaseName(OpenDialog->FileName());
    IBDatabase->Open();
}

void TKorvaneForm::Newtable1Click(rtl::TObject*) {
    if (!OpenDialog->Execute()) return;
    std::vector<std::string> arguments{DatabaseArgument(OpenDialog->FileName())};
    if ((OpenDialog->Options() & vcl::ofReadOnly) != 0) arguments.push_back("/RO");
    StartDetached(ExecutablePath(), arguments);
}

void TKorvaneForm::About1Click(rtl::TObject*) {
    vcl::MessageDlg(SAboutText, vcl::mtInformation, vcl::mbOK, 0);
}
