#include "ui/loaders/TextFieldLoader.h"
#include "engine/layout/LayoutReader.h"

#include "ui/config/ConfigStrings.h"
#include "ui/loaders/PropertySetters.h"
#include "ui/text/ChatLabel.h"
#include "ui/widgets/TextField.h"

namespace ui {

namespace {

const PropertySetters<TextField, std::string_view> kFieldStrings{
    {"bg", [](TextField& field, std::string_view picture) { field.initWithFile(picture); }},
};
const PropertySetters<TextField, int> kFieldIntegers{
    {"font size", [](TextField& field, int size) { field.setFontSize(size); }},
    {"length", [](TextField& field, int characters) { field.setLengthLimit(characters); }},
};
const PropertySetters<ChatLabel, std::string_view> kChatStrings{
    {"format", [](ChatLabel& label, std::string_view text) { label.setFormat(std::string(text)); }},
    {"enter string",
     [](ChatLabel& label, std::string_view marker) { label.setBreakMarker(std::string(marker)); }},
    {"replaces",
     [](ChatLabel& label, std::string_view text) {
         label.setReplaces(replaceMapFromConfigString(text));
     }},
};
const PropertySetters<ChatLabel, int> kChatIntegers{
    {"font size", [](ChatLabel& label, int size) { label.SetFont(size, "Helvetica"); }},
};

}  // namespace

engine::Ref<engine::NodeLoader> TextFieldLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new TextFieldLoader);
}

engine::Ref<engine::Node> TextFieldLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return TextField::create();
}

void TextFieldLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                             std::string_view name, std::string_view value,
                                             engine::LayoutReader& reader) {
    if (kFieldStrings.apply(node, name, value)) return;
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void TextFieldLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                              std::string_view name, int value,
                                              engine::LayoutReader& reader) {
    if (kFieldIntegers.apply(node, name, value)) return;
    ConfigurableLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void TextFieldLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                            std::string_view name, bool value,
                                            engine::LayoutReader& reader) {
    engine::NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> ChatLabelLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new ChatLabelLoader);
}

engine::Ref<engine::Node> ChatLabelLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return ChatLabel::create();
}

void ChatLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                             std::string_view name, std::string_view value,
                                             engine::LayoutReader& reader) {
    if (kChatStrings.apply(node, name, value)) reader.markPropertyTaken();
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ChatLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                              std::string_view name, int value,
                                              engine::LayoutReader& reader) {
    if (kChatIntegers.apply(node, name, value)) reader.markPropertyTaken();
    ConfigurableLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

}  // namespace ui
