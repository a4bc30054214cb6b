#include "engine/core/SmallBlocks.h"

#include <mutex>
#include <new>
#include <utility>

namespace engine::blocks {

constinit thread_local Lists lists{};

namespace {

// For all classes together: enough for a long list's reply (fifty players' texts) to be
// built again from the blocks of the last; a larger depot only keeps memory from the rest of
// the program, the more so while it starts and a burst of one size passes through.
constexpr std::size_t depotBytes = 160 * 1024;

std::size_t batchBytes(std::size_t sizeClass) {
    return bytesOf(sizeClass) * batch;
}
std::size_t batchLimit(std::size_t sizeClass) {
    return depotBytes / batchBytes(sizeClass);
}

void freeChain(Block* block) {
    while (block) ::operator delete(std::exchange(block, block->next));
}

// Shared by every thread; never destroyed, since threads may give blocks back while the
// process ends.
struct Depot {
    std::mutex lock;
    Block* batches[classes] = {};
    std::size_t count[classes] = {};
    std::size_t bytes = 0;

    Block* takeBatch(std::size_t sizeClass) {
        const std::lock_guard hold(lock);
        Block* first = batches[sizeClass];
        if (first) {
            batches[sizeClass] = first->nextBatch;
            --count[sizeClass];
            bytes -= batchBytes(sizeClass);
        }
        return first;
    }
    bool keepBatch(std::size_t sizeClass, Block* first) {
        const std::lock_guard hold(lock);
        if (bytes + batchBytes(sizeClass) > depotBytes) return false;
        first->nextBatch = std::exchange(batches[sizeClass], first);
        ++count[sizeClass];
        bytes += batchBytes(sizeClass);
        return true;
    }
};

Depot& depot() {
    static Depot* const shared = new Depot();
    return *shared;
}

// Splits off a batch from the top of a list and hands it to the depot, or to the system.
[[maybe_unused]] void spill(std::size_t sizeClass) {
    Block* first = lists.head[sizeClass];
    Block* last = first;
    for (unsigned i = 1; i < batch; ++i) last = last->next;
    lists.head[sizeClass] = std::exchange(last->next, nullptr);
    lists.count[sizeClass] -= batch;
    if (!depot().keepBatch(sizeClass, first)) freeChain(first);
}

struct ListsOwner {
    ~ListsOwner() {
        lists.state = State::Gone;
        for (Block*& chain : lists.head) freeChain(std::exchange(chain, nullptr));
        for (unsigned& count : lists.count) count = 0;
    }
};

// Whether this thread may keep lists: from its first use until it ends.
[[maybe_unused]] bool listsLive() {
    if (lists.state == State::Fresh) {
        thread_local ListsOwner owner;
        (void)owner;
        lists.state = State::Live;
    }
    return lists.state == State::Live;
}

}  // namespace

void* takeSlow(std::size_t size) {
    const std::size_t sizeClass = classOf(size);
#ifndef ENGINE_BLOCKS_PASS_THROUGH
    if (sizeClass < classes) {
        Block* block = lists.head[sizeClass];
        if (!block && listsLive() && (block = depot().takeBatch(sizeClass)))
            lists.count[sizeClass] = batch;
        if (block) {
            lists.head[sizeClass] = block->next;
            --lists.count[sizeClass];
            return block;
        }
    }
#endif
    return ::operator new(sizeClass < classes ? bytesOf(sizeClass) : size);
}

void giveSlow(void* memory, std::size_t size) noexcept {
#ifndef ENGINE_BLOCKS_PASS_THROUGH
    const std::size_t sizeClass = classOf(size);
    if (sizeClass < classes && listsLive()) {
        auto* block = static_cast<Block*>(memory);
        block->next = std::exchange(lists.head[sizeClass], block);
        if (++lists.count[sizeClass] >= 2 * batch) spill(sizeClass);
        return;
    }
#else
    (void)size;
#endif
    ::operator delete(memory);
}

std::size_t heldByThisThread() {
    std::size_t total = 0;
    for (unsigned count : lists.count) total += count;
    return total;
}

std::size_t heldInDepot() {
    Depot& shared = depot();
    const std::lock_guard hold(shared.lock);
    std::size_t total = 0;
    for (std::size_t count : shared.count) total += count * batch;
    return total;
}

std::size_t depotLimit(std::size_t size) {
    return batchLimit(classOf(size)) * batch;
}

}  // namespace engine::blocks
