// The loader of a layout class as a table: the attributes that are its kind's own, and the
// setters of its names, a table per property kind. A name that the table does not apply
// goes on to the base loader, as does every kind the table leaves empty:
//
//     extern const LoaderTable<ScrollView> kScrollViewProperties;
//     using ScrollViewLoader = TableLoader<ScrollView, LayerLoader, kScrollViewProperties>;
//
//     const LoaderTable<ScrollView> kScrollViewProperties{
//         .attributes = kScrollViewAttributes,
//         .checks = {{prop::bounces, [](ScrollView& view, bool on) { view.setBounceable(on); }}},
//     };
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/PropertySetters.h"

namespace engine {

template <class Widget>
struct LoaderTable {
    // The class's own built-in attributes, applied before its base kind's.
    AttributeTable attributes = {};
    // Makes the node, for a class without a create() that takes nothing.
    Ref<Node> (*make)() = nullptr;
    PropertySetters<Widget, Vec2> points;
    PropertySetters<Widget, Size> sizes;
    PropertySetters<Widget, float> floats;
    PropertySetters<Widget, float> scaledFloats;
    PropertySetters<Widget, int> integers;
    PropertySetters<Widget, bool> checks;
    PropertySetters<Widget, Texture*> frames;  // a missing picture arrives as null
    PropertySetters<Widget, Color3B> colours;
    PropertySetters<Widget, std::string_view> strings;
    PropertySetters<Widget, std::string_view> fontNames;
};

// The kinds of the table, each as X(Kind, Value, setters): the handler onHandlePropTypeKind,
// the type of its value and the table's setters of the kind.
#define TIPOFF_TABLE_KINDS(X)            \
    X(Point, Vec2, points)               \
    X(Size, Size, sizes)                 \
    X(Float, float, floats)              \
    X(ScaledFloat, float, scaledFloats)  \
    X(Integer, int, integers)            \
    X(Check, bool, checks)               \
    X(SpriteFrame, Texture*, frames)     \
    X(Colour, Color3B, colours)          \
    X(String, std::string_view, strings) \
    X(FontName, std::string_view, fontNames)

template <class Widget, class BaseLoader, const LoaderTable<Widget>& table>
class TableLoader : public BaseLoader {
  public:
    static Ref<NodeLoader> loader() { return Ref<NodeLoader>::adopt(new TableLoader); }

    Ref<Node> createNode(Node* parent, LayoutReader& reader) override {
        if (table.make) return table.make();
        if constexpr (requires { Widget::create(); })
            return Widget::create();
        else
            return BaseLoader::createNode(parent, reader);
    }
    AttributeTable attributes() const override {
        if (table.attributes.empty()) return BaseLoader::attributes();
        static const auto all = NodeLoader::join(table.attributes, BaseLoader::attributes());
        return all;
    }

    // Each kind's handler applies the table's setters of that kind and hands a name they do
    // not take to the base loader's handler of the kind.
#define TIPOFF_TABLE_HANDLER(Kind, Value, setters)                                            \
    void onHandlePropType##Kind(Node* node, Node* parent, std::string_view name, Value value, \
                                LayoutReader& reader) override {                              \
        if (!table.setters.apply(node, name, value, reader))                                  \
            BaseLoader::onHandlePropType##Kind(node, parent, name, value, reader);            \
    }
    TIPOFF_TABLE_KINDS(TIPOFF_TABLE_HANDLER)
#undef TIPOFF_TABLE_HANDLER
};

}  // namespace engine
