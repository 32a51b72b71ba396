// Alignment of controls in their parent, splitters, and owner against parent.
#include <gtest/gtest.h>

#include <QRect>
#include <QTest>
#include <QWidget>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

namespace {

// Positions are relative to the parent, so List stands at 0 in its panel, not in the form.
QRect Bounds(const TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }

// Owner and parent are given apart because they may differ: Top is owned by the form but lies in
// Left.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, TAlign align) {
    auto* control = new T(owner);
    control->SetParent(parent);
    control->SetAlign(align);
    return control;
}

// The main window's design: list panel, splitter, page panel.
struct MainLayout : ::testing::Test {
    TForm Form{nullptr};
    TPanel* Left = nullptr;
    TSplitter* Splitter = nullptr;
    TPanel* Right = nullptr;
    TPanel* Top = nullptr;
    TListBox* List = nullptr;

    void SetUp() override {
        Form.SetBounds(0, 0, 400, 300);
        Left = Make<TPanel>(&Form, &Form, alLeft);
        Left->SetBevelOuter(bvNone);
        Left->SetWidth(150);
        Splitter = Make<TSplitter>(&Form, &Form, alLeft);
        // Left and the splitter are both left-aligned. A left edge of 150 places the splitter
        // behind the panel, which is 150 wide.
        Splitter->SetLeft(150);
        Right = Make<TPanel>(&Form, &Form, alClient);
        Right->SetBevelOuter(bvLowered);
        Top = Make<TPanel>(&Form, Left, alTop);
        Top->SetHeight(32);
        List = Make<TListBox>(&Form, Left, alClient);
    }
};

TEST_F(MainLayout, AlignedControlsShareTheClientArea) {
    // Of the 400 pixels, the panel takes 150 and the splitter 3, so 247 are left for Right. Below
    // Top's 32 pixels, List gets 300 - 32 = 268.
    EXPECT_EQ(Bounds(Left), QRect(0, 0, 150, 300));
    EXPECT_EQ(Bounds(Splitter), QRect(150, 0, 3, 300));
    EXPECT_EQ(Bounds(Right), QRect(153, 0, 247, 300));
    EXPECT_EQ(Bounds(Top), QRect(0, 0, 150, 32));
    EXPECT_EQ(Bounds(List), QRect(0, 32, 150, 268));

    // Only the client-aligned controls take up the change: Right becomes 500 - 153 = 347 wide and
    // List 200 - 32 = 168 high.
    Form.SetBounds(0, 0, 500, 200);
    EXPECT_EQ(Bounds(Right), QRect(153, 0, 347, 200));
    EXPECT_EQ(Bounds(List), QRect(0, 32, 150, 168));
}

TEST_F(MainLayout, BevelsNarrowTheAreaOfTheAlignedChildren) {
    auto* inner = Make<TPanel>(&Form, Right, alClient);
    // Right is 247 by 300, and each bevel takes one pixel on every side: one leaves 245 by 298,
    // two leave 243 by 296.
    EXPECT_EQ(Bounds(inner), QRect(1, 1, 245, 298));
    Right->SetBevelInner(bvLowered);
    EXPECT_EQ(Bounds(inner), QRect(2, 2, 243, 296));
    Right->SetBevelOuter(bvNone);
    Right->SetBevelInner(bvNone);
    EXPECT_EQ(Bounds(inner), QRect(0, 0, 247, 300));
}

TEST_F(MainLayout, TheSplitterResizesItsNeighbourWithinLimits) {
    EXPECT_EQ(Splitter->ResizedControl(), Left);
    Splitter->MoveBy(20);
    EXPECT_EQ(Left->Width(), 170);
    EXPECT_EQ(Right->Left(), 173);
    // A move that goes too far is cut short, not refused: to the left the panel stops at MinSize,
    // to the right the client area does.
    Splitter->MoveBy(-1000);
    EXPECT_EQ(Left->Width(), Splitter->MinSize());
    Splitter->MoveBy(1000);
    EXPECT_EQ(Right->Width(), Splitter->MinSize());
}

TEST_F(MainLayout, DraggingTheSplitterWithTheMouseResizes) {
    Form.Show();
    // The mouse events below go to a real widget, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.Widget()));
    int before = Left->Width();
    QWidget* bar = Splitter->Widget();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(1, 50));
    // The distance from the press counts, not the place on the bar: 26 - 1 = 25 pixels.
    QTest::mouseMove(bar, QPoint(26, 50));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(26, 50));
    EXPECT_EQ(Left->Width(), before + 25);
}

// The memo and its splitter are bottom-aligned and shown in turn: the memo
// goes to the bottom edge, the splitter stands between it and the grid.
TEST(BottomAlignment, ShowingTheMemoThenItsSplitterStacksThemFromTheEdge) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 400);
    auto* grid = Make<TPanel>(&form, &form, alClient);
    auto* splitter = Make<TSplitter>(&form, &form, alBottom);
    splitter->SetHeight(3);
    splitter->SetVisible(false);
    auto* memo = Make<TPanel>(&form, &form, alBottom);
    memo->SetHeight(111);
    memo->SetVisible(false);
    // Hidden controls take no room, so the grid has the full height although two bottom-aligned
    // controls exist.
    EXPECT_EQ(Bounds(grid), QRect(0, 0, 300, 400));

    // The second round shows that hiding leaves nothing behind that would change the stacking
    // order.
    for (int round = 0; round < 2; ++round) {
        memo->SetVisible(true);
        splitter->SetVisible(true);
        // The memo was created after the splitter but shown first, so it gets the edge: 400 - 111
        // = 289. The splitter stands above it at 289 - 3 = 286, which is also the height left for
        // the grid.
        EXPECT_EQ(Bounds(memo), QRect(0, 289, 300, 111));
        EXPECT_EQ(Bounds(splitter), QRect(0, 286, 300, 3));
        EXPECT_EQ(Bounds(grid), QRect(0, 0, 300, 286));
        EXPECT_EQ(splitter->ResizedControl(), memo);
        splitter->SetVisible(false);
        memo->SetVisible(false);
        EXPECT_EQ(Bounds(grid), QRect(0, 0, 300, 400));
    }
}

TEST(OwnerAndParent, AControlThatLeftItsParentOutlivesIt) {
    TForm form(nullptr);
    auto* sheet = new TPanel(&form);
    sheet->SetParent(&form);
    auto* page = new TPanel(&form);
    page->SetName("Page");
    page->SetParent(sheet);
    // From here on only the form, as its owner, holds the page, so deleting the sheet does not
    // free it.
    page->SetParent(nullptr);
    delete sheet;
    // An assertion, because the checks after it use the pointer and must not run if the page was
    // freed.
    ASSERT_EQ(form.FindComponent("Page"), page);
    EXPECT_EQ(page->Parent(), nullptr);
    // In Qt a widget without a parent is a window of its own, so the page has to stay hidden until
    // it gets a new parent.
    EXPECT_FALSE(page->Widget()->isVisible());
    page->SetParent(&form);
    EXPECT_EQ(form.ControlCount(), 1);
}

TEST(OwnerAndParent, AParentFreesTheControlsItStillHolds) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* child = new TEdit(&form);
    child->SetName("Child");
    child->SetParent(panel);
    delete panel;
    // The child is looked up by name because its pointer dangles after the delete. The form owned
    // it, yet it went with its parent, and the form no longer lists it.
    EXPECT_EQ(form.FindComponent("Child"), nullptr);
    EXPECT_EQ(form.ControlCount(), 0);
}

}  // namespace
