#include "device/sdl/memory_habits.h"

#include <cstdlib>  // names the C library, so the test below can see which one it is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fc::device {

void return_large_blocks_at_once() {
#if defined(__GLIBC__)
    // The C library raises its mapping threshold to the largest block freed so far, after which
    // every later picture's pixels land in heaps that seldom shrink; a fixed threshold keeps
    // large blocks mapped on their own and unmapped when freed. Free memory at a heap's top
    // goes back past a small margin.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024);
#endif
}

}  // namespace fc::device
