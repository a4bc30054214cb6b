// Loads log lists ("LogList"): "cell height" (float), "format" and "color" (strings; the
// colour is "red,green,blue" in decimal, and fewer than three parts leave it white). Other
// strings go to the configuration, then the engine; checks and integers go straight to the
// engine.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "ui/lists/LogList.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

class LogListLoader : public ConfigurableLoader<engine::NodeLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;

    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, std::string_view name,
                               float value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;

  protected:
    LogListLoader() = default;
};

}  // namespace ui
