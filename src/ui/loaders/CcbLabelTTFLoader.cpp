/*
 * Turns layout properties into setter calls on the data-bound labels. A timer label is read
 * through two tables, its own first and then the plain label's, before the configuration and the
 * engine get a turn. An entry normally ends the search for its name; those marked passOn run their
 * setter and let the name travel on.
 */
#include "ui/loaders/CcbLabelTTFLoader.h"

#include <string>

#include "engine/layout/PropertyNames.h"
#include "ui/config/ConfigStrings.h"

namespace ui {

namespace {

using V = std::string_view;

// "date" and "for date" stop the count from running of itself, whatever their value.
void setForDate(TimerLabel& label, bool on) {
    // The argument is a fixed false, so "date" set to false still switches running off. An "auto
    // run" read afterwards calls setAutoRun again with its own value, so the order of the two
    // properties matters.
    label.setAutoRun(false);
    label.setForDate(on);
}

}  // namespace

// "format" and "replaces" are then offered to the configuration too, which does not know them.
const engine::LoaderTable<CcbLabelTTF> kCcbLabelProperties{
    .integers = {{"color scheme",
                  [](CcbLabelTTF& label, int scheme) {
                      // The layout's number is cast straight to the enum, so changing the values
                      // of the enumerators changes what existing layouts select.
                      label.setColorScheme(static_cast<CcbLabelColorScheme>(scheme));
                  }}},
    .checks = {{"remove html tags",
                [](CcbLabelTTF& label, bool on) { label.setRemoveHtmlTags(on); }}},
    .strings = {{"format", [](CcbLabelTTF& label, V text) { label.setFormat(std::string(text)); },
                 engine::Then::passOn},
                {"replaces",
                 [](CcbLabelTTF& label, V text) {
                     // The text is parsed into a map for the label here, while the next loader is
                     // offered the text as it was read.
                     label.setReplaces(replaceMapFromConfigString(text));
                 },
                 engine::Then::passOn}},
};

// "parent as delegate" drops the check's value and passes true, so naming the property is enough,
// whereas the other checks hand over the value they were given.
const engine::LoaderTable<TimerLabel> kTimerLabelProperties{
    .checks = {{"auto run", [](TimerLabel& label, bool on) { label.setAutoRun(on); }},
               {"start from now", [](TimerLabel& label, bool on) { label.setStartFromNow(on); }},
               {"msec", [](TimerLabel& label, bool on) { label.setMsec(on); }},
               {"date", setForDate},
               {"for date", setForDate},
               {"parent as delegate",
                [](TimerLabel& label, bool) { label.setParentAsDelegate(true); }},
               {"show with day", [](TimerLabel& label, bool on) { label.setShowWithDay(on); }},
               {"show with no unit",
                [](TimerLabel& label, bool on) { label.setShowWithNoUnit(on); }},
               {"show hour", [](TimerLabel& label, bool on) { label.setShowHour(on); }},
               {"show with day and hour",
                [](TimerLabel& label, bool on) { label.setShowWithDayHour(on); }}},
    .strings = {{"prefix", [](TimerLabel& label, V text) { label.setPrefix(std::string(text)); }},
                {"suffix", [](TimerLabel& label, V text) { label.setSuffix(std::string(text)); }},
                {"date format",
                 [](TimerLabel& label, V text) { label.setDateFormatter(std::string(text)); }},
                {"send to parent when finish",
                 [](TimerLabel& label, V type) {
                     label.setSendFinishTypeToParent(std::string(type));
                 }},
                {"set parent",
                 [](TimerLabel& label, V name) { label.setMyParent(std::string(name)); }}},
};

// The anchor point ends here, so the engine's node loader does not apply it a second time;
// "texture" is passed on after its setter has run.
const engine::LoaderTable<CcbLabelAtlas> kCcbLabelAtlasProperties{
    .points = {{engine::prop::anchorPoint,
                [](CcbLabelAtlas& atlas, engine::Vec2 anchor) { atlas.setAnchorPoint(anchor); }}},
    .strings = {{"texture",
                 [](CcbLabelAtlas& atlas, V file) { atlas.setMyTexture(std::string(file)); },
                 engine::Then::passOn}},
};

}  // namespace ui
