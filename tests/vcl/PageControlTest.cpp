// Tab sheets: attaching, the front tab after a sheet is freed, frames in sheets.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <vector>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

namespace {

// Builds a form with a page control and a given number of sheets, then checks that the VCL side
// and the Qt tab widget beneath it agree as sheets are attached, given new captions, brought to
// the front and freed. The form owns the sheets and the frame, while the parent link decides where
// they are shown, so a test can delete a sheet and a frame can outlive the sheet it was in.
struct Tabs {
    TForm Form{nullptr};
    TPageControl* Pages = new TPageControl(&Form);
    std::vector<TTabSheet*> Sheets;

    explicit Tabs(int count) {
        Pages->SetParent(&Form);
        for (int i = 0; i < count; ++i) {
            auto* sheet = new TTabSheet(&Form);
            sheet->SetCaption("T" + std::to_string(i));
            sheet->SetPageControl(Pages);
            Sheets.push_back(sheet);
        }
    }
};

TEST(PageControl, AttachedSheetsBecomeTheLastTabsAndTheFirstIsInFront) {
    Tabs tabs(3);
    ASSERT_EQ(tabs.Pages->PageCount(), 3);
    auto* qtTabs = static_cast<QTabWidget*>(tabs.Pages->Widget());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs.Pages->Pages(i), tabs.Sheets[i]);
        EXPECT_EQ(tabs.Sheets[i]->PageIndex(), i);
        EXPECT_EQ(qtTabs->tabText(i), QString::fromStdString("T" + std::to_string(i)));
    }
    // Attaching the later sheets did not move the front tab.
    EXPECT_EQ(tabs.Pages->ActivePage(), tabs.Sheets[0]);
    tabs.Sheets[2]->SetCaption("CUSTOMER");
    EXPECT_EQ(qtTabs->tabText(2), "CUSTOMER");
    tabs.Pages->SetActivePage(tabs.Sheets[2]);
    EXPECT_EQ(tabs.Pages->ActivePageIndex(), 2);
}

struct FreeCase {
    // Count sheets are made, the one at Active is put in front, then the one at Freed is deleted.
    int Count, Active, Freed;
    int Expected;  // index among the sheets before the free; -1: no front tab
};

class FreeingASheet : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeingASheet, BringsTheRightNeighbourOrTheFirstToTheFront) {
    const FreeCase c = GetParam();
    Tabs tabs(c.Count);
    tabs.Pages->SetActivePage(tabs.Sheets[c.Active]);
    // Held as a pointer, since page positions shift after the delete: with three sheets and the
    // first freed, sheet 1 ends up at position 0.
    TTabSheet* expected = c.Expected < 0 ? nullptr : tabs.Sheets[c.Expected];
    delete tabs.Sheets[c.Freed];
    EXPECT_EQ(tabs.Pages->PageCount(), c.Count - 1);
    EXPECT_EQ(tabs.Pages->ActivePage(), expected);
    EXPECT_EQ(static_cast<QTabWidget*>(tabs.Pages->Widget())->count(), c.Count - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeingASheet,
                         ::testing::Values(FreeCase{3, 0, 0, 1},   // front, first
                                           FreeCase{3, 1, 1, 2},   // front, middle
                                           FreeCase{3, 2, 2, 0},   // front, last: the first
                                           FreeCase{3, 0, 2, 0},   // not in front
                                           FreeCase{3, 2, 0, 2},   // not in front, before it
                                           FreeCase{1, 0, 0, -1}));  // the only one

TEST(PageControl, AFrameFillsItsSheetAndSurvivesItWhenTakenOut) {
    Tabs tabs(1);
    tabs.Pages->SetAlign(alClient);
    tabs.Form.SetBounds(0, 0, 400, 300);
    auto* frame = new TFrame(&tabs.Form);
    frame->SetName("Frame1");
    frame->SetParent(tabs.Sheets[0]);
    frame->SetAlign(alClient);
    tabs.Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tabs.Form.Widget()));
    // The form is 400 wide, so over 300 shows that alignment has stretched the frame.
    EXPECT_GT(frame->Width(), 300);
    EXPECT_EQ(frame->Width(), tabs.Sheets[0]->Width());
    EXPECT_EQ(frame->Height(), tabs.Sheets[0]->Height());

    // Without a parent the frame is no longer inside the sheet, so deleting the sheet leaves it
    // alone.
    frame->SetParent(nullptr);
    delete tabs.Sheets[0];
    EXPECT_EQ(tabs.Pages->PageCount(), 0);
    EXPECT_EQ(tabs.Pages->ActivePage(), nullptr);
    // Found through the form, its owner, which it keeps without a parent.
    EXPECT_EQ(tabs.Form.FindComponent("Frame1"), frame);
}

}  // namespace
