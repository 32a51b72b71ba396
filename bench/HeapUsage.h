// Bytes the process holds in malloc's heap, to tell what a stretch of work kept.
#pragma once

#include <cstddef>

namespace bench {

size_t HeapBytesInUse();

}  // namespace bench
