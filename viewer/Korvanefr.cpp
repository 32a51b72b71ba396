#include "viewer/Korvanefr.h"

#include "platform/ibx/DatabasePath.h"
#include "platform/rtl/Format.h"
#include "utils/AuxStr.h"
#include "utils/CmdLine.h"
#include "viewer/ConnectionParams.h"

TKorvaneForm* KorvaneForm = nullptr;

TKorvaneForm::TKorvaneForm(rtl::TComponent* AOwner) : forms::TKorvaneFormResource(AOwner) {
    vcl::CallHandler(OnCreate, this);
}

TKorvaneForm::~TKorvaneForm() {
    vcl::CallHandler(OnDestroy, this);
    // The pages reach the window through the global; it must not outlive the window.
    if (KorvaneForm == this) KorvaneForm = nullptr;
}

// The first plain argument. A local name is upper-cased, since the client layer
// finds a local file whatever its case; a server looks its path up as typed.
static std::string CommandLineDatabaseName() {
    std::string name;
    GetSwitchValue("", 0, name);
    return ibx::IsServerDatabaseName(name) ? name : UpCaseStr(name);
}

void TKorvaneForm::FormCreate(rtl::TObject*) {
    FCaptionFormat = Caption();
    FLayout = new rtl::TStringList;
    IBDatabase->Close();
    IBDatabaseAfterDisconnect(nullptr);

    std::string databaseName = CommandLineDatabaseName();
    IBDatabase->SetDatabaseName(databaseName);
    OpenDialog->SetFileName(databaseName);

    std::string params;
    GetSwitchValue("p:", swCaseSensitive, params);
    ApplyConnectionParams(params, IBDatabase->Params());

    // The login is asked for exactly when the command line left no password.
    IBDatabase->SetLoginPrompt(IBDatabase->Params().Values("password").empty());

    if (!IBDatabase->DatabaseName().empty()) IBDatabase->Open();
    FReadOnly = FindSwitch("RO", swUpperValue);
}

void TKorvaneForm::FormDestroy(rtl::TObject*) {
    delete FLayout;
    FLayout = nullptr;
}

void TKorvaneForm::FormKeyDown(rtl::TObject*, uint16_t& Key, vcl::TShiftState Shift) {
    // Esc stops a running bulk edit or find scan; the focused control still gets the key.
    if (Key == vcl::VK_ESCAPE && Shift == 0) FStop = true;
}

void TKorvaneForm::IBDatabaseAfterConnect(rtl::TObject*) {
    IBDatabase->GetTableNames(TableListBox->Items(), ShowSystemTables->Checked());
    SetCaptionWithFileName(FCaptionFormat, IBDatabase->DatabaseName());
}

void TKorvaneForm::IBDatabaseAfterDisconnect(rtl::TObject*) {
    TableListBox->Items().Clear();
    SetCaption(rtl::Format(FCaptionFormat, std::string("(none)")));
}

void TKorvaneForm::ShowSystemTablesClick(rtl::TObject*) {
    TableListBox->Items().Clear();
    // Connects first when the connection is closed, which lists the tables too.
    IBDatabase->GetTableNames(TableListBox->Items(), ShowSystemTables->Checked());
}
