// How the scene finds a packaged file by name. The file layer installs its search paths
// here; until then a plain look-up under one resource root is used.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The full path of the named file, or empty when there is none.
using ResourceLocator = std::function<std::string(std::string_view name)>;

// Null restores the plain look-up.
void setResourceLocator(ResourceLocator locator);
void setResourceRoot(std::string root);
const std::string& resourceRoot();

// Names come from server text too: an absolute name or one with a ".." step is missing.
std::string locateResource(std::string_view name);
bool isSafeResourceName(std::string_view name);

// The directory the game may write to (stored state), set by the host.
void setWritableDirectory(std::string directory);
const std::string& writableDirectory();

}  // namespace engine
