// Makes the nodes of one layout class and applies their properties: the loader of a plain
// node, and the base of every other loader. A derived loader overrides the factory and the
// handlers of the kinds it has names of its own for, and hands every other name to its
// base. A name that no loader knows changes nothing.
//
// The handlers are called with the node, its parent-to-be (null for the root), the
// property name and the value already read as its kind.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/layout/ControlBinding.h"
#include "engine/layout/LayoutProperty.h"
#include "engine/scene/Node.h"

namespace engine {

class LayoutReader;
class Texture;

class NodeLoader : public Object {
  public:
    static Ref<NodeLoader> loader();

    // A new, initialised node of the loader's class; null when it cannot be made.
    virtual Ref<Node> createNode(Node* parent, LayoutReader& reader);
    // The attributes that are this node kind's own, in the order they are applied.
    virtual AttributeTable attributes() const;

    virtual void onHandlePropTypePoint(Node* node, Node* parent, std::string_view name, Vec2 value,
                                       LayoutReader& reader);
    virtual void onHandlePropTypeSize(Node* node, Node* parent, std::string_view name, Size value,
                                      LayoutReader& reader);
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, std::string_view name, float value,
                                       LayoutReader& reader);
    virtual void onHandlePropTypeScaledFloat(Node* node, Node* parent, std::string_view name,
                                             float value, LayoutReader& reader);
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name, int value,
                                         LayoutReader& reader);
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name, bool value,
                                       LayoutReader& reader);
    // A missing picture arrives as null.
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                             Texture* frame, LayoutReader& reader);
    virtual void onHandlePropTypeColour(Node* node, Node* parent, std::string_view name,
                                        Color3B value, LayoutReader& reader);
    virtual void onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                        std::string_view value, LayoutReader& reader);
    virtual void onHandlePropTypeFontName(Node* node, Node* parent, std::string_view name,
                                          std::string_view value, LayoutReader& reader);
    virtual void onHandlePropTypeBinding(Node* node, Node* parent, const ControlBinding& binding,
                                         LayoutReader& reader);

  protected:
    NodeLoader() = default;
    // A derived kind's table: its own attributes, then its base's.
    static std::vector<BuiltInAttribute> join(AttributeTable own, AttributeTable base);
};

// The loader of a class with no properties of its own beyond its base kind's: one line,
//     using ArenaPanelLoader = LoaderFor<ArenaPanel, LayerLoader>;
template <class NodeClass, class BaseLoader>
class LoaderFor : public BaseLoader {
  public:
    static Ref<NodeLoader> loader() { return Ref<NodeLoader>::adopt(new LoaderFor); }
    Ref<Node> createNode(Node*, LayoutReader&) override { return NodeClass::create(); }
};

}  // namespace engine
