// A picture of what the director draws now, for the tests that look at a screen: the PNG
// goes into the test's shot folder under the given name, and its path comes back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/Director.h"
#include "engine/sdl/SdlBackend.h"

namespace support {

inline std::string writeShot(engine::SdlBackend& backend, const std::filesystem::path& folder,
                             std::string_view name) {
    engine::Director::instance().drawFrame();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string() + ".png";
    std::string error;
    EXPECT_TRUE(backend.writeFramePng(path, error)) << error;
    return path;
}

}  // namespace support
