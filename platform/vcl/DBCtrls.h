// Data-aware memo and record navigator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/DB.h"
#include "platform/vcl/Controls.h"

class QToolButton;

namespace vcl {

class DBMemoLink;
class DBNavigatorLink;
class DBNavigatorRefresh;

// A memo showing one field of the current record; edits write into the field.
class TDBMemo : public TWinControl {
public:
    explicit TDBMemo(TComponent* AOwner);
    ~TDBMemo() override;

    db::TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(db::TDataSource* source);
    const std::string& DataField() const { return FDataField; }
    void SetDataField(const std::string& name);  // empty: unbound
    db::TField* Field() const;                   // the bound field, nullptr when none
    // While set, a BLOB field's text is loaded whenever the record changes; while
    // clear, a BLOB field shows "(" + display label + ")" and nothing is loaded.
    // Either way the memo loads only while it is visible, and at once when shown.
    bool AutoDisplay() const { return FAutoDisplay; }
    void SetAutoDisplay(bool on);
    // What the memo shows, in the connection's character set; a hidden memo
    // loads the field's text first.
    std::string Text() const;

private:
    friend class DBMemoLink;
    void FieldChanged();  // the text to show may have changed
    void LoadIfStale() const;
    // The editor is a copy of the field's text, so filling it is no change of the memo.
    void LoadMemo() const;
    void EditorChanged();  // writes the typed text into the field

    db::TDataSource* FDataSource = nullptr;
    std::string FDataField;
    bool FAutoDisplay = true;
    mutable bool FStale = true;     // the editor has not been filled since the field changed
    mutable bool FLoading = false;  // the memo is being filled from the field
    bool FWriting = false;  // the field is being written from the memo
    std::unique_ptr<DBMemoLink> FLink;
};

// Ordinals as the component library numbers them.
enum TNavigateBtn {
    nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh
};
constexpr int NavigateBtnCount = 10;

// Bit n stands for button n.
using TButtonSet = uint16_t;
constexpr TButtonSet ButtonBit(TNavigateBtn button) { return TButtonSet(1u << button); }
constexpr TButtonSet WithoutButton(TButtonSet set, TNavigateBtn button) {
    return TButtonSet(set & ~ButtonBit(button));
}
constexpr bool HasButton(TButtonSet set, TNavigateBtn button) {
    return (set & ButtonBit(button)) != 0;
}
constexpr TButtonSet AllNavigateButtons = TButtonSet((1u << NavigateBtnCount) - 1);

// Asks "Delete record?" with OK and Cancel; true for OK.
bool ConfirmDeleteRecord();

using ENavClick = std::function<void(TObject* Sender, TNavigateBtn Button)>;

// A row of buttons that move through and edit the data set. Each button is a
// child QToolButton whose objectName is the button's name ("nbFirst", ...).
class TDBNavigator : public TWinControl {
public:
    explicit TDBNavigator(TComponent* AOwner);
    ~TDBNavigator() override;

    db::TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(db::TDataSource* source);
    TButtonSet VisibleButtons() const { return FVisibleButtons; }
    void SetVisibleButtons(TButtonSet buttons);
    // Raised to 20 pixels per visible button; a larger width is cut to a
    // multiple of the number of visible buttons.
    void SetWidth(int width) override;
    // Brings the buttons up to the data set's state first.
    bool ButtonEnabled(TNavigateBtn button) const;

    // A press: BeforeAction (only while the data set is open), then the
    // button's own action unless BeforeAction raised.
    void BtnClick(TNavigateBtn button);

    ENavClick BeforeAction;

private:
    friend class DBNavigatorLink;
    friend class DBNavigatorRefresh;
    // The buttons follow the data set's state when the event loop next runs,
    // and at once before they paint or take a click.
    void UpdateButtons();
    void ApplyButtonStates();
    void DoAction(TNavigateBtn button);
    db::TDataSet* DataSet() const;

    db::TDataSource* FDataSource = nullptr;
    TButtonSet FVisibleButtons = AllNavigateButtons;
    std::array<QToolButton*, NavigateBtnCount> FButtons{};  // children of the widget
    std::unique_ptr<DBNavigatorLink> FLink;
    std::unique_ptr<DBNavigatorRefresh> FRefresh;
};

}  // namespace vcl
