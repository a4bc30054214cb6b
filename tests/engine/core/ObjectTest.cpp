/*
 * Checks how long objects live under owning references, weak references and the autorelease pool.
 * A probe adds one to a counter of the test when it is destroyed, so its end can be seen after the
 * object is gone. The other tests compare the count of live objects and pass a dictionary between
 * threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"

namespace {

using engine::Ref;
using engine::WeakRef;

class Probe final : public engine::Object {
  public:
    explicit Probe(int* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }

  private:
    int* destroyed_;
};

TEST(Ref, OwnsAndReleases) {
    int destroyed = 0;
    {
        auto probe = engine::make<Probe>(&destroyed);
        EXPECT_EQ(probe->referenceCount(), 1u);
        Ref<Probe> second = probe;
        EXPECT_EQ(probe->referenceCount(), 2u);
        // The move hands over the count that second held, so it stays at 2: probe and base.
        Ref<engine::Object> base = std::move(second);
        EXPECT_EQ(probe->referenceCount(), 2u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(WeakRef, ReadsNullOnceTheObjectIsGone) {
    int destroyed = 0;
    WeakRef<Probe> weak;
    {
        auto probe = engine::make<Probe>(&destroyed);
        weak = probe.get();
        WeakRef<Probe> copy = weak;
        EXPECT_EQ(copy.get(), probe.get());
        EXPECT_TRUE(weak.lock());
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak.lock());
}

TEST(AutoreleasePool, KeepsAnObjectToTheEndOfTheFrame) {
    int destroyed = 0;
    engine::AutoreleasePool frame;
    {
        auto probe = engine::make<Probe>(&destroyed);
        // This extra count is the one that autorelease gives back later: 2 here, 1 when probe
        // leaves its scope, 0 at the drain.
        probe->retain();
        probe->autorelease();
    }
    EXPECT_EQ(destroyed, 0);
    frame.drain();
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, LiveCountReturnsToWhereItWas) {
    const auto before = engine::Object::liveObjects();
    {
        auto dict = engine::Dictionary::create();
        dict->setText("a", "1");
        EXPECT_GT(engine::Object::liveObjects(), before);
    }
    EXPECT_EQ(engine::Object::liveObjects(), before);
}

// The network thread builds a whole dictionary and hands it over; nothing of it touches
// the main thread's pool.
TEST(Dictionary, IsBuiltOnAnotherThreadWithoutThePool) {
    Ref<engine::Dictionary> handed;
    const auto poolBefore = engine::AutoreleasePool::current().size();
    std::thread network([&] {
        auto dict = engine::Dictionary::create();
        for (int i = 0; i < 100; ++i) dict->setInt("k" + std::to_string(i), i);
        handed = std::move(dict);
    });
    // The join must come before handed is read: it ends the other thread's write, and no lock
    // guards it.
    network.join();
    EXPECT_EQ(handed->intValue("k42"), 42);
    EXPECT_EQ(engine::AutoreleasePool::current().size(), poolBefore);
}

}  // namespace
