// Sets a flag for as long as a step runs (a close, a rebuild or a set-up in
// progress), so that a call back into the same object can tell.
#pragma once

namespace rtl {

class FlagScope {
public:
    explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

}  // namespace rtl
