// Panels and splitters.
#pragma once

#include <string>

#include "platform/vcl/Controls.h"

namespace vcl {

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A container with a centred caption and up to two one-pixel bevels; the
// bevels narrow the area its aligned controls share.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel bevel);

private:
    void ApplyBevels();
    std::string FCaption;
    TPanelBevel FBevelOuter = bvRaised;
    TPanelBevel FBevelInner = bvNone;
};

// A bar that the user drags to resize the aligned control next to it: for
// alLeft the one on its left, for alBottom the one below it (alTop, alRight
// likewise). The neighbour keeps at least MinSize pixels.
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent* AOwner);  // alLeft, 3 pixels wide

    int MinSize() const { return FMinSize; }
    void SetMinSize(int pixels) { FMinSize = pixels; }

    // The control the splitter resizes now; nullptr when none touches it.
    TControl* ResizedControl() const;
    // Moves the splitter by delta pixels, as a drag does (towards the right or down is positive).
    void MoveBy(int delta);

    TNotifyEvent OnMoved;

private:
    int FMinSize = 30;
};

}  // namespace vcl
