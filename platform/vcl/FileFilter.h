// The component library's file filter ("Text|*.a; *.b|All|*.*") as Qt's
// name filters ("Text (*.a *.b)").
#pragma once

#include <QStringList>
#include <string>

namespace vcl {

// One name filter per description|patterns pair. File systems here tell
// letter case apart, so each pattern letter becomes a [xX] set: "*.GDB"
// matches a.gdb too. The dialog hides the patterns and shows the descriptions.
QStringList QtNameFilters(const std::string& filter);

}  // namespace vcl
