/*
 * Turns a theme document into attribute lists looked up by style name. parse reads the text with
 * no theme of its own and gives nothing as soon as one child is not a named style. lenient makes
 * an empty theme whose stored reason is logged by the first reportSkippedStyle call only.
 */
#include "engine/layout/LayoutTheme.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::optional<LayoutTheme> LayoutTheme::parse(std::string_view text, std::string_view file,
                                              LayoutError& error) {
    auto document = LayoutDocument::parse(text, file, nullptr, error);
    if (!document) return std::nullopt;
    LayoutTheme theme;
    for (auto& style : document->children) {
        auto name = std::find_if(style.attributes.begin(), style.attributes.end(),
                                 [](const LayoutAttribute& a) { return a.name == "name"; });
        if (style.className != "style" || name == style.attributes.end()) {
            error = {std::string(file), style.line, "a theme holds only <style name=\"...\">"};
            return std::nullopt;
        }
        // Copied before the erase destroys it. The name is dropped from the list so that the style
        // holds only attributes meant for elements.
        const std::string key = name->value;
        style.attributes.erase(name);
        // A repeated style name replaces the earlier style whole.
        theme.styles_[key] = std::move(style.attributes);
    }
    return theme;
}

LayoutTheme LayoutTheme::lenient(std::string reason) {
    LayoutTheme theme;
    theme.lenient_ = true;
    theme.reason_ = std::move(reason);
    return theme;
}

void LayoutTheme::reportSkippedStyle() const {
    if (std::exchange(reported_, true)) return;
    logLine(reason_ + "; layouts are drawn without the theme's styles");
}

const std::vector<LayoutAttribute>* LayoutTheme::style(std::string_view name) const {
    const auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

}  // namespace engine
