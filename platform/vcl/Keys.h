// Virtual-key codes and modifier sets as the program reads them, and their
// translation from Qt's key events.
#pragma once

#include <cstdint>

namespace vcl {

// Modifier keys held with a key or mouse event.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// Virtual-key codes; letters and digits are their upper-case character codes.
constexpr uint16_t VK_BACK = 8;
constexpr uint16_t VK_TAB = 9;
constexpr uint16_t VK_RETURN = 13;
constexpr uint16_t VK_SHIFT = 16;
constexpr uint16_t VK_CONTROL = 17;
constexpr uint16_t VK_MENU = 18;  // Alt
constexpr uint16_t VK_ESCAPE = 27;
constexpr uint16_t VK_SPACE = 32;
constexpr uint16_t VK_PRIOR = 33;
constexpr uint16_t VK_NEXT = 34;
constexpr uint16_t VK_END = 35;
constexpr uint16_t VK_HOME = 36;
constexpr uint16_t VK_LEFT = 37;
constexpr uint16_t VK_UP = 38;
constexpr uint16_t VK_RIGHT = 39;
constexpr uint16_t VK_DOWN = 40;
constexpr uint16_t VK_INSERT = 45;
constexpr uint16_t VK_DELETE = 46;
constexpr uint16_t VK_F1 = 0x70;  // VK_F1 + n - 1 is F<n>, up to F12
constexpr uint16_t VK_F3 = 0x72;
constexpr uint16_t VK_F12 = 0x7B;

// A Qt key (Qt::Key) as a virtual-key code; 0 for keys that have none.
// Return and the keypad's Enter both give VK_RETURN.
uint16_t KeyFromQt(int qtKey);
// A virtual-key code as a Qt key; 0 when there is none.
int QtKeyFromKey(uint16_t key);
// Qt::KeyboardModifiers as a TShiftState.
TShiftState ShiftFromQt(int qtModifiers);

}  // namespace vcl
