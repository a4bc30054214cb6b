// A class's layout members as a table of name and field, so that an assigner is one
// look-up that also checks the node's kind:
//
//     static const MemberTable<ScoreBarView> members{
//         {"homeScore", &ScoreBarView::homeScore_},
//     };
//     return members.assign(this, target, name, node);
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/scene/Node.h"

namespace engine {

template <class Owner>
class MemberTable {
  public:
    struct Entry {
        template <class Field>
        Entry(std::string_view n, Ref<Field> Owner::*field)
            : name(n), assign([field](Owner& owner, Node* node) {
                  auto* typed = dynamic_cast<Field*>(node);
                  if (!typed) return MemberResult::wrongType;
                  owner.*field = typed;
                  return MemberResult::taken;
              }) {}
        std::string_view name;
        std::function<MemberResult(Owner&, Node*)> assign;
    };

    MemberTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    MemberResult assign(Owner* owner, const Object* target, std::string_view name,
                        Node* node) const {
        if (static_cast<const Object*>(owner) != target) return MemberResult::unknown;
        if (!node && detail::memberNameList) {
            for (const Entry& entry : entries_) detail::memberNameList->emplace_back(entry.name);
            return MemberResult::unknown;
        }
        for (const Entry& entry : entries_)
            if (entry.name == name) return entry.assign(*owner, node);
        return MemberResult::unknown;
    }

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
