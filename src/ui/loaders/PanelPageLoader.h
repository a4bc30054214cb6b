// Loads pages: the page properties of a layout's root ("command", "page size", "touch
// priority", "show frame", "parameters", "other parameters", "required messages", "page key",
// "begin key", "end key", "item key", "total key"); every other name goes to the layer
// loader. A screen's loader is one line:
//
//     using ArenaPanelLoader = PageLoaderFor<ArenaPanel>;
#pragma once

#include <concepts>

#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoader.h"

namespace ui {

class PanelPageLoader : public engine::LayerLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;

    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    PanelPageLoader() = default;
};

// A new, initialised node of the class: its own static create() when it has one that gives
// this very class, else its default constructor (public, or this function a friend) and init.
template <class T>
engine::Ref<T> createInitialised() {
    if constexpr (requires {
                      { T::create() } -> std::same_as<engine::Ref<T>>;
                  }) {
        return T::create();
    } else {
        auto node = engine::Ref<T>::adopt(new T);
        return node->init() ? node : nullptr;
    }
}

// The loader of a screen with no properties of its own beyond the page's.
template <class Page>
class PageLoaderFor : public PanelPageLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader() {
        return engine::Ref<engine::NodeLoader>::adopt(new PageLoaderFor);
    }
    engine::Ref<engine::Node> createNode(engine::Node*, engine::LayoutReader&) override {
        return createInitialised<Page>();
    }
};

}  // namespace ui
