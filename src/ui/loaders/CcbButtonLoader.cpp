#include "ui/loaders/CcbButtonLoader.h"

#include "engine/layout/PropertyNames.h"
#include "ui/loaders/PropertySetters.h"
#include "ui/widgets/IncreaseButton.h"
#include "ui/widgets/SwitchButton.h"

namespace ui {

namespace {

const PropertySetters<CcbButton, bool> kButtonChecks{
    {"default select", [](CcbButton& button, bool on) { button.setDefaultSelect(on); }},
    {"auto layout", [](CcbButton& button, bool on) { button.setAutoLayout(on); }},
};
const PropertySetters<CcbButton, std::string_view> kButtonStrings{
    {"segment name",
     [](CcbButton& button, std::string_view name) { button.setSegmentName(std::string(name)); }},
};
const PropertySetters<IncreaseButton, int> kIncreaseIntegers{
    {"min", [](IncreaseButton& button, int value) { button.setMinValue(value); }},
    {"max", [](IncreaseButton& button, int value) { button.setMaxValue(value); }},
    {"step", [](IncreaseButton& button, int value) { button.setStep(value); }},
};

}  // namespace

engine::Ref<engine::NodeLoader> CcbButtonLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new CcbButtonLoader);
}

engine::Ref<engine::Node> CcbButtonLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return CcbButton::create();
}

void CcbButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                            std::string_view name, bool value,
                                            engine::LayoutReader& reader) {
    if (kButtonChecks.apply(node, name, value)) return;
    ConfigurableLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CcbButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                             std::string_view name, std::string_view value,
                                             engine::LayoutReader& reader) {
    if (kButtonStrings.apply(node, name, value)) return;
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> SwitchButtonLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new SwitchButtonLoader);
}

engine::Ref<engine::Node> SwitchButtonLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return SwitchButton::create();
}

void SwitchButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                std::string_view name, std::string_view value,
                                                engine::LayoutReader& reader) {
    auto* button = dynamic_cast<SwitchButton*>(node);
    if (button && name == "checked title") return button->setCheckedTitle(std::string(value));
    if (button && name == engine::prop::titleNormal) button->setNormalTitle(std::string(value));
    CcbButtonLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> IncreaseButtonLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new IncreaseButtonLoader);
}

engine::Ref<engine::Node> IncreaseButtonLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return IncreaseButton::create();
}

void IncreaseButtonLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                   std::string_view name, int value,
                                                   engine::LayoutReader& reader) {
    if (kIncreaseIntegers.apply(node, name, value)) return;
    CcbButtonLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

}  // namespace ui
