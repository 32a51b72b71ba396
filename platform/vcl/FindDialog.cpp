/*
 * Runs the modeless find dialog as two objects: the component keeps the text and options, and the
 * window, made at the first Execute and then reused, shows them in its controls. Settings go to
 * the window through ShowSettings; they come back only when "Find Next" is pressed, just before
 * OnFind fires. Closing merely hides the window, so typing that was not followed by a press is
 * lost at the next Execute.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FindDialogWindow.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtText.h"

namespace vcl {

FindDialogWindow::FindDialogWindow(TFindDialog* owner) : FOwner(owner) {
    setObjectName("FindDialog");
    setWindowTitle("Find");
    setModal(false);
    auto* label = new QLabel("Fi&nd what:");
    FText = new QLineEdit;
    FText->setObjectName("FindText");
    label->setBuddy(FText);
    FWholeWord = new QCheckBox("Match &whole word only");
    FWholeWord->setObjectName("WholeWord");
    FMatchCase = new QCheckBox("Match &case");
    FMatchCase->setObjectName("MatchCase");
    FDirection = new QGroupBox("Direction");
    FUp = new QRadioButton("&Up");
    FUp->setObjectName("Up");
    FDown = new QRadioButton("&Down");
    FDown->setObjectName("Down");
    // Both radio buttons become children of the group box through its layout, which makes them
    // exclude each other.
    auto* directions = new QHBoxLayout(FDirection);
    directions->addWidget(FUp);
    directions->addWidget(FDown);
    FFindNext = new QPushButton("&Find Next");
    FFindNext->setObjectName("FindNext");
    FFindNext->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("Cancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(FText, 0, 1, 1, 2);
    grid->addWidget(FFindNext, 0, 3);
    grid->addWidget(FWholeWord, 1, 0, 1, 2);
    grid->addWidget(FDirection, 1, 2, 2, 1);
    grid->addWidget(cancel, 1, 3);
    grid->addWidget(FMatchCase, 2, 0, 1, 2);

    // With no text the button is disabled, so a click cannot start a search for nothing.
    connect(FText, &QLineEdit::textChanged, this,
            [this](const QString& text) { FFindNext->setEnabled(!text.isEmpty()); });
    connect(FFindNext, &QPushButton::clicked, this, [this] { FOwner->FindNextPressed(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FindDialogWindow::ShowSettings(const QString& text, unsigned options) {
    FText->setText(text);
    FText->selectAll();
    // Set here as well, because setText sends no signal when the text stays the same, as with an
    // empty text in a new window.
    FFindNext->setEnabled(!text.isEmpty());
    FWholeWord->setChecked(options & frWholeWord);
    FWholeWord->setVisible(!(options & frHideWholeWord));
    FMatchCase->setChecked(options & frMatchCase);
    FMatchCase->setVisible(!(options & frHideMatchCase));
    (options & frDown ? FDown : FUp)->setChecked(true);
    FDirection->setVisible(!(options & frHideUpDown));
}

QString FindDialogWindow::Text() const { return FText->text(); }

// A hidden box still counts as it stands, so an option set by the program survives when its
// control is not shown.
unsigned FindDialogWindow::ChosenOptions() const {
    unsigned options = 0;
    if (FDown->isChecked()) options |= frDown;
    if (FMatchCase->isChecked()) options |= frMatchCase;
    if (FWholeWord->isChecked()) options |= frWholeWord;
    return options;
}

TFindDialog::TFindDialog(TComponent* AOwner) : TComponent(AOwner) {}

// Defined here, where FindDialogWindow is a complete type, as the unique_ptr needs that to delete
// it.
TFindDialog::~TFindDialog() = default;

std::string TFindDialog::FindText() const { return FFindText; }

void TFindDialog::SetFindText(const std::string& text) {
    FFindText = text;
    if (FWindow) FWindow->ShowSettings(ToQString(FFindText), FOptions);
}

void TFindDialog::SetOptions(TFindOptions options) {
    FOptions = options;
    // The window's own text is passed, not FFindText, so text typed since the last press is kept.
    if (FWindow) FWindow->ShowSettings(FWindow->Text(), FOptions);
}

void TFindDialog::Execute() {
    if (!FWindow) FWindow = std::make_unique<FindDialogWindow>(this);
    // A window already on screen is only brought forward; loading the settings again would
    // overwrite what the user is typing.
    if (!FWindow->isVisible()) {
        FWindow->ShowSettings(ToQString(FFindText), FOptions);
        FWindow->show();
    }
    FWindow->raise();
    FWindow->activateWindow();
}

void TFindDialog::CloseDialog() {
    if (FWindow) FWindow->hide();
}

bool TFindDialog::Visible() const { return FWindow && FWindow->isVisible(); }

QDialog* TFindDialog::Window() const { return FWindow.get(); }

// Each press reads the controls first, so the event sees the choices of its own press.
void TFindDialog::FindNextPressed() {
    FFindText = FromQString(FWindow->Text());
    constexpr TFindOptions FromControls = frDown | frMatchCase | frWholeWord;
    // The three control bits are replaced, the frHide bits stay and frFindNext is added. With
    // frDown and frHideWholeWord (1 + 8 = 9), choosing Up and match case leaves 8, then adds 32
    // and 2 to give 42.
    FOptions = (FOptions & ~FromControls) | FWindow->ChosenOptions() | frFindNext;
    CallHandler(OnFind, this);
}

}  // namespace vcl
