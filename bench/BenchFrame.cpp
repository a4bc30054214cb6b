// The cost of one frame of the scene before rasterising: the scheduler's actions and the
// walk of the tree that hands every node's quads to the backend. The backend here only
// counts, so what is measured is the scene's own work.
#include <benchmark/benchmark.h>

#include "CountingBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Repeat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace {

using namespace engine;
using bench::CountingBackend;

// A scene of `nodes` sprites in groups of ten, one in five of them moving for ever.
void frame(benchmark::State& state) {
    CountingBackend backend;
    Director& director = Director::instance();
    director.setBackend(&backend);
    director.setSurfaceSize(960, 640);
    auto picture = Texture::fromPixels({4, 4, std::vector<uint8_t>(64, 255)});
    auto scene = Scene::create();
    const int nodes = static_cast<int>(state.range(0));
    Node* group = nullptr;
    for (int i = 0; i < nodes; ++i) {
        if (i % 10 == 0) {
            auto next = Node::create();
            scene->addChild(next);
            group = next;
        }
        auto sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(static_cast<float>(i % 960), static_cast<float>(i % 640));
        if (i % 5 == 0) {
            auto move = MoveBy::create(0.5f, {20, 10});
            sprite->runAction(RepeatForever::create(Sequence::create({move, move->reverse()})));
        }
        group->addChild(sprite, i % 3);
    }
    director.runWithScene(scene);
    for (auto _ : state) director.stepFrame();
    state.counters["quads/frame"] =
        static_cast<double>(backend.stats().quadsDrawn) / static_cast<double>(state.iterations());
    state.SetComplexityN(nodes);
    scene = nullptr;
    director.end();
    director.setBackend(nullptr);
}

}  // namespace

BENCHMARK(frame)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK_MAIN();
