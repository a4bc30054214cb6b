// How the scene finds a packaged picture by name. The host installs the file layer's
// search paths here; until then a plain look-up under one resource root is used.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The full path of the named file, or empty when there is none.
using ResourceFinder = std::function<std::string(std::string_view name)>;

// Null restores the plain look-up.
void setResourceFinder(ResourceFinder finder);
void setResourceRoot(std::string root);
const std::string& resourceRoot();

// Names come from server text too: an absolute name or one with a ".." step is missing.
std::string locateResource(std::string_view name);
bool isSafeResourceName(std::string_view name);

// The asset build draws pictures at more pixels than points, for dense screens, and writes
// how many into the tree's "picture-scale"; a tree without the file has one pixel a point.
float readPictureScale(const std::string& root);

}  // namespace engine
