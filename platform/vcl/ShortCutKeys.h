// A menu shortcut as the key sequences Qt matches.
#pragma once

#include <QKeySequence>
#include <QList>

#include "platform/vcl/Menus.h"

namespace vcl {

// Enter gives two sequences, for Return and for the keypad's Enter.
QList<QKeySequence> KeySequences(TShortCut shortCut);

}  // namespace vcl
