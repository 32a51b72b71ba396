// Sets a flag for as long as a step runs (a close or a transaction end in
// progress), so that a call back into the same object can tell.
#pragma once

namespace ibx {

class FlagScope {
public:
    explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

}  // namespace ibx
