// Memory for the small value objects (texts, numbers, arrays, dictionaries) from free lists
// by size class. A large reply makes thousands of them on the network thread and the main
// thread releases them all at once; the lists make both cheap without the allocator's
// general bookkeeping.
//
// Each thread keeps its own short lists and trades whole batches with one shared depot under
// a lock, so a block freed on the main thread can serve the network thread's next reply. What
// is held stays bounded: a thread keeps at most two batches per class, the depot a fixed
// number of bytes for all classes together, and everything past that goes back to the
// system, as do a thread's lists when it ends. Sizes past the largest class go to the system
// directly. Under AddressSanitizer every block goes to the system, so that a use after free
// is caught.
#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCKS_PASS_THROUGH 1
#endif
#endif

namespace engine::blocks {

// A class's blocks are a multiple of 16 bytes less 8 (24, 40, ... 136): the sizes that the
// system allocator serves with its 8-byte header and no rounding, so that a block taken from
// it costs no more than the object asked for.
inline constexpr std::size_t grain = 16;
inline constexpr std::size_t smallest = 24;
inline constexpr std::size_t classes = 8;  // up to 136 bytes
inline constexpr unsigned batch = 64;

struct Block {
    Block* next;
    Block* nextBatch;  // in the depot, on a batch's first block
};
enum class State : unsigned char { Fresh, Live, Gone };

// The calling thread's lists. Constantly initialised and trivially destroyed, so that
// reaching them needs no initialisation check; an owner made at the thread's first slow
// take or give returns the blocks when the thread ends.
struct Lists {
    Block* head[classes];
    unsigned count[classes];
    State state;
};
extern constinit thread_local Lists lists;

constexpr std::size_t classOf(std::size_t size) {
    return size <= smallest ? 0 : (size - smallest + grain - 1) / grain;
}
constexpr std::size_t bytesOf(std::size_t sizeClass) {
    return smallest + sizeClass * grain;
}

// Everything past the fast paths below: an empty or full list, a thread's first use, a
// size past the classes.
void* takeSlow(std::size_t size);
void giveSlow(void* block, std::size_t size) noexcept;

// Inline, so that a class's fixed size picks its list at compile time.
inline void* take(std::size_t size) {
#ifndef ENGINE_BLOCKS_PASS_THROUGH
    const std::size_t sizeClass = classOf(size);
    if (sizeClass < classes) {
        if (Block* block = lists.head[sizeClass]) {
            lists.head[sizeClass] = block->next;
            --lists.count[sizeClass];
            return block;
        }
    }
#endif
    return takeSlow(size);
}

inline void give(void* memory, std::size_t size) noexcept {
#ifndef ENGINE_BLOCKS_PASS_THROUGH
    const std::size_t sizeClass = classOf(size);
    if (sizeClass < classes && lists.state == State::Live &&
        lists.count[sizeClass] + 1 < 2 * batch) {
        auto* block = static_cast<Block*>(memory);
        block->next = lists.head[sizeClass];
        lists.head[sizeClass] = block;
        ++lists.count[sizeClass];
        return;
    }
#endif
    giveSlow(memory, size);
}

// Blocks held in lists (the calling thread's and the depot's), for tests of the bounds.
std::size_t heldByThisThread();
std::size_t heldInDepot();
// The most the depot holds of a size, when it holds no other.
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
