/*
 * Packs connection parameters into one byte string: a version byte, then items of tag, length and
 * value, the dialect last.
 */
#include "platform/ibx/DatabaseParams.h"

#include <ibase.h>

namespace ibx {
namespace {

void AddText(std::string& dpb, char tag, const std::string& value) {
    if (value.empty()) return;
    dpb += tag;
    // The length has one byte, so a longer value is cut to 255 bytes, the same limit as the append
    // below; a mismatch would shift the items after it.
    dpb += static_cast<char>(value.size() > 255 ? 255 : value.size());
    dpb.append(value, 0, 255);
}

}  // namespace

std::string BuildDpb(const rtl::TStringList& params, int sqlDialect) {
    std::string dpb(1, static_cast<char>(isc_dpb_version1));
    AddText(dpb, isc_dpb_user_name, params.Values("user_name"));
    AddText(dpb, isc_dpb_password, params.Values("password"));
    AddText(dpb, isc_dpb_lc_ctype, params.Values("lc_ctype"));
    AddText(dpb, isc_dpb_sql_role_name, params.Values("sql_role_name"));
    dpb += static_cast<char>(isc_dpb_sql_dialect);
    dpb += static_cast<char>(1);
    dpb += static_cast<char>(sqlDialect);
    return dpb;
}

std::string ConnectionCharacterSet(const rtl::TStringList& params) {
    std::string charset = params.Values("lc_ctype");
    return charset.empty() ? "NONE" : charset;
}

}  // namespace ibx
