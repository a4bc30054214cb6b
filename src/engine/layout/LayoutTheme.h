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

    // The attributes of the style, or null for an unknown name.
    const std::vector<LayoutAttribute>* style(std::string_view name) const;
    std::size_t size() const { return styles_.size(); }

  private:
    std::map<std::string, std::vector<LayoutAttribute>, std::less<>> styles_;
};

}  // namespace engine
