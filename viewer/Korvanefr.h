// The main window: the connection, the table list and the tab pages.
#pragma once

#include <string>

#include "forms/KorvaneForm.h"

class TKorvaneForm : public forms::TKorvaneFormResource {
public:
    explicit TKorvaneForm(rtl::TComponent* AOwner);  // runs FormCreate
    ~TKorvaneForm() override;                          // runs FormDestroy

    // State that the table pages read and write.
    rtl::TStringList* FLayout = nullptr;
    bool FReadOnly = false;
    bool FStop = false;  // set by Esc; the long loops stop on it

    void FormCreate(rtl::TObject* Sender) override;
    void FormDestroy(rtl::TObject* Sender) override;
    void FormKeyDown(rtl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift) override;
    void IBDatabaseAfterConnect(rtl::TObject* Sender) override;
    void IBDatabaseAfterDisconnect(rtl::TObject* Sender) override;
    void ShowSystemTablesClick(rtl::TObject* Sender) override;
    void TableListBoxDblClick(rtl::TObject* Sender) override;
    void Opentable2Click(rtl::TObject* Sender) override;
    void Opentable1Click(rtl::TObject* Sender) override;
    void Newtable1Click(rtl::TObject* Sender) override;
    void About1Click(rtl::TObject* Sender) override;

private:
    std::string FCaptionFormat;
};

extern TKorvaneForm* KorvaneForm;
