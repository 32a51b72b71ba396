// A status vector of the client library and the errors made from it.
#pragma once

#include <ibase.h>

#include <string>

#include "platform/ibx/FbClient.h"

namespace ibx {

class FbStatus {
public:
    explicit FbStatus(const FbClient& client) : FClient(client) {}

    ISC_STATUS* Vector() { return FVector; }
    bool Failed() const { return FVector[0] == 1 && FVector[1] != 0; }
    // True when any error code of the vector is `code`.
    bool Has(ISC_STATUS code) const;
    // The library's text of every line of the vector, joined by line breaks.
    std::string Text() const;

    // Raises EIBInterBaseError with the library's text when the call failed.
    void Check() const;
    [[noreturn]] void Raise() const;
    // As Check, with `prefix` put before the library's text.
    void Check(const std::string& prefix) const;

private:
    const FbClient& FClient;
    ISC_STATUS_ARRAY FVector = {};
};

}  // namespace ibx
