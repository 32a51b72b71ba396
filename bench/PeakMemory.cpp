#include "bench/PeakMemory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
double StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) * 1024;  // "  1620 kB"
    throw std::runtime_error("no " + key + " in /proc/self/status");
}

// Writing 5 to clear_refs sets the peak mark (VmHWM) to the present resident size.
void ResetPeakMark() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    if (!clear) throw std::runtime_error("cannot reset the peak resident size through /proc/self/clear_refs");
}

}  // namespace

PeakMemory::PeakMemory() {
    malloc_trim(0);
    ResetPeakMark();
    FStartBytes = StatusBytes("VmRSS:");
}

double PeakMemory::GrowthBytes() const { return StatusBytes("VmHWM:") - FStartBytes; }

}  // namespace bench
