// Whether the tests run in CI (the environment has CI=true). A test that needs a tool of
// packages.txt skips where a developer lacks it, but fails in CI: there a skip would pass
// and hide that the machine was set up without it.
#pragma once

#include <cstdlib>
#include <string_view>

namespace support {

inline bool runsInCi() {
    const char* ci = std::getenv("CI");
    return ci && (std::string_view(ci) == "true" || std::string_view(ci) == "1");
}

// The failure's words, which the CI check of the window tests looks for.
inline constexpr const char* kMissingInCi = "under CI=true a missing tool fails the test: ";

}  // namespace support
