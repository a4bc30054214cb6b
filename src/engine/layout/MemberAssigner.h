// What the root of a layout file answers when the reader hands it a node that the file
// names with `member="..."`: whether it took the node into that member.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Object;

enum class MemberResult {
    unknown,  // no member of that name here
    taken,
    wrongType,  // the member exists but holds another kind of node
};

class MemberAssigner {
  public:
    virtual ~MemberAssigner() = default;
    virtual MemberResult assignMemberVariable(Object* target, std::string_view name,
                                              Node* node) = 0;
};

namespace detail {
// Where member tables list their names while memberNamesOf asks.
inline thread_local std::vector<std::string>* memberNameList = nullptr;
}  // namespace detail

// Every member name that the assigner's tables hold for the target, its base classes'
// tables included: what a layout of its class is expected to fill. Asked with a null node,
// which each table answers with its names and "unknown", so the question passes down the
// chain of assigners as a real one does.
inline std::vector<std::string> memberNamesOf(MemberAssigner& assigner, Object* target) {
    std::vector<std::string> names;
    detail::memberNameList = &names;
    assigner.assignMemberVariable(target, {}, nullptr);
    detail::memberNameList = nullptr;
    return names;
}

}  // namespace engine
