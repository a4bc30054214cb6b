#include "engine/core/SmallBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace {

using engine::Dictionary;
using engine::Ref;

Ref<Dictionary> reply(int round) {
    auto root = Dictionary::create();
    auto players = engine::Array::create();
    for (int p = 0; p < 40; ++p) {
        auto player = Dictionary::create();
        for (int k = 0; k < 20; ++k) player->setInt("f" + std::to_string(k), round * 1000 + p);
        players->add(std::move(player));
    }
    root->set("players", std::move(players));
    return root;
}

// What the lists can hold at most: two batches per class in a thread, the depot's limit per
// class (the classes are 16 bytes apart, from 24 up to 136).
std::size_t depotBound() {
    std::size_t total = 0;
    for (std::size_t size = 24; size <= 136; size += 16) total += engine::blocks::depotLimit(size);
    return total;
}
constexpr std::size_t threadBound = 2 * 64 * 8;

// Replies are built on one thread and read and released on another, as the network and main
// threads do; blocks freed by the reader serve the writer's next replies.
TEST(SmallBlocks, TreesBuiltOnOneThreadAndReleasedOnAnotherStayIntact) {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Ref<Dictionary>> queue;
    bool done = false;
    std::thread network([&] {
        for (int round = 0; round < 60; ++round) {
            Ref<Dictionary> made = reply(round);
            const std::lock_guard hold(lock);
            queue.push_back(std::move(made));
            changed.notify_one();
        }
        const std::lock_guard hold(lock);
        done = true;
        changed.notify_one();
        EXPECT_LE(engine::blocks::heldByThisThread(), threadBound);
    });
    for (int round = 0;;) {
        std::unique_lock hold(lock);
        changed.wait(hold, [&] { return done || !queue.empty(); });
        std::vector<Ref<Dictionary>> taken = std::move(queue);
        queue.clear();
        const bool last = done && taken.empty();
        hold.unlock();
        for (const Ref<Dictionary>& tree : taken) {
            int p = 0;
            for (const auto& player : engine::dictionariesOf(tree->array("players")))
                EXPECT_EQ(player.intValue("f19"), round * 1000 + p++);
            EXPECT_EQ(p, 40);
            ++round;
        }
        if (last) break;
    }
    network.join();
    EXPECT_LE(engine::blocks::heldByThisThread(), threadBound);
    EXPECT_LE(engine::blocks::heldInDepot(), depotBound());
}

// A large reply gone leaves at most the bounded lists behind, and a thread that ends gives
// its own lists back.
TEST(SmallBlocks, WhatIsKeptAfterALargeReplyIsBounded) {
    std::thread worker([] {
        std::vector<Ref<engine::String>> texts;
        for (int i = 0; i < 50000; ++i) texts.push_back(engine::String::create("some text"));
        texts.clear();
        EXPECT_LE(engine::blocks::heldByThisThread(), threadBound);
    });
    worker.join();
    { Ref<Dictionary> big = reply(1); }
    EXPECT_LE(engine::blocks::heldByThisThread(), threadBound);
    EXPECT_LE(engine::blocks::heldInDepot(), depotBound());
}

// A block is the object's size rounded up by less than the 16 bytes of a class, to a size
// the system serves without rounding it further (a multiple of 16 less its 8-byte header).
TEST(SmallBlocks, EverySizeGetsTheSmallestClassThatTheSystemServesWhole) {
    using engine::blocks::bytesOf;
    using engine::blocks::classOf;
    for (std::size_t size = 1; size <= bytesOf(engine::blocks::classes - 1); ++size) {
        const std::size_t bytes = bytesOf(classOf(size));
        EXPECT_GE(bytes, size);
        EXPECT_LT(bytes, std::max<std::size_t>(size, 24) + 16) << size;
        EXPECT_EQ(bytes % 16, 8u) << size;
    }
    EXPECT_EQ(classOf(bytesOf(engine::blocks::classes - 1) + 1), engine::blocks::classes);
}

TEST(SmallBlocks, SizesPastTheLargestClassGoToTheSystem) {
    void* large = engine::blocks::take(4096);
    void* small = engine::blocks::take(30);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    static_cast<char*>(large)[4095] = 1;
    static_cast<char*>(small)[39] = 1;  // a class's whole size is usable
    engine::blocks::give(small, 30);
    engine::blocks::give(large, 4096);
}

}  // namespace
