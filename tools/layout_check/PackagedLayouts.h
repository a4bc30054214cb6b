// Finds every layout the game packages, by itself: each file under a layouts folder of the
// assets (assets/layouts and assets/<feature>/layouts) and each file the asset build put in
// the resource tree's layout folder. The theme is no layout.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layout_check {

struct PackagedLayouts {
    // Resource names ("ui/Resources/ccbi/arena.xml"), sorted, each once.
    std::vector<std::string> layouts;
    // A layout of the assets that the resource tree lacks: the asset build has not run.
    std::vector<std::string> problems;
};

PackagedLayouts findPackagedLayouts(const std::filesystem::path& assets,
                                    const std::filesystem::path& resources);

}  // namespace layout_check
