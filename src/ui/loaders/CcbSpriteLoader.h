// The loaders of the data-bound pictures. CcbSpriteLoader: "jpg", "animation scheme",
// "textures", "directory", "scale count" and "key" (which also shows the empty picture).
// CustomCardLoader: "title" (the position), "ccb", "arr key", "selected image" and "name";
// a card ignores every other string. ProgressBarLoader: "total", "horizontal", "texture",
// "bar rect", "total key". DoubleProgressBarLoader: "show label", "show second bar",
// "scale table"; it ignores "textures" and "directory".
#pragma once

#include "engine/layout/NineSliceLoader.h"
#include "engine/layout/SpriteLoader.h"
#include "ui/loaders/ConfigurableLoader.h"

namespace ui {

class CcbSpriteLoader : public ConfigurableLoader<engine::SpriteLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    CcbSpriteLoader() = default;
};

class CustomCardLoader : public engine::SpriteLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    CustomCardLoader() = default;
};

// The bars' integers skip the configuration.
class BarLoader : public ConfigurableLoader<engine::NineSliceLoader> {
  public:
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                 int value, engine::LayoutReader& reader) override;

  protected:
    BarLoader() = default;
};

class ProgressBarLoader : public BarLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, std::string_view name,
                               float value, engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    ProgressBarLoader() = default;
};

class DoubleProgressBarLoader : public BarLoader {
  public:
    static engine::Ref<engine::NodeLoader> loader();
    engine::Ref<engine::Node> createNode(engine::Node* parent,
                                         engine::LayoutReader& reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override;

  protected:
    DoubleProgressBarLoader() = default;
};

}  // namespace ui
