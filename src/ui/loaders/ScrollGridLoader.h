// Loads the scroll grid and the map view ("GridScrollView", "MapScrollView"), whose string
// properties are "ccb", "cells per row" (a number in text), "my key" and "dir" (a number in
// text). Every string but "dir" then also goes to the configuration and the engine; checks
// and integers go straight to the engine's scroll view loader.
#pragma once

#include <string>

#include "engine/core/TextNumber.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "ui/lists/ConfigurableScrollView.h"
#include "ui/lists/GridScrollView.h"
#include "ui/lists/MapScrollView.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

template <class View>
class ScrollGridLoader : public ConfigurableLoader<engine::ScrollViewLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader() {
        return engine::Ref<engine::NodeLoader>::adopt(new ScrollGridLoader());
    }
    engine::Ref<engine::Node> createNode(engine::Node*, engine::LayoutReader&) override {
        return View::create();
    }

    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override {
        if (auto* view = dynamic_cast<View*>(node)) {
            if (name == "dir") return view->setDir(engine::parseInt(value));
            if (name == "ccb") view->setCcb(std::string(value));
            if (name == "cells per row") view->setNumbersOfCellsPerRow(engine::parseInt(value));
            if (name == "my key") view->setMyKey(std::string(value));
            if (name == "ccb" || name == "cells per row" || name == "my key")
                reader.markPropertyTaken();
        }
        ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override {
        engine::ScrollViewLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override {
        engine::ScrollViewLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }

  protected:
    ScrollGridLoader() = default;
};

using GridScrollViewLoader = ScrollGridLoader<GridScrollView>;
using MapScrollViewLoader = ScrollGridLoader<MapScrollView>;

}  // namespace ui
