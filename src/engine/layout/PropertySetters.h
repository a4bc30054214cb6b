// The names a loader applies itself, for one property kind, as a table of setters:
//
//     const PropertySetters<TimerLabel, bool> checks{
//         {"auto run", [](TimerLabel& label, bool on) { label.setAutoRun(on); }},
//     };
//
// Names are compared exactly; a node of another class takes none of them. A name applied
// with `Then::passOn` is marked taken and still goes on to the loader's base, for names that
// the configuration or the engine also reads.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Then { done, passOn };

template <class Widget, class Value>
class PropertySetters {
  public:
    using Setter = void (*)(Widget&, Value);
    struct Entry {
        std::string_view name;
        Setter setter;
        Then then = Then::done;
    };

    PropertySetters() = default;
    PropertySetters(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Whether the handling of the property ends here: the name is one of the table's, the
    // node one of the widget's class, and the setter ran without passing the name on.
    bool apply(Node* node, std::string_view name, Value value, LayoutReader& reader) const {
        if (entries_.empty()) return false;
        auto* widget = dynamic_cast<Widget*>(node);
        if (!widget) return false;
        for (const Entry& entry : entries_) {
            if (entry.name != name) continue;
            entry.setter(*widget, value);
            if (entry.then == Then::done) return true;
            reader.markPropertyTaken();
            return false;
        }
        return false;
    }

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
