/*
 * Runs a name through the markup parser's in-place conversion, on a by-value copy.
 */
#include "game/social/friends/FriendText.h"

#include "ui/text/CBaseHtmlParser.h"

namespace game::friends {

std::string escaped(std::string name) {
    CBaseHtmlParser::AbsoluteURL2Relativity(name);
    return name;
}

}  // namespace game::friends
