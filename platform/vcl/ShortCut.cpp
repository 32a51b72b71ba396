/*
 * Packs a key and its modifiers into one TShortCut, and unpacks it into the sequences Qt matches.
 */
#include "platform/vcl/Menus.h"
#include "platform/vcl/ShortCutKeys.h"

namespace vcl {

TShortCut ShortCut(int key, TShiftState shift) {
    // Qt's special keys start at Key_Escape and need translating; smaller values are taken as key
    // codes already.
    uint16_t vk = key >= Qt::Key_Escape ? KeyFromQt(key) : static_cast<uint16_t>(key);
    // The key must fit the low byte, which KeySequences masks out again; 0 means no shortcut.
    if (vk == 0 || vk > 0xFF) return 0;
    TShortCut result = vk;
    if (shift & ssShift) result |= scShift;
    if (shift & ssCtrl) result |= scCtrl;
    if (shift & ssAlt) result |= scAlt;
    return result;
}

QList<QKeySequence> KeySequences(TShortCut shortCut) {
    int key = QtKeyFromKey(shortCut & 0xFF);
    if (key == 0) return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt) modifiers |= Qt::AltModifier;
    QList<QKeySequence> sequences{QKeySequence(QKeyCombination(modifiers, Qt::Key(key)))};
    if (key == Qt::Key_Return)
        sequences.append(QKeySequence(QKeyCombination(modifiers, Qt::Key_Enter)));
    return sequences;
}

}  // namespace vcl
