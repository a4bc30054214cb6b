// Form bodies of the two web services: every value percent-encoded, so that no text of a
// user id or a version can add a field of its own to the form.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// Letters, digits and "-._~" stay; every other byte becomes "%XX".
std::string percentEncode(std::string_view value);

// "name=value&name=value", the values encoded; the names are the caller's own.
std::string formBody(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace game
