// Loads configurable buttons: "segment name", "default select" and "auto layout"; every
// other name goes to the button's configuration, then to the engine's button loader. Its
// handlers also serve the switch, the stepping button and the chat's text field.
#pragma once

#include "engine/layout/ButtonLoader.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

class CcbButtonLoader : public ConfigurableLoader<engine::ButtonLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;

    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    CcbButtonLoader() = default;
};

// "checked title" sets the checked title; "title|1", the normal state's title, is kept as
// the normal title and then set on the button as usual.
class SwitchButtonLoader : public CcbButtonLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    SwitchButtonLoader() = default;
};

// The integers "min", "max" and "step".
class IncreaseButtonLoader : public CcbButtonLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;

  protected:
    IncreaseButtonLoader() = default;
};

}  // namespace ui
