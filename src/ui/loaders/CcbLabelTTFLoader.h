// The loaders of the data-bound labels. CcbLabelTTFLoader ("CcbLabelTTF" and "CcbLabel"):
// "color scheme", "remove html tags", "format" and "replaces", then the configuration, then
// the engine's label loader. TimerLabelLoader adds the countdown's names.
// CcbLabelAtlasLoader: "texture"; its strings then go to the configuration and the engine.
#pragma once

#include "engine/layout/LabelLoader.h"
#include "engine/layout/NodeLoader.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

class CcbLabelTTFLoader : public ConfigurableLoader<engine::LabelLoader> {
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
    CcbLabelTTFLoader() = default;
};

class TimerLabelLoader : public CcbLabelTTFLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    TimerLabelLoader() = default;
};

// Its anchor point goes to the digits, as the widget's own setter does.
class CcbLabelAtlasLoader : public ConfigurableLoader<engine::NodeLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;
    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, std::string_view name,
                               engine::Vec2 value, engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;

  protected:
    CcbLabelAtlasLoader() = default;
};

}  // namespace ui
