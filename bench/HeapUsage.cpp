#include "bench/HeapUsage.h"

#include <malloc.h>

namespace bench {

// Small blocks (uordblks) and mmap-ed large ones (hblkhd) alike.
size_t HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace bench
