// A picture of what the director draws now, for the tests that look at a screen: the PNG
// goes into the test's shot folder under the given name, and its path comes back.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Director.h"
#include "engine/sdl/SdlBackend.h"

namespace support {

// A picture written under a name of this process first and then renamed into place, so that
// runs of the tests side by side, which share the folder, each leave a whole picture.
inline std::string placeShot(const std::string& path,
                             const std::function<void(const std::string& draft)>& write) {
    const std::string draft = path + "." + std::to_string(::getpid()) + ".part";
    write(draft);
    std::error_code failed;
    std::filesystem::rename(draft, path, failed);
    EXPECT_FALSE(failed) << path << ": " << failed.message();
    return path;
}

inline std::string writeShot(engine::SdlBackend& backend, const std::filesystem::path& folder,
                             std::string_view name) {
    engine::Director::instance().drawFrame();
    std::filesystem::create_directories(folder);
    return placeShot((folder / name).string() + ".png", [&](const std::string& draft) {
        std::string error;
        EXPECT_TRUE(backend.writeFramePng(draft, error)) << error;
    });
}

}  // namespace support
