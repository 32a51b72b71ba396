// Controls of the window layer on Qt Widgets: every control is a component
// (its owner frees it) that wraps one QWidget, and has a parent that shows it.
// Owner and parent are apart: a control can leave its parent and live on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/rtl/Classes.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Keys.h"

class QRect;
class QWidget;

namespace vcl {

using rtl::TComponent;
using rtl::TNotifyEvent;
using rtl::TObject;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// Mouse cursors shown over a control.
enum TCursor { crDefault, crHSplit, crVSplit, crHourGlass };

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

    // The control's font and background colour; clBtnFace is the palette's button colour.
    TFont& Font() { return FFont; }
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

protected:
    QWidget* FWidget;
    bool FIsWindow = false;  // a top-level window: shows without a parent
    bool FVisible = true;

private:
    void ApplyFont();
    TWinControl* FParent = nullptr;
    TAlign FAlign = alNone;
    TPopupMenu* FPopupMenu = nullptr;
    TFont FFont;
    TColor FColor = clBtnFace;
    TCursor FCursor = crDefault;
};

// A control that holds other controls and lays out the visible aligned ones
// the way the component library does: alTop, alBottom, alLeft, alRight, each
// kind stacked from its edge inward, then alClient takes what is left. Within
// a kind the control that just changed (shown, aligned, moved) goes outermost
// unless another one stands further out: above it for alTop and alLeft, as far
// out or further for alBottom and alRight (so among equals the one that joined
// last is outermost there). A resize of the widget lays it out again.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* AOwner, QWidget* widget);
    ~TWinControl() override;  // frees the controls it still parents

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }
    void Realign(TControl* changed = nullptr);
    bool Focused() const;
    void SetFocus();
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool on);

protected:
    // The area the aligned controls share, in the widget's coordinates.
    virtual QRect ClientRect() const;
    // Shows a control that joined or leaves this one; a container that shows
    // its children its own way (the page control's tabs) overrides both.
    virtual void InsertControlWidget(TControl* control);
    virtual void RemoveControlWidget(TControl* control);

private:
    friend class TControl;
    std::vector<TControl*> AlignedInOrder(TAlign align, TControl* changed) const;
    std::vector<TControl*> FControls;
    bool FTabStop = true;
    int FFocusPolicy = -1;  // the widget's own Qt::FocusPolicy, kept while TabStop is off
    bool FAligning = false;
};

// Gives the keyboard focus back, when the scope ends, to the control that had it
// when the scope began: a modal box takes it away, and so does disabling the
// control that holds it. A control gone, hidden or disabled by then gets nothing.
class TFocusKeeper {
public:
    TFocusKeeper();
    ~TFocusKeeper();
    TFocusKeeper(const TFocusKeeper&) = delete;
    TFocusKeeper& operator=(const TFocusKeeper&) = delete;

private:
    QPointer<QWidget> FWidget;
};

}  // namespace vcl
