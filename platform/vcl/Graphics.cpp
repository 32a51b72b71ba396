/*
 * Resolves the library's colours and fonts to Qt values at the moment they are asked for. The font
 * setters store the new value before they run OnChange, so a handler that calls ToQFont already
 * gets the changed font.
 */
#include "platform/vcl/Graphics.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <cstdlib>

#include "platform/vcl/QtText.h"

namespace vcl {

QColor ColorToQColor(TColor color, const QPalette& palette) {
    switch (color) {
        case clWindowText: return palette.color(QPalette::WindowText);
        case clBtnFace: return palette.color(QPalette::Button);
        case clWindow: return palette.color(QPalette::Base);
        default: break;
    }
    // Red sits in the low byte: clMaroon, 0x000080, gives QColor(128, 0, 0).
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QColor ColorToQColor(TColor color) { return ColorToQColor(color, QApplication::palette()); }

void TFont::SetColor(TColor color) {
    FColor = color;
    Changed();
}

void TFont::SetHeight(int height) {
    FHeight = height;
    Changed();
}

void TFont::SetName(const std::string& name) {
    FName = name;
    Changed();
}

QFont TFont::ToQFont() const {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (FName != "MS Sans Serif") font.setFamily(ToQString(FName));
    // The default -11 and a height of 11 both give 11 pixels; at 0 the system font keeps its own
    // size.
    if (FHeight != 0) font.setPixelSize(std::abs(FHeight));
    return font;
}

void TFont::Changed() {
    if (OnChange) OnChange();
}

}  // namespace vcl
