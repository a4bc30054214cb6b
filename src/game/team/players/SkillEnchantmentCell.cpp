/*
 * Runs one attribute's row, where points are added to a saved value up to a current maximum. The
 * layout's title and key are collected first, and the first reload with a player builds the
 * content and binds it to the key. Afterwards the row reads and writes the player's dictionary
 * directly: the saved value stays untouched and added points go into the addition dictionary. A
 * tap asks the delegate about the price before it adds a point, and each change refreshes the
 * content and the add button's state.
 */
#include "game/team/players/SkillEnchantmentCell.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "game/team/players/AttributeTraining.h"
#include "ui/page/LayoutFile.h"
#include "ui/text/Conditions.h"
#include "ui/widgets/DoubleProgressBar.h"
#include "ui/widgets/IncreaseButton.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

// The reference takes over the new cell at once, so a failed init releases it and the caller gets
// null.
Ref<SkillEnchantmentCell> SkillEnchantmentCell::create() {
    auto cell = Ref<SkillEnchantmentCell>::adopt(new SkillEnchantmentCell());
    return cell->init() ? cell : nullptr;
}

// Creates the dictionary on first use, so title and key can arrive in either order.
Dictionary& SkillEnchantmentCell::attributes() {
    if (!getAttributes()) setAttributes(Dictionary::create());
    return *getAttributes();
}

// The attributes go once the labels and bar have their keys: one content layout serves all.
void SkillEnchantmentCell::placeContent(ui::SubPage& content) {
    CustomCard::placeContent(content);
    content.setPosition({0, 0});
    setContentSize(content.contentSize());
    // Copied out, because the attributes are released further down. They must exist here;
    // reloadData checks that before it builds the content.
    const std::string name = getAttributes()->text("key");
    if (auto* title = dynamic_cast<engine::Label*>(content.getChildByTag(kTitleTag)))
        title->setString(getAttributes()->text("title"));
    for (int tag : {kValueTag, kBarTag})
        if (auto* config = ui::configureOf(content.getChildByTag(tag))) config->setKey(name);
    // For a key of "speed" this label shows the addition's "speed" and is visible only while that
    // is above 0.
    if (auto* added = ui::configureOf(content.getChildByTag(kAddedTag))) {
        added->setKey(std::string(kAdditionKey) + "." + name);
        added->setShowConditions(
            ui::logicConditionsFromConfigString(std::string(kAdditionKey) + "." + name + ">0"));
    }
    // With the attributes gone, reloadData cannot start a second build.
    setAttributes(nullptr);
    if (auto* add = dynamic_cast<engine::Control*>(content.getChildByTag(kAddTag)))
        add->addTarget({this, &SkillEnchantmentCell::pointDidAdd},
                       engine::ControlEvent::valueChanged);
}

namespace {

// The points from a value up to a maximum, none when it is there already.
int pointsUpTo(int64_t maximum, int64_t value) {
    // The clamp keeps the result between 0 and the largest int: a maximum of 100 with a value of
    // 130 gives 0, not -30.
    return static_cast<int>(
        std::clamp<int64_t>(maximum - value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void SkillEnchantmentCell::reloadData(Dictionary* player) {
    ControlConfigure::reloadData(player);
    // Built on the first reload that finds attributes and then kept. Until there is content,
    // nothing below runs.
    if (!getCellContent() && getAttributes()) buildContent();
    if (!getCellContent() || !player) return;
    // Called before the dictionary is adopted; pointDidAdd ignores taps when the player has no
    // addition dictionary.
    additionsOf(*player);
    setDict(player);
    // Saved 90 with 5 added against a maximum of 100 leaves the button enabled; with 10 added it
    // is disabled.
    showState(int64_t{savedValue()} + addedPoint() < currentMax());
    getCellContent()->reloadData(player);
}

int SkillEnchantmentCell::savedValue() const {
    return getDict() ? getDict()->intValue(getKey()) : 0;
}

int SkillEnchantmentCell::addedPoint() const {
    return getDict() ? addedPoints(*getDict(), getKey()) : 0;
}

int SkillEnchantmentCell::currentMax() const {
    return getDict() ? valueIn(*getDict(), "current_max", getKey()) : 0;
}

// The three values are any ints a reply sends: what is left is counted in 64 bits.
int SkillEnchantmentCell::maxiumPointsCanAdd() const {
    // With a maximum of 100, 90 saved and 4 added, 6 points are left.
    return pointsUpTo(currentMax(), int64_t{savedValue()} + addedPoint());
}

// Replaces the added points rather than increasing them. The dictionary must be set, which both
// callers check first.
void SkillEnchantmentCell::setAdded(int points) {
    additionsOf(*getDict()).setInt(getKey(), points);
    if (getCellContent()) getCellContent()->reloadData(getDict());
}

// The price is that of the saved value, whatever has been added since.
void SkillEnchantmentCell::pointDidAdd(engine::Control*) {
    if (!getDict() || !getDict()->dict(kAdditionKey) || getKey().empty()) return;
    const int price = nextPointCost(savedValue(), getDict()->intValue("appraise"));
    // A full attribute only has its button disabled; the delegate is not asked.
    if (maxiumPointsCanAdd() < 1) return showState(false);
    SkillEnchantmentCellDelegate* owner = getDelegate();
    // A refusal leaves the points and the button as they were. Without a delegate the point is
    // added with no check of the price.
    if (owner && !owner->canSkillEnchantmentContinueAddPoint(price)) return;
    // A negative saved value can leave more room than an int holds, so the count stops at the
    // limit instead of overflowing.
    if (addedPoint() < std::numeric_limits<int>::max()) setAdded(addedPoint() + 1);
    // Counted again after the addition, so the point that fills the attribute also disables the
    // button.
    showState(maxiumPointsCanAdd() > 0);
}

// A saved value already above the current maximum adds nothing rather than taking away.
void SkillEnchantmentCell::addPointToMax() {
    if (!getDict() || getKey().empty()) return;
    // Counted from the saved value alone, since setAdded replaces earlier points: with a maximum
    // of 100, 60 saved and 15 added, the addition becomes 40. The delegate is not asked here.
    setAdded(pointsUpTo(currentMax(), savedValue()));
    showState(false);
}

// Keeps the button and the state picture in step; either may be absent from the layout and is then
// skipped.
void SkillEnchantmentCell::showState(bool canAdd) {
    if (!getCellContent()) return;
    if (auto* add = dynamic_cast<engine::Control*>(getCellContent()->getChildByTag(kAddTag)))
        add->setEnabled(canAdd);
    auto* state = dynamic_cast<engine::Sprite*>(getCellContent()->getChildByTag(kStateTag));
    engine::Texture* picture = engine::Director::instance().textureCache().addImage(
        canAdd ? kCanAddPicture : kFullPicture);
    // The old picture stays when the new one cannot be loaded.
    if (state && picture) state->setTexture(picture);
}

// The title stays in the attributes; the key is also the configuration's.
const engine::LoaderTable<SkillEnchantmentCell> kSkillEnchantmentCellProperties{
    .strings = {{"title",
                 [](SkillEnchantmentCell& cell, std::string_view title) {
                     // Held until placeContent writes it to the title label, which does not exist
                     // before the content is built.
                     cell.attributes().setText("title", std::string(title));
                 }},
                {"key",
                 [](SkillEnchantmentCell& cell, std::string_view key) {
                     cell.attributes().setText("key", std::string(key));
                 },
                 engine::Then::passOn}},
};

}  // namespace game
