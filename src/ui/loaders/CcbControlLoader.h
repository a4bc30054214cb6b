// The common loader of the configurable controls (list, grid, number picker and the feature
// lists built on them). It makes no node itself.
//
// Strings and checks go to the control's configuration first, then to the engine; every
// binding is kept in the configuration before the engine binds it. Integers and floats go
// straight to the engine (the grid and the picker offer integers to the configuration
// themselves). Of the points only the anchor and the position count, of the sizes
// "preferedSize" sets the content size; fonts, scaled floats, pictures and colours are
// ignored.
#pragma once

#include "engine/layout/ControlLoader.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

class CcbControlLoader : public ConfigurableLoader<engine::ControlLoader> {
  public:
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, std::string_view name,
                               engine::Vec2 value, engine::LayoutReader& reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, std::string_view name,
                              engine::Size value, engine::LayoutReader& reader) override;
    void onHandlePropTypeScaledFloat(engine::Node*, engine::Node*, std::string_view, float,
                                     engine::LayoutReader&) override {}
    void onHandlePropTypeSpriteFrame(engine::Node*, engine::Node*, std::string_view,
                                     engine::Texture*, engine::LayoutReader&) override {}
    void onHandlePropTypeColour(engine::Node*, engine::Node*, std::string_view, engine::Color3B,
                                engine::LayoutReader&) override {}
    void onHandlePropTypeFontName(engine::Node*, engine::Node*, std::string_view, std::string_view,
                                  engine::LayoutReader&) override {}

  protected:
    CcbControlLoader() = default;
    // For the loaders that offer integers to the configuration before the engine.
    void offerIntegerToConfiguration(engine::Node* node, engine::Node* parent,
                                     std::string_view name, int value,
                                     engine::LayoutReader& reader);
};

}  // namespace ui
