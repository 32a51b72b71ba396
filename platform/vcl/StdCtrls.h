// Labels, edits, check boxes, list boxes and combo boxes.
#pragma once

#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Controls.h"

namespace vcl {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // While set, the label takes the size of its caption.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool on);

private:
    void FitToCaption();
    bool FAutoSize = true;
};

// A one-line edit. OnKeyDown sees every key first; Key set to 0 stops it there.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    std::string Text() const;
    void SetText(const std::string& text);
    int MaxLength() const;
    void SetMaxLength(int length);  // 0: no limit

    TKeyEvent OnKeyDown;
    TNotifyEvent OnChange;
};

// A check box; OnClick fires after the state changed, by the user or by SetChecked.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);  // "&" marks the accelerator letter
    bool Checked() const;
    void SetChecked(bool checked);

    TNotifyEvent OnClick;
};

// A list of texts. Items() is the list the box shows: every change of it shows
// at once, and it is kept sorted while Sorted is set.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);

    rtl::TStringList& Items() { return FItems; }
    bool Sorted() const { return FItems.Sorted(); }
    void SetSorted(bool sorted) { FItems.SetSorted(sorted); }
    int ItemIndex() const;  // -1 when nothing is selected
    void SetItemIndex(int index);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int pixels);

    TNotifyEvent OnDblClick;

private:
    void ShowItems();
    rtl::TStringList FItems;
    int FItemHeight = 13;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// A combo box. OnChange fires only for the user's choice, not for SetItemIndex.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    rtl::TStringList& Items() { return FItems; }
    int ItemIndex() const;  // -1 when nothing is chosen
    void SetItemIndex(int index);
    std::string Text() const;  // the chosen entry (or the typed text)
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int pixels) { FItemHeight = pixels; }

    TNotifyEvent OnChange;

private:
    void ShowItems();
    rtl::TStringList FItems;
    TComboBoxStyle FStyle = csDropDown;
    int FItemHeight = 13;
};

}  // namespace vcl
