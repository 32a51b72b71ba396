#include "platform/ibx/FbStatus.h"

#include "platform/ibx/IBDatabase.h"

namespace ibx {
namespace {

// Each argument of a status vector is a tag followed by one value, except a
// counted string, whose tag carries a length and a pointer.
int ArgumentWidth(ISC_STATUS tag) { return tag == isc_arg_cstring ? 3 : 2; }

}  // namespace

bool FbStatus::Has(ISC_STATUS code) const {
    for (int i = 0; FVector[i] != isc_arg_end && i < ISC_STATUS_LENGTH - 1;
         i += ArgumentWidth(FVector[i])) {
        if (FVector[i] == isc_arg_gds && FVector[i + 1] == code) return true;
    }
    return false;
}

std::string FbStatus::Text() const {
    std::string text;
    char line[1024];
    const ISC_STATUS* cursor = FVector;
    while (FClient.fb_interpret(line, sizeof line, &cursor) > 0) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

void FbStatus::Raise() const {
    throw EIBInterBaseError(Text(), FClient.isc_sqlcode(FVector), FVector[1]);
}

void FbStatus::Check() const {
    if (Failed()) Raise();
}

void FbStatus::Check(const std::string& prefix) const {
    if (Failed()) throw EIBInterBaseError(prefix + Text(), FClient.isc_sqlcode(FVector), FVector[1]);
}

}  // namespace ibx
