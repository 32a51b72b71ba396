// The connection parameters of the command line's "p:" switch.
#pragma once

#include <string>

#include "platform/rtl/Classes.h"

// Writes each name=value item of the ";"-separated Text into Params: a line of
// that name (any case) is replaced, a new name appended, an empty value deletes
// the line. Items that are empty or hold no "=" are ignored; blanks at the ends
// of an item are dropped, those around its "=" stay part of name and value.
void ApplyConnectionParams(const std::string& Text, rtl::TStringList& Params);
