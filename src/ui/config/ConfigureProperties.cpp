// The layout properties that every configurable control takes, by kind.
#include <functional>
#include <map>

#include "engine/controls/Control.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/text/ColorNames.h"

namespace ui {

namespace {

using StringSetter = std::function<void(ControlConfigure&, std::string_view)>;

engine::Ref<engine::Array> commaList(std::string_view text) {
    return componentsOfString(text, ",");
}

// Maps a property name to the setter that converts its text. Names are matched exactly, spaces and
// case included, and a plain text property is added with one more row. Properties that also touch
// the node do not fit here, because a setter gets no node.
const std::map<std::string_view, StringSetter>& stringProperties() {
    using C = ControlConfigure;
    using V = std::string_view;
    // Built once, on the first call. The string_view keys point at literals, which live as long as
    // the program; a key made from a temporary string would dangle.
    static const std::map<std::string_view, StringSetter> table{
        {"name", [](C& c, V v) { c.setName(std::string(v)); }},
        {"key", [](C& c, V v) { c.setKey(std::string(v)); }},
        {"keys", [](C& c, V v) { c.setKeys(commaList(v)); }},
        {"parameters", [](C& c, V v) { c.setParameters(dictFromConfigString(v)); }},
        {"other parameters", [](C& c, V v) { c.setOtherParameters(dictFromConfigString(v)); }},
        {"related controls", [](C& c, V v) { c.setRelatedControls(commaList(v)); }},
        {"open panel", [](C& c, V v) { c.setPanelToOpen(std::string(v)); }},
        {"alert", [](C& c, V v) { c.setAlertText(std::string(v)); }},
        {"gold alert", [](C& c, V v) { c.setGoldAlertText(std::string(v)); }},
        {"alert keys", [](C& c, V v) { c.setAlertKeys(commaList(v)); }},
        {"alert soon color", [](C& c, V v) { c.setAlertSoonColor(colorFromName(v)); }},
        {"alert soon", [](C& c, V v) { c.setAlertSoonText(std::string(v)); }},
        {"alert soon keys", [](C& c, V v) { c.setAlertSoonKeys(commaList(v)); }},
        {"alert soon replaces",
         [](C& c, V v) { c.setAlertSoonReplaces(replaceMapFromConfigString(v)); }},
    };
    return table;
}

}  // namespace

// True means that the property was consumed, false that the name is not known here. The two
// condition properties are handled before the table because they also change the node.
bool ControlConfigure::onHandlePropTypeString(engine::Node* node, engine::Node*,
                                              std::string_view name, std::string_view value,
                                              engine::LayoutReader&) {
    // Conditions hide or disable the control at once: it shows its real state only after
    // its first reload.
    if (name == "show when") {
        setShowConditions(logicConditionsFromConfigString(value));
        // The conditions are stored even without a node; only the hiding needs one.
        if (node) node->setVisible(false);
        return true;
    }
    if (name == "enable when") {
        setEnableConditions(logicConditionsFromConfigString(value));
        // Only a Control can be disabled. The cast gives null for another kind of node and for a
        // null node, and then the conditions are just stored.
        if (auto* control = dynamic_cast<engine::Control*>(node)) control->setEnabled(false);
        return true;
    }
    const auto& table = stringProperties();
    const auto found = table.find(name);
    if (found == table.end()) return false;
    found->second(*this, value);
    return true;
}

bool ControlConfigure::onHandlePropTypeCheck(engine::Node*, engine::Node*, std::string_view name,
                                             bool value, engine::LayoutReader&) {
    // The comma runs the setter first and then returns true whatever value was set, so "false" in
    // the layout still counts as handled.
    if (name == "close when finish") return setCloseWhenFinish(value), true;
    if (name == "reload when finish") return setReloadWhenFinish(value), true;
    return false;
}

bool ControlConfigure::onHandlePropTypeInteger(engine::Node*, engine::Node*, std::string_view name,
                                               int value, engine::LayoutReader&) {
    if (name == "command") return setCommand(value), true;
    return false;
}

}  // namespace ui
