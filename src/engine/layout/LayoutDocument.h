// A layout file as written: a tree of elements, each naming its class and carrying its
// attributes in file order, with the attributes of its theme style merged in front. What
// the attributes mean is the loaders' business (LayoutReader); this is only the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LayoutTheme;

struct LayoutAttribute {
    std::string name;  // as written: "at", "cell-height", "float:cell-height"
    std::string value;
    int line = 0;
};

struct LayoutElement {
    std::string className;
    int line = 0;
    std::string member;  // the `member` attribute: the name under which the root takes it
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutElement> children;
};

// Where a layout went wrong, for the one log line a broken layout gives.
struct LayoutError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;  // "file:line: message"
};

class LayoutDocument {
  public:
    // The root element of the text, or nothing with the error filled in. The theme, when
    // given, resolves `style` attributes; an unknown style is an error.
    static std::optional<LayoutElement> parse(std::string_view text, std::string_view file,
                                              const LayoutTheme* theme, LayoutError& error);
};

}  // namespace engine
