#include "ui/loaders/GridControlLoader.h"

namespace ui {

engine::Ref<engine::NodeLoader> GridControlLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new GridControlLoader());
}

engine::Ref<engine::Node> GridControlLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return GridControl::create();
}

void GridControlLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                              std::string_view name, float value,
                                              engine::LayoutReader& reader) {
    auto* grid = dynamic_cast<GridControl*>(node);
    if (grid && name == "space") return grid->setSpace(value);
    if (grid && name == "cell height") return grid->setCellHeight(value);
    if (grid && name == "cell width") return grid->setCellWidth(value);
    CcbControlLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void GridControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                std::string_view name, int value,
                                                engine::LayoutReader& reader) {
    auto* grid = dynamic_cast<GridControl*>(node);
    if (grid && name == "cells per row") return grid->setNumbersOfCellsPerRow(value);
    offerInteger(node, parent, name, value, reader);
}

void GridControlLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                              std::string_view name, bool value,
                                              engine::LayoutReader& reader) {
    auto* grid = dynamic_cast<GridControl*>(node);
    if (grid && name == "auto select") return grid->setAutoSelect(value);
    if (grid && name == "enable scroll") return grid->setEnableScroll(value);
    if (grid && name == "can select") return grid->setCanSelect(value);
    if (grid && name == "can horizontal scroll") return grid->setCanHorizontalScroll(value);
    CcbControlLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void GridControlLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                               std::string_view name, std::string_view value,
                                               engine::LayoutReader& reader) {
    auto* grid = dynamic_cast<GridControl*>(node);
    if (grid && name == "ccb") return grid->setCcb(std::string(value));
    if (grid && name == "first cell") return grid->setFirstCellCcb(std::string(value));
    if (grid && name == "cell frame") return grid->setCellFrame(std::string(value));
    if (grid && name == "cell frame selected")
        return grid->setCellFrameSelected(std::string(value));
    CcbControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace ui
