// Loads lists ("ListContainer", and "FormList" through FormListLoader): "cell height" and
// "cell width" (floats), "auto select", "parent as delegate" and "allow drag cell"
// (checks), "ccb", "selected frame", "hide with tag" and "empty text" (strings). Other names go on
// as for every configurable control.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "ui/lists/FormList.h"
#include "ui/lists/ListContainer.h"
#include "ui/loaders/CcbControlLoader.h"

namespace ui {

class ListContainerLoader : public CcbControlLoader {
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
    ListContainerLoader() = default;
};

using FormListLoader = engine::LoaderFor<FormList, ListContainerLoader>;

}  // namespace ui
