// The connection's parameter list as the client library's parameter block.
#pragma once

#include <string>

#include "platform/rtl/Classes.h"

namespace ibx {

// user_name, password, lc_ctype and sql_role_name go into the block, each
// only when its value is not empty; other names are not the library's.
std::string BuildDpb(const rtl::TStringList& params, int sqlDialect);

// The character set the connection's text is in: lc_ctype, NONE when absent.
std::string ConnectionCharacterSet(const rtl::TStringList& params);

}  // namespace ibx
