/*
 * Translates Qt keys to virtual-key codes and back, and Qt modifiers to shift flags. Letters,
 * digits and F1 to F12 are worked out from their ranges; the other keys go through one table that
 * is searched in both directions. A key found in neither gives 0.
 */
#include "platform/vcl/Keys.h"

#include <Qt>

namespace vcl {

namespace {

// Where two Qt keys share a Key, the earlier row decides what QtKeyFromKey returns: 0xBB gives
// Qt::Key_Equal, not Qt::Key_Plus.
struct KeyPair {
    int Qt;
    uint16_t Key;
};

// Keys whose virtual-key code is not their character code.
constexpr KeyPair SpecialKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},        {Qt::Key_Alt, VK_MENU},             {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Equal, 0xBB},        {Qt::Key_Plus, 0xBB},          {Qt::Key_Comma, 0xBC},
    {Qt::Key_Minus, 0xBD},        {Qt::Key_Period, 0xBE},        {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_BracketLeft, 0xDB},   {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

}  // namespace

uint16_t KeyFromQt(int qtKey) {
    // Qt gives these keys the values of their upper-case ASCII characters, so the number passes
    // through unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<uint16_t>(qtKey);
    // Both ranges run without gaps: Qt::Key_F5 lies 4 past Qt::Key_F1 and gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
    for (const KeyPair& pair : SpecialKeys)
        if (pair.Qt == qtKey) return pair.Key;
    return 0;
}

int QtKeyFromKey(uint16_t key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
    if (key >= VK_F1 && key <= VK_F12) return Qt::Key_F1 + (key - VK_F1);
    for (const KeyPair& pair : SpecialKeys)
        if (pair.Key == key) return pair.Qt;  // the first pair is the main key (Return, not Enter)
    return 0;
}

// The flags have other values in Qt, so they are translated one by one; other modifiers, such as
// Meta or the keypad's, are dropped.
TShiftState ShiftFromQt(int qtModifiers) {
    TShiftState shift = 0;
    if (qtModifiers & Qt::ShiftModifier) shift |= ssShift;
    if (qtModifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (qtModifiers & Qt::AltModifier) shift |= ssAlt;
    return shift;
}

}  // namespace vcl
