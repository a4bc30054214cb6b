// The loader of a class that carries ControlConfigure, on top of the engine loader of its
// node kind: a property of a kind the configuration is offered (strings, checks and
// integers unless the loader names fewer) that the class's own loader did not take goes to
// the node's configuration, and what that does not take goes to the engine loader. Every
// control-event binding is kept in the configuration before the engine binds it.
//
//     using SubPageLoader = engine::LoaderFor<SubPage, ConfigurableLoader<engine::LayerLoader>>;
//
// A widget's loader with names of its own is a table on top of this (engine::TableLoader).
#pragma once

#include <string_view>

#include "engine/layout/NodeLoader.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

// The kinds a loader offers to the configuration.
enum ConfigKinds : unsigned {
    configStrings = 1,
    configChecks = 2,
    configIntegers = 4,
    configAll = configStrings | configChecks | configIntegers,
};

template <class EngineLoader, unsigned offered = configAll>
class ConfigurableLoader : public EngineLoader {
  public:
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override {
        auto* config = (offered & configStrings) ? configureOf(node) : nullptr;
        if (config && config->onHandlePropTypeString(node, parent, name, value, reader)) return;
        EngineLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override {
        auto* config = (offered & configChecks) ? configureOf(node) : nullptr;
        if (config && config->onHandlePropTypeCheck(node, parent, name, value, reader)) return;
        EngineLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override {
        auto* config = (offered & configIntegers) ? configureOf(node) : nullptr;
        if (config && config->onHandlePropTypeInteger(node, parent, name, value, reader)) return;
        EngineLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeBinding(engine::Node* node, engine::Node* parent,
                                 const engine::ControlBinding& binding,
                                 engine::LayoutReader& reader) override {
        if (auto* config = configureOf(node)) config->saveActionData(binding);
        EngineLoader::onHandlePropTypeBinding(node, parent, binding, reader);
    }

  protected:
    ConfigurableLoader() = default;
};

}  // namespace ui
