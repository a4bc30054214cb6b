// A director drawing on the software renderer with no display, running an empty scene.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"
#include "engine/sdl/SdlBackend.h"

namespace testing_scene {

// Each test gets a fresh backend, scene and resource folder, but the director and the resource
// root are shared by the whole process, so TearDown has to put back what a test may have changed
// in them.
class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        backend = engine::SdlBackend::createHeadless(960, 640);
        // A fatal failure here leaves SetUp early and the test body is not run; TearDown still is,
        // so it must cope with members that were never filled.
        ASSERT_TRUE(backend);
        director().setBackend(backend.get());
        director().setSurfaceSize(960, 640);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        // Process id and test name together keep tests that run at the same time in separate
        // processes out of each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("scene-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine::setResourceRoot(folder.string());
    }
    void TearDown() override {
        scene = nullptr;
        director().end();
        // The director was given a plain pointer, so it must forget the backend before reset()
        // destroys it.
        director().setBackend(nullptr);
        director().textureCache().setPictureScale(1);
        backend.reset();
        engine::setResourceRoot(".");
        std::filesystem::remove_all(folder);
    }

    static engine::Director& director() { return engine::Director::instance(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director().stepFrame();
    }

    // A picture of one colour per block of `block` pixels, blocks given row by row.
    static engine::PixelImage blocks(int columns, int rows, int block,
                                     std::initializer_list<engine::Color4B> colours) {
        engine::PixelImage image{columns * block, rows * block, {}};
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        const auto* colour = colours.begin();
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // Whole-number division picks the block: with 2 columns of 5-pixel blocks, pixel
                // (7, 6) gives 1 * 2 + 1, the fourth colour. The list must hold columns * rows
                // colours, since nothing checks the index.
                const auto c = colour[(y / block) * columns + x / block];
                auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        return image;
    }
    // Writes a PNG of one colour under the resource root.
    void writePicture(const std::string& name, int width, int height, engine::Color4B colour) {
        // A second backend of the picture's own size does the painting, so the frame under test is
        // untouched.
        auto painter = engine::SdlBackend::createHeadless(width, height);
        painter->clear(colour);
        std::string error;
        std::filesystem::create_directories((folder / name).parent_path());
        // A failure returns from this helper alone; the calling test is marked failed but goes on.
        ASSERT_TRUE(painter->writeFramePng((folder / name).string(), error)) << error;
    }
    engine::Color4B pixel(int x, int y) { return backend->readFrame().at(x, y); }

    std::unique_ptr<engine::SdlBackend> backend;
    engine::Ref<engine::Scene> scene;
    std::filesystem::path folder;
};

}  // namespace testing_scene
