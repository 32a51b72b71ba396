/*
 * Keeps the one program-wide pointer to the seam that runs modal dialogs; the pointer is borrowed,
 * so an installed seam must outlive its use.
 */
#include <QDialog>

#include "platform/vcl/Dialogs.h"

namespace vcl {

namespace {

class ModalLoop : public TDialogSeam {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

ModalLoop TheModalLoop;
TDialogSeam* CurrentSeam = &TheModalLoop;

}  // namespace

TDialogSeam& DialogSeam() { return *CurrentSeam; }

void SetDialogSeam(TDialogSeam* seam) { CurrentSeam = seam ? seam : &TheModalLoop; }

}  // namespace vcl
