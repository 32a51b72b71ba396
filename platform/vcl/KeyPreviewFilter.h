// Shows a form every key typed in it before the focused control sees it.
#pragma once

#include <QObject>

namespace vcl {

class TForm;

// Installed on the application while the form's KeyPreview is on; it looks
// only at keys whose target lies in the form's window. Qt offers a key first
// as a shortcut override and then, unless a shortcut took it, as a key press:
// the form sees the key once, at the first of the two, and a swallowed key
// neither triggers a shortcut nor reaches the control.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(TForm* form);
    ~KeyPreviewFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Preview(QEvent* event);  // true when the form's handler swallowed the key
    TForm* FForm;
    bool FPreviewed = false;  // the coming key press was seen as an override already
    bool FSwallowed = false;
};

}  // namespace vcl
