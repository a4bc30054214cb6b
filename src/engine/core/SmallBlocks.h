// Memory for the small value objects (texts, numbers, arrays, dictionaries) from free lists
// by size class. A large reply makes thousands of them on the network thread and the main
// thread releases them all at once; the lists make both cheap without the allocator's
// general bookkeeping.
//
// Each thread keeps its own short lists and trades whole batches with one shared depot under
// a lock, so a block freed on the main thread can serve the network thread's next reply. What
// is held stays bounded: a thread keeps at most two batches per class, the depot a fixed
// number of bytes per class, and everything past that goes back to the system, as do a
// thread's lists when it ends. Sizes past the largest class go to the system directly.
// Under AddressSanitizer every block goes to the system, so that a use after free is caught.
#pragma once

#include <cstddef>

namespace engine::blocks {

void* take(std::size_t size);
void give(void* block, std::size_t size) noexcept;

// Blocks held in lists (the calling thread's and the depot's), for tests of the bounds.
std::size_t heldByThisThread();
std::size_t heldInDepot();
// The most the depot holds of a size.
std::size_t depotLimit(std::size_t size);

}  // namespace engine::blocks

namespace engine {

// A base that routes a value class's allocation through the lists (an empty base: it adds
// no size).
struct SmallBlockAllocated {
    static void* operator new(std::size_t size) { return blocks::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        blocks::give(block, size);
    }
};

}  // namespace engine
