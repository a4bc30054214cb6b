// What the root of a layout file answers when the reader hands it a node that the file
// names with `member="..."`: whether it took the node into that member.
#pragma once

#include <string_view>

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

}  // namespace engine
