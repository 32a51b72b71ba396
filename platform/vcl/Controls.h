// Controls of the window layer on Qt Widgets: every control is a component
// (its owner frees it) that wraps one QWidget, and has a parent that shows it.
// Owner and parent are apart: a control can leave its parent and live on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"

class QWidget;

namespace vcl {

using rtl::TComponent;
using rtl::TNotifyEvent;
using rtl::TObject;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Modifier keys held with a key or mouse event.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual-key codes the program reads.
constexpr uint16_t VK_RETURN = 13;
constexpr uint16_t VK_ESCAPE = 27;

using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// Colours as the component library writes them (0x00BBGGRR; system colours
// have the top bit set).
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;

class TWinControl;
class TPopupMenu;

class TControl : public TComponent {
public:
    // Takes the widget; the control deletes it when freed.
    TControl(TComponent* AOwner, QWidget* widget);
    ~TControl() override;

    QWidget* Widget() const { return FWidget; }

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* parent);  // nullptr: the control leaves its parent, unshown

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v);
    void SetTop(int v);
    virtual void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);  // shown on right click; its shortcuts act while focused

protected:
    QWidget* FWidget;

private:
    TWinControl* FParent = nullptr;
    TAlign FAlign = alNone;
    bool FVisible = true;
    TPopupMenu* FPopupMenu = nullptr;
};

// A control that holds other controls and lays out the aligned ones the way
// the component library does: alTop/alBottom/alLeft/alRight in the order they
// were made, then alClient takes what is left.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* AOwner, QWidget* widget);
    ~TWinControl() override;  // frees the controls it still parents

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }
    void Realign();
    bool Focused() const;
    void SetFocus();
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool on);

private:
    friend class TControl;
    std::vector<TControl*> FControls;
    bool FTabStop = true;
};

}  // namespace vcl
