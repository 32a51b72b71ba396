// The page control and its tab sheets.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace vcl {

class TTabSheet;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

// Tabs of sheets. Whenever it has a tab, one of them is in front.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;  // frees its sheets

    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition position);
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int index) const { return FPages.at(index); }
    TTabSheet* ActivePage() const;  // nullptr when there is no tab
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;    // -1 when there is no tab

    TNotifyEvent OnChange;  // the user brought another tab to the front

protected:
    void InsertControlWidget(TControl* control) override;
    void RemoveControlWidget(TControl* control) override;

private:
    friend class TTabSheet;
    void CaptionChanged(TTabSheet* page);
    std::vector<TTabSheet*> FPages;
    TTabPosition FTabPosition = tpTop;
};

// One tab's sheet: the control a frame is parented into. Freeing it removes
// its tab; when it was in front, the tab to its right comes to the front, or
// the first one when it was the last.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);

    std::string Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* pageControl);  // attaches it as the last tab
    int PageIndex() const;  // -1 when attached to no page control

private:
    std::string FCaption;
};

}  // namespace vcl
