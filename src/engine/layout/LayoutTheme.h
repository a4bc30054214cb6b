// The one theme file: named styles, each a set of attributes that an element pulls in with
// `style="name"`. Styles are named for their use ("main-button", "quiet-text").
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutTheme {
  public:
    // Reads <theme><style name="..." attr="..."/>...</theme>; nothing on a broken file.
    static std::optional<LayoutTheme> parse(std::string_view text, std::string_view file,
                                            LayoutError& error);
    // Stands in for a theme file that is missing or broken: it knows no style, and an
    // element that asks for one keeps only its own attributes, so screens still open,
    // plainer. The reason is logged once, when the first style is left out.
    static LayoutTheme lenient(std::string reason);

    // The attributes of the style, or null for an unknown name.
    const std::vector<LayoutAttribute>* style(std::string_view name) const;
    std::size_t size() const { return styles_.size(); }
    // Whether an unknown style is left out rather than refused.
    bool skipsUnknownStyles() const { return lenient_; }
    void reportSkippedStyle() const;

  private:
    bool lenient_ = false;
    std::string reason_;
    mutable bool reported_ = false;
    std::map<std::string, std::vector<LayoutAttribute>, std::less<>> styles_;
};

}  // namespace engine
