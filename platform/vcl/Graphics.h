// Colours and fonts as the component library gives them, and their Qt forms.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QColor;
class QFont;
class QPalette;

namespace vcl {

// Colours as the component library writes them (0x00BBGGRR; system colours
// have the top bit set).
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clBtnFace = 0x8000000F;

// A system colour is read from the palette (clWindowText: text, clBtnFace:
// button, clWindow: base); others are plain RGB.
QColor ColorToQColor(TColor color, const QPalette& palette);
QColor ColorToQColor(TColor color);  // with the application's palette

// The design font "MS Sans Serif" is the system's default GUI font. Height is
// in pixels; a negative height is the height of the characters, as designed.
class TFont {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);

    QFont ToQFont() const;

    // Called after every change (a control applies the font through it).
    std::function<void()> OnChange;

private:
    void Changed();
    TColor FColor = clWindowText;
    int FHeight = -11;
    std::string FName = "MS Sans Serif";
};

}  // namespace vcl
