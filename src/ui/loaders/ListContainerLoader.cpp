#include "ui/loaders/ListContainerLoader.h"

namespace ui {

engine::Ref<engine::NodeLoader> ListContainerLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new ListContainerLoader());
}

engine::Ref<engine::Node> ListContainerLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return ListContainer::create();
}

void ListContainerLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                std::string_view name, float value,
                                                engine::LayoutReader& reader) {
    auto* list = dynamic_cast<ListContainer*>(node);
    if (list && name == "cell height") return list->setCellHeight(value);
    if (list && name == "cell width") return list->setWidth(value);
    CcbControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ListContainerLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                std::string_view name, bool value,
                                                engine::LayoutReader& reader) {
    auto* list = dynamic_cast<ListContainer*>(node);
    if (list && name == "auto select") return list->setAutoSelect(value);
    if (list && name == "parent as delegate") return list->setParentAsDelegate(value);
    if (list && name == "allow drag cell") return list->setAllowDragCell(value);
    CcbControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ListContainerLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                 std::string_view name, std::string_view value,
                                                 engine::LayoutReader& reader) {
    auto* list = dynamic_cast<ListContainer*>(node);
    if (list && name == "ccb") return list->setCcb(std::string(value));
    if (list && name == "selected frame") return list->setSelectedFramePath(std::string(value));
    if (list && name == "hide with tag") return list->setHideWithTag(std::string(value));
    if (list && name == "empty text") return list->setEmptyText(std::string(value));
    CcbControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace ui
