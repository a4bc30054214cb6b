#include "ui/loaders/CcbControlLoader.h"

#include "engine/layout/PropertyNames.h"
#include "ui/loaders/PropertySetters.h"
#include "ui/widgets/NumberPickerControl.h"

namespace ui {

namespace {

using Picker = NumberPickerControl;
const PropertySetters<Picker, int> kPickerIntegers{
    {"min", [](Picker& picker, int value) { picker.setMinValue(value); }},
    {"max", [](Picker& picker, int value) { picker.setMaxValue(value); }},
    {"price", [](Picker& picker, int value) { picker.setPrice(value); }},
};
const PropertySetters<Picker, std::string_view> kPickerStrings{
    {"min key", [](Picker& picker, std::string_view key) { picker.setMinKey(std::string(key)); }},
    {"max key", [](Picker& picker, std::string_view key) { picker.setMaxKey(std::string(key)); }},
    {"price key",
     [](Picker& picker, std::string_view key) { picker.setPriceKey(std::string(key)); }},
    {"unit", [](Picker& picker, std::string_view unit) { picker.setUnit(std::string(unit)); }},
};

}  // namespace

void CcbControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                               std::string_view name, int value,
                                               engine::LayoutReader& reader) {
    engine::ControlLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void CcbControlLoader::offerInteger(engine::Node* node, engine::Node* parent, std::string_view name,
                                    int value, engine::LayoutReader& reader) {
    ConfigurableLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

// The position is the reader's own kind of property, not one of the control's points.
void CcbControlLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                             std::string_view name, engine::Vec2 value,
                                             engine::LayoutReader& reader) {
    if (name == engine::prop::anchorPoint) return node->setAnchorPoint(value);
    if (name == engine::prop::position)
        return engine::ControlLoader::onHandlePropTypePoint(node, parent, name, value, reader);
    reader.propertyNotTaken();
}

void CcbControlLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                            std::string_view name, engine::Size value,
                                            engine::LayoutReader& reader) {
    if (name == engine::prop::preferredSize) return node->setContentSize(value);
    engine::NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> NumberPickerControlLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new NumberPickerControlLoader);
}

engine::Ref<engine::Node> NumberPickerControlLoader::createNode(engine::Node*,
                                                                engine::LayoutReader&) {
    return NumberPickerControl::create();
}

void NumberPickerControlLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                        std::string_view name, int value,
                                                        engine::LayoutReader& reader) {
    if (kPickerIntegers.apply(node, name, value)) return;
    offerInteger(node, parent, name, value, reader);
}

void NumberPickerControlLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                       std::string_view name,
                                                       std::string_view value,
                                                       engine::LayoutReader& reader) {
    if (kPickerStrings.apply(node, name, value)) return;
    CcbControlLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace ui
