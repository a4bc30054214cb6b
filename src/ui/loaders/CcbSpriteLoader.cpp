#include "ui/loaders/CcbSpriteLoader.h"

#include "engine/core/TextNumber.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/loaders/PropertySetters.h"
#include "ui/widgets/CcbSprite.h"
#include "ui/widgets/CustomCard.h"
#include "ui/widgets/DoubleProgressBar.h"
#include "ui/widgets/ProgressBar.h"

namespace ui {

namespace {

std::string copy(std::string_view text) {
    return std::string(text);
}

const PropertySetters<CcbSprite, std::string_view> kSpriteStrings{
    {"textures", [](CcbSprite& sprite,
                    std::string_view map) { sprite.setTextures(dictFromConfigString(map)); }},
    {"directory",
     [](CcbSprite& sprite, std::string_view dir) { sprite.setTextureDirectory(copy(dir)); }},
    {"scale count",
     [](CcbSprite& sprite, std::string_view name) { sprite.setScaleCount(copy(name)); }},
};
const PropertySetters<CustomCard, std::string_view> kCardStrings{
    {"title", [](CustomCard& card, std::string_view pos) { card.setPos(copy(pos)); }},
    {"ccb", [](CustomCard& card, std::string_view layout) { card.setCcb(copy(layout)); }},
    {"arr key", [](CustomCard& card, std::string_view key) { card.setArrKey(copy(key)); }},
    {"selected image",
     [](CustomCard& card, std::string_view file) { card.setSelectedImage(copy(file)); }},
    {"name", [](CustomCard& card, std::string_view name) { card.setName(copy(name)); }},
};

// "x,y,width,height"; fewer than four numbers leave the rectangle as it is.
void setBarRect(ProgressBar& bar, std::string_view text) {
    const auto parts = splitText(text, ",");
    if (parts.size() < 4) return;
    const auto number = [&](std::size_t i) {
        return static_cast<float>(engine::parseDouble(parts[i]));
    };
    bar.setBarRect({number(0), number(1), number(2), number(3)});
}

const PropertySetters<ProgressBar, std::string_view> kBarStrings{
    {"texture", [](ProgressBar& bar, std::string_view file) { bar.setTexture(copy(file)); }},
    {"bar rect", setBarRect},
    {"total key", [](ProgressBar& bar, std::string_view key) { bar.setTotalKey(copy(key)); }},
};
const PropertySetters<DoubleProgressBar, bool> kDoubleBarChecks{
    {"show label", [](DoubleProgressBar& bar, bool on) { bar.setShowsLabel(on); }},
    {"show second bar", [](DoubleProgressBar& bar, bool on) { bar.setShowsSecondBar(on); }},
};

}  // namespace

engine::Ref<engine::NodeLoader> CcbSpriteLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new CcbSpriteLoader);
}

engine::Ref<engine::Node> CcbSpriteLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return CcbSprite::create();
}

void CcbSpriteLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                            std::string_view name, bool value,
                                            engine::LayoutReader& reader) {
    auto* sprite = dynamic_cast<CcbSprite*>(node);
    if (sprite && name == "jpg") return sprite->setIsJpg(value);
    ConfigurableLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CcbSpriteLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                              std::string_view name, int value,
                                              engine::LayoutReader& reader) {
    auto* sprite = dynamic_cast<CcbSprite*>(node);
    if (sprite && name == "animation scheme") return sprite->setAnimationScheme(value);
    ConfigurableLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

// "key" is the configuration's, and the sprite shows the empty picture until its data comes.
void CcbSpriteLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                             std::string_view name, std::string_view value,
                                             engine::LayoutReader& reader) {
    if (kSpriteStrings.apply(node, name, value)) return;
    auto* sprite = dynamic_cast<CcbSprite*>(node);
    if (!sprite || name != "key")
        return ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
    sprite->onHandlePropTypeString(node, parent, name, value, reader);
    sprite->showPlaceholder();
}

engine::Ref<engine::NodeLoader> CustomCardLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new CustomCardLoader);
}

engine::Ref<engine::Node> CustomCardLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return CustomCard::create();
}

// A card takes no conditions or keys from its layout: its other strings go nowhere.
void CustomCardLoader::onHandlePropTypeString(engine::Node* node, engine::Node*,
                                              std::string_view name, std::string_view value,
                                              engine::LayoutReader& reader) {
    if (!kCardStrings.apply(node, name, value)) reader.propertyNotTaken();
}

void BarLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                        std::string_view name, int value,
                                        engine::LayoutReader& reader) {
    engine::NineSliceLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> ProgressBarLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new ProgressBarLoader);
}

// The bar starts on its default well; the layout's "image" then replaces the picture.
engine::Ref<engine::Node> ProgressBarLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return ProgressBar::create();
}

void ProgressBarLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                              std::string_view name, float value,
                                              engine::LayoutReader& reader) {
    auto* bar = dynamic_cast<ProgressBar*>(node);
    if (bar && name == "total") return bar->setTotalValue(value);
    BarLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ProgressBarLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                              std::string_view name, bool value,
                                              engine::LayoutReader& reader) {
    auto* bar = dynamic_cast<ProgressBar*>(node);
    if (bar && name == "horizontal") return bar->setHorizontal(value);
    BarLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ProgressBarLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                               std::string_view name, std::string_view value,
                                               engine::LayoutReader& reader) {
    if (kBarStrings.apply(node, name, value)) return;
    BarLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> DoubleProgressBarLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new DoubleProgressBarLoader);
}

engine::Ref<engine::Node> DoubleProgressBarLoader::createNode(engine::Node*,
                                                              engine::LayoutReader&) {
    return DoubleProgressBar::create();
}

void DoubleProgressBarLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                    std::string_view name, bool value,
                                                    engine::LayoutReader& reader) {
    if (kDoubleBarChecks.apply(node, name, value)) return;
    BarLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void DoubleProgressBarLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                     std::string_view name, std::string_view value,
                                                     engine::LayoutReader& reader) {
    auto* bar = dynamic_cast<DoubleProgressBar*>(node);
    if (bar && (name == "textures" || name == "directory")) return;
    if (bar && name == "scale table") return bar->setScaleTable(std::string(value));
    BarLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace ui
