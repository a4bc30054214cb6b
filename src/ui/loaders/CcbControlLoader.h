// The loaders of the configurable controls that are not buttons. CcbControlLoader makes no
// node of its own; it gives lists, grids and the number picker their common handling:
// strings and checks go to the configuration first (integers too where a loader offers
// them), a binding is kept in the configuration before the engine binds it, "anchorPoint"
// and "preferedSize" set the anchor and the size, and font names, scaled floats, pictures
// and colours are ignored.
//
// NumberPickerControlLoader: the integers "min", "max" and "price"; the strings "min key",
// "max key", "price key" and "unit"; its other integers go to the configuration too.
#pragma once

#include "engine/layout/ControlLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"
#include "engine/layout/TableLoader.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/widgets/NumberPickerControl.h"

namespace ui {

template <unsigned offered = configStrings | configChecks>
class CcbControlLoader : public ConfigurableLoader<engine::ControlLoader, offered> {
  public:
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, std::string_view name,
                              engine::Size value, engine::LayoutReader& reader) override {
        if (name == engine::prop::preferredSize) return node->setContentSize(value);
        engine::NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
    }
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
};

extern const engine::LoaderTable<NumberPickerControl> kNumberPickerProperties;
using NumberPickerControlLoader =
    engine::TableLoader<NumberPickerControl, CcbControlLoader<configAll>, kNumberPickerProperties>;

}  // namespace ui
