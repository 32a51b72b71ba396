/*
 * Translates a list of option names into a transaction parameter block: a version byte, then one
 * byte for each non-empty line, in list order.
 */
#include "platform/ibx/TransactionParams.h"

#include <ibase.h>

#include <utility>

#include "platform/ibx/IBDatabase.h"

namespace ibx {
namespace {

constexpr std::pair<const char*, char> kItems[] = {
    {"consistency", isc_tpb_consistency}, {"concurrency", isc_tpb_concurrency},
    {"read_committed", isc_tpb_read_committed}, {"rec_version", isc_tpb_rec_version},
    {"no_rec_version", isc_tpb_no_rec_version}, {"wait", isc_tpb_wait},
    {"nowait", isc_tpb_nowait}, {"read", isc_tpb_read}, {"write", isc_tpb_write},
};

char ItemOf(const std::string& name) {
    // Both spellings match in either case, so "nowait" and "ISC_TPB_NOWAIT" give the same item.
    for (const auto& [text, item] : kItems)
        if (rtl::AnsiSameText(name, text) || rtl::AnsiSameText(name, std::string("isc_tpb_") + text))
            return item;
    throw EIBClientError("TPB Constant (" + name + ") is unknown");
}

}  // namespace

std::string BuildTpb(const rtl::TStringList& params) {
    if (params.Count() == 0) return std::string();
    // The block must begin with its version. A list of nothing but empty lines yields this byte
    // alone.
    std::string tpb(1, static_cast<char>(isc_tpb_version3));
    for (int i = 0; i < params.Count(); ++i)
        if (!params.Strings(i).empty()) tpb += ItemOf(params.Strings(i));
    return tpb;
}

}  // namespace ibx
