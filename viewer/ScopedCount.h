// A re-entry counter of the page raised for the length of one run of a
// routine and lowered on every way out of it.
#pragma once

#include <cstdint>

class TScopedCount {
public:
    explicit TScopedCount(uint8_t& count) : FCount(count) { ++FCount; }
    ~TScopedCount() { --FCount; }
    TScopedCount(const TScopedCount&) = delete;
    TScopedCount& operator=(const TScopedCount&) = delete;

private:
    uint8_t& FCount;
};
