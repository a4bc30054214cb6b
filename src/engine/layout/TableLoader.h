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

    void onHandlePropTypePoint(Node* node, Node* parent, std::string_view name, Vec2 value,
                               LayoutReader& reader) override {
        if (!table.points.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypePoint(node, parent, name, value, reader);
    }
    void onHandlePropTypeSize(Node* node, Node* parent, std::string_view name, Size value,
                              LayoutReader& reader) override {
        if (!table.sizes.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    }
    void onHandlePropTypeFloat(Node* node, Node* parent, std::string_view name, float value,
                               LayoutReader& reader) override {
        if (!table.floats.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeScaledFloat(Node* node, Node* parent, std::string_view name, float value,
                                     LayoutReader& reader) override {
        if (!table.scaledFloats.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeScaledFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name, int value,
                                 LayoutReader& reader) override {
        if (!table.integers.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name, bool value,
                               LayoutReader& reader) override {
        if (!table.checks.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, std::string_view name,
                                     Texture* frame, LayoutReader& reader) override {
        if (!table.frames.apply(node, name, frame, reader))
            BaseLoader::onHandlePropTypeSpriteFrame(node, parent, name, frame, reader);
    }
    void onHandlePropTypeColour(Node* node, Node* parent, std::string_view name, Color3B value,
                                LayoutReader& reader) override {
        if (!table.colours.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeColour(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                std::string_view value, LayoutReader& reader) override {
        if (!table.strings.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
    void onHandlePropTypeFontName(Node* node, Node* parent, std::string_view name,
                                  std::string_view value, LayoutReader& reader) override {
        if (!table.fontNames.apply(node, name, value, reader))
            BaseLoader::onHandlePropTypeFontName(node, parent, name, value, reader);
    }
};

}  // namespace engine
