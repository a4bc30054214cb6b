/*
 * Copies the text between tags into a second string, decodes its entities and moves it back over
 * the argument.
 */
#include "ui/text/StripHtmlTags.h"

#include "ui/text/CBaseHtmlParser.h"

namespace ui {

std::string& stripHTMLTags(std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('<', at);
        plain.append(text, at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('>', open);
        at = close == std::string::npos ? text.size() : close + 1;
    }
    // Decoded only after the tags are gone; earlier, "&lt;b&gt;" would become a tag and be
    // removed.
    CBaseHtmlParser::Relativity2AbsoluteURL(plain);
    text = std::move(plain);
    return text;
}

}  // namespace ui
