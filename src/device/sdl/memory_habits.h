#pragma once
// How the process hands memory back: pictures come and go in large blocks of pixels, made on
// worker threads and let go on the frame loop's, and each freed block should leave the
// process's footprint at once instead of staying reserved for a block of the same size.
namespace fc::device {

// Call once at start, before any thread is made.
void return_large_blocks_at_once();

}  // namespace fc::device
