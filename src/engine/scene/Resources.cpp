/*
 * Turns a picture's name into a full path, through the installed finder or else under the resource
 * root. Names are checked before either of them sees them.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace {
// Built on first use, so it is ready even for calls made while other files' statics are being set
// up.
std::string& root() {
    static std::string value = ".";
    return value;
}
ResourceFinder& installed() {
    static ResourceFinder finder;
    return finder;
}

std::string underRoot(std::string_view name) {
    std::error_code error;
    const auto path = std::filesystem::path(root()) / std::string(name);
    // The error_code form reports a failed look-up as false instead of throwing; a directory
    // counts as no file.
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string();
}
}  // namespace

void setResourceFinder(ResourceFinder finder) {
    installed() = std::move(finder);
}

void setResourceRoot(std::string value) {
    root() = value.empty() ? "." : std::move(value);
}

float readPictureScale(const std::string& root) {
    std::ifstream in(root + "/picture-scale");
    float scale = 1;
    // A missing file, unreadable text or a number outside 1 to 4 gives 1: 2.5 is kept, 0.5 and 5
    // are not.
    if (!(in >> scale) || !(scale >= 1 && scale <= 4)) return 1;
    return scale;
}

const std::string& resourceRoot() {
    return root();
}

bool isSafeResourceName(std::string_view name) {
    // Joining an absolute path to the root would replace the root, and a NUL would cut the name
    // short in system calls.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos)
        return false;
    // Whole steps are compared, so "a..b.png" passes and "a/../b.png" does not.
    for (const auto& step : std::filesystem::path(std::string(name)))
        if (step == "..") return false;
    return true;
}

std::string locateResource(std::string_view name) {
    if (!isSafeResourceName(name)) return {};
    return installed() ? installed()(name) : underRoot(name);
}

}  // namespace engine
