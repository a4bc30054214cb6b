#include "ui/loaders/CcbLabelTTFLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"
#include "ui/config/ConfigStrings.h"
#include "ui/loaders/PropertySetters.h"
#include "ui/widgets/CcbLabelAtlas.h"
#include "ui/widgets/TimerLabel.h"

namespace ui {

namespace {

const PropertySetters<CcbLabelTTF, int> kLabelIntegers{
    {"color scheme",
     [](CcbLabelTTF& label, int scheme) {
         label.setColorScheme(static_cast<CcbLabelColorScheme>(scheme));
     }},
};
const PropertySetters<CcbLabelTTF, bool> kLabelChecks{
    {"remove html tags", [](CcbLabelTTF& label, bool on) { label.setRemoveHtmlTags(on); }},
};
// Both are then offered to the configuration too, which does not know them.
const PropertySetters<CcbLabelTTF, std::string_view> kLabelStrings{
    {"format",
     [](CcbLabelTTF& label, std::string_view text) { label.setFormat(std::string(text)); }},
    {"replaces",
     [](CcbLabelTTF& label, std::string_view text) {
         label.setReplaces(replaceMapFromConfigString(text));
     }},
};

// "date" and "for date" stop the count from running of itself, whatever their value.
void setForDate(TimerLabel& label, bool on) {
    label.setAutoRun(false);
    label.setForDate(on);
}

const PropertySetters<TimerLabel, bool> kTimerChecks{
    {"auto run", [](TimerLabel& label, bool on) { label.setAutoRun(on); }},
    {"start from now", [](TimerLabel& label, bool on) { label.setStartFromNow(on); }},
    {"msec", [](TimerLabel& label, bool on) { label.setMsec(on); }},
    {"date", setForDate},
    {"for date", setForDate},
    {"parent as delegate", [](TimerLabel& label, bool) { label.setParentAsDelegate(true); }},
    {"show with day", [](TimerLabel& label, bool on) { label.setShowWithDay(on); }},
    {"show with no unit", [](TimerLabel& label, bool on) { label.setShowWithNoUnit(on); }},
    {"show hour", [](TimerLabel& label, bool on) { label.setShowHour(on); }},
    {"show with day and hour", [](TimerLabel& label, bool on) { label.setShowWithDayHour(on); }},
};
const PropertySetters<TimerLabel, std::string_view> kTimerStrings{
    {"prefix",
     [](TimerLabel& label, std::string_view text) { label.setPrefix(std::string(text)); }},
    {"suffix",
     [](TimerLabel& label, std::string_view text) { label.setSuffix(std::string(text)); }},
    {"date format",
     [](TimerLabel& label, std::string_view text) { label.setDateFormatter(std::string(text)); }},
    {"send to parent when finish",
     [](TimerLabel& label, std::string_view type) {
         label.setSendFinishTypeToParent(std::string(type));
     }},
    {"set parent",
     [](TimerLabel& label, std::string_view name) { label.setMyParent(std::string(name)); }},
};

}  // namespace

engine::Ref<engine::NodeLoader> CcbLabelTTFLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new CcbLabelTTFLoader);
}

engine::Ref<engine::Node> CcbLabelTTFLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return CcbLabelTTF::create();
}

void CcbLabelTTFLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                std::string_view name, int value,
                                                engine::LayoutReader& reader) {
    if (kLabelIntegers.apply(node, name, value)) return;
    ConfigurableLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void CcbLabelTTFLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                              std::string_view name, bool value,
                                              engine::LayoutReader& reader) {
    if (kLabelChecks.apply(node, name, value)) return;
    ConfigurableLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CcbLabelTTFLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                               std::string_view name, std::string_view value,
                                               engine::LayoutReader& reader) {
    if (kLabelStrings.apply(node, name, value)) reader.markPropertyTaken();
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> TimerLabelLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new TimerLabelLoader);
}

engine::Ref<engine::Node> TimerLabelLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return TimerLabel::create();
}

void TimerLabelLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                             std::string_view name, bool value,
                                             engine::LayoutReader& reader) {
    if (kTimerChecks.apply(node, name, value)) return;
    CcbLabelTTFLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void TimerLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                              std::string_view name, std::string_view value,
                                              engine::LayoutReader& reader) {
    if (kTimerStrings.apply(node, name, value)) return;
    CcbLabelTTFLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

engine::Ref<engine::NodeLoader> CcbLabelAtlasLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new CcbLabelAtlasLoader);
}

engine::Ref<engine::Node> CcbLabelAtlasLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return CcbLabelAtlas::create();
}

void CcbLabelAtlasLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                 std::string_view name, std::string_view value,
                                                 engine::LayoutReader& reader) {
    auto* atlas = dynamic_cast<CcbLabelAtlas*>(node);
    if (atlas && name == "texture") {
        atlas->setMyTexture(std::string(value));
        reader.markPropertyTaken();
    }
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void CcbLabelAtlasLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                std::string_view name, engine::Vec2 value,
                                                engine::LayoutReader& reader) {
    auto* atlas = dynamic_cast<CcbLabelAtlas*>(node);
    if (atlas && name == engine::prop::anchorPoint) return atlas->setAnchorPoint(value);
    ConfigurableLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void CcbLabelAtlasLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                std::string_view name, bool value,
                                                engine::LayoutReader& reader) {
    engine::NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void CcbLabelAtlasLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                  std::string_view name, int value,
                                                  engine::LayoutReader& reader) {
    engine::NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

}  // namespace ui
