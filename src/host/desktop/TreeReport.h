// The `tree` answer of the driver: every visible node of the running scene in drawing
// order, as JSON objects with class, tag, box (surface pixels from the top left) and the
// fields a node reports of itself.
#pragma once

#include <string>
#include <string_view>

namespace host {

std::string treeJson();
// A JSON string literal of the text.
std::string jsonString(std::string_view text);

}  // namespace host
