// The names a widget's loader applies itself, for one property kind, as a table of setters:
//
//     static const PropertySetters<TimerLabel, bool> checks{
//         {"auto run", [](TimerLabel& label, bool on) { label.setAutoRun(on); }},
//     };
//     if (checks.apply(node, name, value)) return;
//
// Names are compared exactly; a node of another class takes none of them.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace ui {

template <class Widget, class Value>
class PropertySetters {
  public:
    using Setter = void (*)(Widget&, Value);

    PropertySetters(std::initializer_list<std::pair<std::string_view, Setter>> setters)
        : setters_(setters) {}

    // Whether the name is one of the table's (and the node one of the widget's class), in
    // which case the setter ran.
    bool apply(engine::Node* node, std::string_view name, Value value) const {
        auto* widget = dynamic_cast<Widget*>(node);
        if (!widget) return false;
        for (const auto& [known, setter] : setters_) {
            if (known != name) continue;
            setter(*widget, value);
            return true;
        }
        return false;
    }

  private:
    std::vector<std::pair<std::string_view, Setter>> setters_;
};

}  // namespace ui
