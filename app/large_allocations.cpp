#include "app/large_allocations.h"

#include <cstdlib>  // which, under glibc, defines __GLIBC__
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillomar {

void KeepLargeAllocationsApart() {
#ifdef __GLIBC__
  // glibc's starting threshold (bytes); setting it at all stops it moving.
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace quillomar
