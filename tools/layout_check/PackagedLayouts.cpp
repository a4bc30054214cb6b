/*
 * Merges two walks, one over the built resource tree and one over the asset folders, into a single
 * list of layout names. Both walks build a name from ui::kLayoutFolder and the path below the
 * folder walked, so a layout found on both sides has the same text twice and the final pass keeps
 * one. Only the asset side can raise a problem, when the resource tree has no file of that name.
 */
#include "PackagedLayouts.h"

#include <algorithm>

#include "ui/page/LayoutFile.h"

namespace layout_check {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTheme = "theme.xml";

// The theme is told by its file name alone, so one in a nested folder is left out too.
bool isLayout(const fs::directory_entry& entry) {
    return entry.is_regular_file() && entry.path().extension() == ui::kLayoutExtension &&
           entry.path().filename() != kTheme;
}

// The resource names of the layouts under a folder, which stands for the layout folder.
std::vector<std::string> layoutsUnder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code a missing folder yields false instead of an exception, so callers may
    // pass folders that need not exist.
    if (!fs::is_directory(folder, error)) return names;
    // For a folder assets/arena/layouts, the file sub/a.xml becomes kLayoutFolder followed by
    // "sub/a.xml", with forward slashes on every platform.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (isLayout(entry))
            names.push_back(std::string(ui::kLayoutFolder) +
                            fs::relative(entry.path(), folder).generic_string());
    return names;
}

// assets/layouts, assets/<feature>/layouts and assets/<group>/<feature>/layouts, as the
// asset build gathers them.
std::vector<fs::path> assetLayoutFolders(const fs::path& assets) {
    std::vector<fs::path> folders;
    std::error_code error;
    if (!fs::is_directory(assets, error)) return folders;
    folders.push_back(assets / "layouts");
    for (const auto& entry : fs::directory_iterator(assets, error)) {
        if (!entry.is_directory()) continue;
        folders.push_back(entry.path() / "layouts");
        for (const auto& inner : fs::directory_iterator(entry.path(), error))
            if (inner.is_directory()) folders.push_back(inner.path() / "layouts");
    }
    return folders;
}

}  // namespace

PackagedLayouts findPackagedLayouts(const fs::path& assets, const fs::path& resources) {
    PackagedLayouts found;
    const fs::path tree = resources / ui::kLayoutFolder;
    found.layouts = layoutsUnder(tree);
    for (const auto& folder : assetLayoutFolders(assets))
        for (auto& name : layoutsUnder(folder)) {
            std::error_code error;
            if (!fs::is_regular_file(resources / name, error))
                found.problems.push_back(name + ": in the assets but not in the resource tree");
            // The move empties name, so it has to follow the problem text. A layout missing from
            // the tree is listed as well.
            found.layouts.push_back(std::move(name));
        }
    // std::unique drops only neighbouring equals, so the sort must come first.
    std::sort(found.layouts.begin(), found.layouts.end());
    found.layouts.erase(std::unique(found.layouts.begin(), found.layouts.end()),
                        found.layouts.end());
    return found;
}

}  // namespace layout_check
