// Plain text out of rich-text markup, for labels that show a server text without its tags.
#pragma once

#include <string>

namespace ui {

// Removes every tag ("<" up to the next ">") and, for a "<" that no ">" follows, the rest of
// the text; then decodes "&lt;", "&gt;", "&amp;" and "&nbsp;" once. Each call stands alone: a
// tag left open in one text does not eat the start of the next. Changes the text in place.
std::string& stripHTMLTags(std::string& text);

}  // namespace ui
