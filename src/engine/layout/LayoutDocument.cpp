#include "engine/layout/LayoutDocument.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Format.h"
#include "engine/layout/LayoutTheme.h"

namespace engine {

namespace {

constexpr std::string_view kStyle = "style";
constexpr std::string_view kMember = "member";
// Deep enough for any screen, shallow enough that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Line numbers from byte offsets of the parsed text.
class LineTable {
  public:
    explicit LineTable(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') breaks_.push_back(static_cast<long>(i));
    }
    int lineAt(long offset) const {
        if (offset < 0) return 0;
        return static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), offset) -
                                breaks_.begin()) +
               1;
    }

  private:
    std::vector<long> breaks_;
};

struct Builder {
    std::string_view file;
    const LayoutTheme* theme;
    const LineTable& lines;
    LayoutError& error;

    bool fail(int line, std::string message) {
        error = {std::string(file), line, std::move(message)};
        return false;
    }

    bool mergeStyle(std::string_view name, int line, LayoutElement& element) {
        const auto* style = theme ? theme->style(name) : nullptr;
        if (!style && theme && theme->skipsUnknownStyles()) {
            theme->reportSkippedStyle();
            return true;
        }
        if (!style)
            return fail(line, format("unknown style \"%.*s\"", int(name.size()), name.data()));
        for (const auto& attribute : *style)
            element.attributes.push_back({attribute.name, attribute.value, line});
        return true;
    }

    // Style attributes go first so that the element's own override them where they meet.
    bool readAttributes(const pugi::xml_node& node, LayoutElement& element) {
        std::vector<LayoutAttribute> own;
        for (const auto& attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (name == kStyle) {
                if (!mergeStyle(attribute.value(), element.line, element)) return false;
            } else if (name == kMember) {
                element.member = attribute.value();
            } else {
                own.push_back({std::string(name), attribute.value(), element.line});
            }
        }
        for (auto& attribute : own) {
            std::erase_if(element.attributes,
                          [&](const LayoutAttribute& a) { return a.name == attribute.name; });
            element.attributes.push_back(std::move(attribute));
        }
        return true;
    }

    bool build(const pugi::xml_node& node, int depth, LayoutElement& element) {
        element.className = node.name();
        element.line = lines.lineAt(static_cast<long>(node.offset_debug()));
        if (depth > kMaxDepth) return fail(element.line, "layout nested too deeply");
        if (!readAttributes(node, element)) return false;
        for (const auto& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            element.children.emplace_back();
            if (!build(child, depth + 1, element.children.back())) return false;
        }
        return true;
    }
};

}  // namespace

std::string LayoutError::text() const {
    return format("%s:%d: %s", file.c_str(), line, message.c_str());
}

std::optional<LayoutElement> LayoutDocument::parse(std::string_view text, std::string_view file,
                                                   const LayoutTheme* theme, LayoutError& error) {
    pugi::xml_document document;
    const LineTable lines(text);
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result) {
        error = {std::string(file), lines.lineAt(static_cast<long>(result.offset)),
                 result.description()};
        return std::nullopt;
    }
    const auto root = document.document_element();
    if (!root) {
        error = {std::string(file), 1, "no root element"};
        return std::nullopt;
    }
    LayoutElement element;
    Builder builder{file, theme, lines, error};
    if (!builder.build(root, 0, element)) return std::nullopt;
    return element;
}

}  // namespace engine
