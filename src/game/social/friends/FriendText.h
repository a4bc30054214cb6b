// The friend screens' small text helpers.
#pragma once

#include <string>

namespace game::friends {

// A name from the server as it may stand in rich-text markup (an alert's question).
std::string escaped(std::string name);

}  // namespace game::friends
