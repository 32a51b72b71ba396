// Resident memory a stretch of work adds at its peak. The heap's free pages
// go back to the system first and the kernel's peak mark is reset, so that
// memory freed by an earlier pass is neither counted nor silently reused.
#pragma once

namespace bench {

class PeakMemory {
public:
    PeakMemory();  // starts the stretch
    // The peak resident size since the start, less the resident size at the start.
    double GrowthBytes() const;

private:
    double FStartBytes;
};

}  // namespace bench
