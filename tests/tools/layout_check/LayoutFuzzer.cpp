// libFuzzer: any bytes as a packaged layout, read as the game reads it through every loader
// of the game, then checked as the layout check does: shown on the running headless scene,
// its members, cells and pictures looked up, and reloaded with no data, empty data and data
// of the wrong kinds, frames running and drawn. What the check reports is no finding; a
// crash or undefined behaviour is.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CheckStage.h"
#include "LayoutCheck.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "ui/page/LayoutFile.h"

namespace {

// A folder of the fuzzer's own, tried first for layouts, and the file it writes there; both
// go when the process ends.
struct Folder {
    Folder() {
        char pattern[] = "/tmp/fuzz_layout_XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        path = pattern;
        file = path + "/" + kName;
    }
    static constexpr const char* kName = "fuzzed_layout.xml";
    std::string path;
    std::string file;
};

const Folder& folder() {
    static const Folder* shared = [] {
        auto* made = new Folder;
        std::atexit([] {
            std::remove(folder().file.c_str());
            rmdir(folder().path.c_str());
        });
        return made;
    }();
    return *shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto silence = engine::setLogSink([](std::string_view) {});
    // Made once and never destroyed: the scene must not outlive the engine's own statics.
    static const auto* stage = new layout_check::CheckStage(TIPOFF_RESOURCE_DIR, folder().path);
    if (!stage->ready()) std::abort();
    engine::AutoreleasePool pool;
    {
        std::FILE* file = std::fopen(folder().file.c_str(), "wb");
        if (file == nullptr) std::abort();
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    layout_check::LayoutCheck check;
    check.check(std::string(ui::kLayoutFolder) + Folder::kName);
    return 0;
}
