// Accelerator letters of menu captions.
#pragma once

#include <string>
#include <vector>

namespace vcl {

// Gives every caption without an accelerator one: the first letter or digit
// not taken by another caption of the same list, marked with "&". Separators
// ("-") and captions that already have one are kept.
void InsertHotkeys(std::vector<std::string>& captions);

}  // namespace vcl
