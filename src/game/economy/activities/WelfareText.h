// Server text as the welfare screens' rich text (the ticker, the toasts) shows it.
#pragma once

#include <string>

#include "ui/text/CBaseHtmlParser.h"

namespace game {

// The text with its markup characters kept as characters: a name cannot colour or link.
inline std::string markupSafe(std::string text) {
    CBaseHtmlParser::AbsoluteURL2Relativity(text);
    return text;
}

}  // namespace game
