// Colours and fonts in their Qt forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>

#include "platform/vcl/Graphics.h"

using namespace vcl;

namespace {

// Turns VCL colour numbers and a TFont into their Qt forms and compares the results, with system
// colours looked up in a palette handed in.
TEST(Graphics, ColoursAreBgrAndSystemColoursComeFromThePalette) {
    EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ColorToQColor(clBlue), QColor(0, 0, 255));
    // The low byte is red: 0x99 red, 0x66 green and 0x33 blue.
    EXPECT_EQ(ColorToQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    EXPECT_EQ(ColorToQColor(clWindowText, palette), QColor(1, 2, 3));
    EXPECT_EQ(ColorToQColor(clBtnFace, palette), QColor(4, 5, 6));
}

TEST(Graphics, TheDesignFontIsTheSystemFontInPixels) {
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    QFont qt = font.ToQFont();
    EXPECT_EQ(qt.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(qt.pixelSize(), 11);
    // One change for the name and one for the height; making the Qt font adds none.
    EXPECT_EQ(changes, 2);
}

}  // namespace
