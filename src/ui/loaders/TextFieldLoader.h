// The loaders of the text widgets. TextFieldLoader: "bg" (builds the edit box on that
// picture), "font size" and "length"; its checks skip the configuration. ChatLabelLoader:
// "font size", "format", "enter string" and "replaces", each then also offered to the
// configuration and the engine.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

class TextFieldLoader : public ConfigurableLoader<engine::NodeLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;

  protected:
    TextFieldLoader() = default;
};

class ChatLabelLoader : public ConfigurableLoader<engine::NodeLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;

  protected:
    ChatLabelLoader() = default;
};

}  // namespace ui
