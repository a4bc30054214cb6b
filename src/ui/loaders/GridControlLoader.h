// Loads grids ("GridControl"): "space", "cell height" and "cell width" (floats), "cells per
// row" (integer; other integers go to the configuration, then the engine), "auto select",
// "enable scroll", "can select" and "can horizontal scroll" (checks), "ccb", "first cell",
// "cell frame" and "cell frame selected" (strings).
#pragma once

#include "engine/layout/NodeLoader.h"
#include "ui/lists/GridControl.h"
#include "ui/loaders/CcbControlLoader.h"

namespace ui {

class GridControlLoader : public CcbControlLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;

    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, std::string_view name,
                               float value, engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    GridControlLoader() = default;
};

}  // namespace ui
