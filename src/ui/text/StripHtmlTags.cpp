#include "ui/text/StripHtmlTags.h"

#include "ui/text/CBaseHtmlParser.h"

namespace ui {

std::string& stripHTMLTags(std::string& text) {
    std::size_t open;
    while ((open = text.find('<')) != std::string::npos) {
        const std::size_t close = text.find('>', open);
        text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    CBaseHtmlParser::Relativity2AbsoluteURL(text);
    return text;
}

}  // namespace ui
