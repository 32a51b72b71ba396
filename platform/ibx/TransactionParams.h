// A transaction's parameter list as the client library's parameter block.
#pragma once

#include <string>

#include "platform/rtl/Classes.h"

namespace ibx {

// Lines such as "read_committed", "rec_version", "nowait", "read"; each names
// one isc_tpb_ item. Empty list: empty block, the server's defaults.
// Raises EIBClientError for a name the library does not know.
std::string BuildTpb(const rtl::TStringList& params);

}  // namespace ibx
