// The loaders of the configurable controls that are not buttons. CcbControlLoader makes no
// node of its own; it gives lists, grids and the number picker their common handling:
// strings and checks go to the configuration first, a binding is kept in the configuration
// before the engine binds it, "anchorPoint" and "preferedSize" set the anchor and the size,
// and font names, scaled floats, pictures, colours and other points are ignored.
#pragma once

#include "engine/layout/ControlLoader.h"
#include "engine/layout/LayoutReader.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

class CcbControlLoader : public ConfigurableLoader<engine::ControlLoader> {
  public:
    // Integers skip the configuration unless a derived loader says otherwise.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, std::string_view name,
                               engine::Vec2 value, engine::LayoutReader& reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, std::string_view name,
                              engine::Size value, engine::LayoutReader& reader) override;
    void onHandlePropTypeFontName(engine::Node*, engine::Node*, std::string_view, std::string_view,
                                  engine::LayoutReader& reader) override {
        reader.propertyNotTaken();
    }
    void onHandlePropTypeScaledFloat(engine::Node*, engine::Node*, std::string_view, float,
                                     engine::LayoutReader& reader) override {
        reader.propertyNotTaken();
    }
    void onHandlePropTypeSpriteFrame(engine::Node*, engine::Node*, std::string_view,
                                     engine::Texture*, engine::LayoutReader& reader) override {
        reader.propertyNotTaken();
    }
    void onHandlePropTypeColour(engine::Node*, engine::Node*, std::string_view, engine::Color3B,
                                engine::LayoutReader& reader) override {
        reader.propertyNotTaken();
    }

  protected:
    CcbControlLoader() = default;
    // The configuration, then the engine: for the grid and the picker.
    void offerInteger(engine::Node* node, engine::Node* parent, std::string_view name, int value,
                      engine::LayoutReader& reader);
};

// The integers "min", "max" and "price"; the strings "min key", "max key", "price key" and
// "unit".
class NumberPickerControlLoader : public CcbControlLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    NumberPickerControlLoader() = default;
};

}  // namespace ui
