#include "engine/layout/ScrollViewLoader.h"

#include "engine/controls/ScrollView.h"
#include "engine/layout/PropertyNames.h"

namespace engine {

namespace {
using K = PropertyKind;
constexpr BuiltInAttribute kScrollViewAttributes[] = {
    {"direction", prop::direction, K::integer, "horizontal vertical both"},
    {"bounces", prop::bounces, K::check},
    {"clips", prop::clips, K::check},
    {"content-size", prop::scrollSize, K::size},
};
}  // namespace

Ref<NodeLoader> ScrollViewLoader::loader() {
    return Ref<NodeLoader>::adopt(new ScrollViewLoader);
}

Ref<Node> ScrollViewLoader::createNode(Node*, LayoutReader&) {
    return ScrollView::create();
}

AttributeTable ScrollViewLoader::attributes() const {
    static const auto all = join(kScrollViewAttributes, LayerLoader::attributes());
    return all;
}

void ScrollViewLoader::onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name,
                                               int value, LayoutReader& reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && name == prop::direction && value >= 0 && value <= 2)
        return view->setDirection(static_cast<ScrollDirection>(value));
    LayerLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name,
                                             bool value, LayoutReader& reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && name == prop::bounces) return view->setBounceable(value);
    if (view && name == prop::clips) return view->setClippingToBounds(value);
    LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, std::string_view name,
                                            Size value, LayoutReader& reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && name == prop::scrollSize) return view->setContainerSize(value);
    LayerLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

}  // namespace engine
