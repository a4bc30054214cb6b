// A class's handler names as a table, so that a resolver is one look-up:
//
//     static const SelectorTable<ArenaPanel> selectors{
//         {"openRulePanel", &ArenaPanel::openRulePanel},
//     };
//     return selectors.bind(this, target, name).orElse([&] { return Base::resolve...; });
#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/controls/ControlHandler.h"

namespace engine {

template <class Owner>
class SelectorTable {
  public:
    using Plain = void (Owner::*)(Control*);
    using WithEvent = void (Owner::*)(Control*, ControlEvent);
    struct Entry {
        Entry(std::string_view n, Plain m) : name(n), method(m) {}
        Entry(std::string_view n, WithEvent m) : name(n), method(m) {}
        std::string_view name;
        std::variant<Plain, WithEvent> method;
    };

    SelectorTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // The owner's handler for the name, when the binding names the owner itself.
    ControlHandler bind(Owner* owner, const Object* target, std::string_view name) const {
        if (static_cast<const Object*>(owner) != target) return {};
        for (const Entry& entry : entries_) {
            if (entry.name != name) continue;
            return std::visit([&](auto method) { return ControlHandler(owner, method); },
                              entry.method);
        }
        return {};
    }

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
