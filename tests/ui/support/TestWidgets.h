// Small configurable widgets for the framework's tests, standing in for the real button and
// label: a button that can belong to a segment, and a label that shows the text at its key.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/ControlButton.h"
#include "engine/layout/BaseLoaders.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/loaders/ConfigurableLoader.h"
#include "ui/page/SegmentButton.h"

namespace ui_test {

// The loader below fills the public fields from the layout, and the segment code reads them
// through the SegmentButton getters. The using line keeps the other reloadData overloads callable,
// which the override would otherwise hide.
class TestButton : public engine::ControlButton,
                   public ui::ControlConfigure,
                   public ui::SegmentButton {
  public:
    // Returns null if init fails; the Ref then releases the unfinished button.
    static engine::Ref<TestButton> create() {
        auto button = engine::Ref<TestButton>::adopt(new TestButton);
        return button->init() ? button : nullptr;
    }
    using ControlConfigure::reloadData;
    // Keeps the data it is given, as buttons do, for its alert and its parameters.
    void reloadData(engine::Dictionary* data) override {
        ControlConfigure::reloadData(data);
        setDictValue(data);
    }
    const std::string& getSegmentName() const override { return segment; }
    bool getDefaultSelect() const override { return defaultSelect; }
    bool getAutoLayout() const override { return autoLayout; }

    std::string segment;
    bool defaultSelect = false;
    // The loader has no attribute for this, so a button from a layout keeps true unless a test
    // changes the field.
    bool autoLayout = true;

  protected:
    TestButton() = default;
};

class TestLabel : public engine::Label, public ui::ControlConfigure {
  public:
    static engine::Ref<TestLabel> create() {
        auto label = engine::Ref<TestLabel>::adopt(new TestLabel);
        return label->init() ? label : nullptr;
    }
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override {
        ControlConfigure::reloadData(data);
        // Counts calls, not changes: the same data given twice adds 2 even though the text stays
        // the same.
        ++reloads;
        setString(ui::textForKeyPath(data, getKey()));
    }
    int reloads = 0;

  protected:
    TestLabel() = default;
};

// "segment" and "check:default-select" of a test button; everything else as any configurable
// button.
class TestButtonLoader : public ui::ConfigurableLoader<engine::ButtonLoader> {
  public:
    static engine::Ref<engine::NodeLoader> loader() {
        return engine::Ref<engine::NodeLoader>::adopt(new TestButtonLoader);
    }
    // Making the node here is what lets the casts to TestButton in the two handlers below succeed.
    engine::Ref<engine::Node> createNode(engine::Node*, engine::LayoutReader&) override {
        return TestButton::create();
    }
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, std::string_view name,
                                std::string_view value, engine::LayoutReader& reader) override {
        // The name is taken here and not passed on; other strings go to the base loader. Assigning
        // to a std::string copies the characters, so the button does not depend on the reader's
        // buffer.
        if (auto* button = dynamic_cast<TestButton*>(node); button && name == "segment")
            return void(button->segment = value);
        ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, std::string_view name,
                               bool value, engine::LayoutReader& reader) override {
        // The layout spells it check:default-select, but the name arrives with a space instead of
        // the dash. Comparing with the dashed form would never match.
        if (auto* button = dynamic_cast<TestButton*>(node); button && name == "default select")
            return void(button->defaultSelect = value);
        ConfigurableLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
};

using TestLabelLoader = engine::LoaderFor<TestLabel, ui::ConfigurableLoader<engine::LabelLoader>>;

// Call this before loading a layout that uses either element. The names given here must equal the
// element names in the layout text.
inline void registerTestWidgets() {
    auto& library = engine::NodeLoaderLibrary::shared();
    library.registerNodeLoader("TestButton", TestButtonLoader::loader());
    library.registerNodeLoader("TestLabel", TestLabelLoader::loader());
}

}  // namespace ui_test
