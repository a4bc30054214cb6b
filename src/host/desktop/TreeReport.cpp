/*
 * Writes the running scene as a JSON array by walking it recursively and appending one object for
 * each visible node to a single shared string. Each object joins what the node reports of itself
 * with the layout and name the layout reader holds for it. Text values pass through jsonString,
 * which the driver uses for its error answers too.
 */
#include "host/desktop/TreeReport.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace host {

namespace {
using engine::Node;

void field(std::string& out, const char* name, const std::optional<std::string>& value) {
    // An absent value leaves the whole field out instead of writing null. The comma comes first,
    // so a member must already stand before it.
    if (value) out += std::string(",\"") + name + "\":" + jsonString(*value);
}

std::string boxOf(const Node& node) {
    const engine::Size size = node.contentSize();
    // The box goes from the node's own space to the world and from there to surface pixels;
    // position and size are rounded separately.
    const engine::Rect world =
        node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    const engine::Rect box =
        engine::Director::instance().worldToSurfaceTransform().applyToRect(world);
    const auto n = [](float v) { return std::to_string(std::lround(v)); };
    return "[" + n(box.x) + "," + n(box.y) + "," + n(box.width) + "," + n(box.height) + "]";
}

std::string entryOf(const Node& node) {
    engine::NodeReport report;
    node.report(report);
    // The reader's layout replaces one the node reported, while its name only fills in when the
    // node reported none.
    if (std::string layout = engine::LayoutReader::layoutOf(&node); !layout.empty())
        report.layout = std::move(layout);
    if (std::string name = engine::LayoutReader::nameOf(&node); !name.empty() && !report.name)
        report.name = std::move(name);
    std::string out = "{\"class\":" + jsonString(report.className) +
                      ",\"tag\":" + std::to_string(node.tag()) + ",\"box\":" + boxOf(node);
    field(out, "text", report.text);
    field(out, "name", report.name);
    field(out, "selector", report.selector);
    field(out, "layout", report.layout);
    if (report.enabled) out += std::string(",\"enabled\":") + (*report.enabled ? "true" : "false");
    return out + "}";
}

// The order in which drawing visits: children behind, the node, children in front.
void walk(const Node& node, std::string& out) {
    // A hidden node takes its whole subtree out of the report, even children that are visible
    // themselves.
    if (!node.isVisible()) return;
    const auto& children = node.children();
    // Two passes over the same list: children listed with z-orders -1, 0 and 2 come out as -1, the
    // node, 0, 2.
    for (const auto& child : children)
        if (child->zOrder() < 0) walk(*child, out);
    // The string is shared by the whole recursion, so it is empty just for the first entry
    // written, which may be a child behind the scene.
    out += (out.empty() ? "" : ",") + entryOf(node);
    for (const auto& child : children)
        if (child->zOrder() >= 0) walk(*child, out);
}
}  // namespace

std::string treeJson() {
    std::string nodes;
    // With no scene running the answer is an empty array.
    if (const Node* scene = engine::Director::instance().runningScene()) walk(*scene, nodes);
    return "[" + nodes + "]";
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace host
