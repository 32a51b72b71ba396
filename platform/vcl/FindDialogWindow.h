// The window of the find dialog: the text, the case and whole-word boxes,
// the direction, "Find Next" and "Cancel".
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vcl {

class TFindDialog;

class FindDialogWindow : public QDialog {
public:
    explicit FindDialogWindow(TFindDialog* owner);

    void ShowSettings(const QString& text, unsigned options);  // FindText and Options into the controls
    QString Text() const;
    unsigned ChosenOptions() const;  // frDown, frMatchCase, frWholeWord as the controls stand

private:
    TFindDialog* FOwner;
    QLineEdit* FText;
    QCheckBox* FWholeWord;
    QCheckBox* FMatchCase;
    QGroupBox* FDirection;
    QRadioButton* FUp;
    QRadioButton* FDown;
    QPushButton* FFindNext;
};

}  // namespace vcl
