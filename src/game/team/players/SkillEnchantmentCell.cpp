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

Ref<SkillEnchantmentCell> SkillEnchantmentCell::create() {
    auto cell = Ref<SkillEnchantmentCell>::adopt(new SkillEnchantmentCell());
    return cell->init() ? cell : nullptr;
}

SkillEnchantmentCellDelegate* SkillEnchantmentCell::getDelegate() const {
    return dynamic_cast<SkillEnchantmentCellDelegate*>(delegate_.get());
}

void SkillEnchantmentCell::setDelegate(SkillEnchantmentCellDelegate* delegate) {
    delegate_ = dynamic_cast<engine::Object*>(delegate);
}

Dictionary& SkillEnchantmentCell::attributes() {
    if (!attributes_) attributes_ = Dictionary::create();
    return *attributes_;
}

// The row's labels and bar take their keys from the row: one content layout serves all.
void SkillEnchantmentCell::buildContent() {
    const Ref<engine::Node> root = ui::nodeFromCcb(kContentLayout);
    content_ = dynamic_cast<ui::SubPage*>(root.get());
    if (!content_) return;
    content_->setAnchorPoint({0, 0});
    content_->setPosition({0, 0});
    setContentSize(content_->contentSize());
    addChild(content_);
    const std::string name = attributes_->text("key");
    if (auto* title = dynamic_cast<engine::Label*>(content_->getChildByTag(kTitleTag)))
        title->setString(attributes_->text("title"));
    for (int tag : {kValueTag, kBarTag})
        if (auto* config = ui::configureOf(content_->getChildByTag(tag))) config->setKey(name);
    if (auto* added = ui::configureOf(content_->getChildByTag(kAddedTag))) {
        added->setKey(std::string(kAdditionKey) + "." + name);
        added->setShowConditions(
            ui::logicConditionsFromConfigString(std::string(kAdditionKey) + "." + name + ">0"));
    }
    attributes_ = nullptr;
    if (auto* add = dynamic_cast<engine::Control*>(content_->getChildByTag(kAddTag)))
        add->addTarget({this, &SkillEnchantmentCell::pointDidAdd},
                       engine::ControlEvent::valueChanged);
}

namespace {

// The points from a value up to a maximum, none when it is there already.
int pointsUpTo(int64_t maximum, int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(maximum - value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void SkillEnchantmentCell::reloadData(Dictionary* player) {
    ControlConfigure::reloadData(player);
    if (!content_ && attributes_) buildContent();
    if (!content_ || !player) return;
    additionsOf(*player);
    player_ = player;
    showState(int64_t{savedValue()} + addedPoint() < currentMax());
    content_->reloadData(player);
}

int SkillEnchantmentCell::savedValue() const {
    return player_ ? player_->intValue(getKey()) : 0;
}

int SkillEnchantmentCell::addedPoint() const {
    return player_ ? addedPoints(*player_, getKey()) : 0;
}

int SkillEnchantmentCell::currentMax() const {
    return player_ ? valueIn(*player_, "current_max", getKey()) : 0;
}

// The three values are any ints a reply sends: what is left is counted in 64 bits.
int SkillEnchantmentCell::maxiumPointsCanAdd() const {
    return pointsUpTo(currentMax(), int64_t{savedValue()} + addedPoint());
}

void SkillEnchantmentCell::setAdded(int points) {
    additionsOf(*player_).setInt(getKey(), points);
    if (content_) content_->reloadData(player_);
}

// The price is that of the saved value, whatever has been added since.
void SkillEnchantmentCell::pointDidAdd(engine::Control*) {
    if (!player_ || !player_->dict(kAdditionKey) || getKey().empty()) return;
    const int price = nextPointCost(savedValue(), player_->intValue("appraise"));
    if (maxiumPointsCanAdd() < 1) return showState(false);
    SkillEnchantmentCellDelegate* owner = getDelegate();
    if (owner && !owner->canSkillEnchantmentContinueAddPoint(price)) return;
    if (addedPoint() < std::numeric_limits<int>::max()) setAdded(addedPoint() + 1);
    showState(maxiumPointsCanAdd() > 0);
}

// A saved value already above the current maximum adds nothing rather than taking away.
void SkillEnchantmentCell::addPointToMax() {
    if (!player_ || getKey().empty()) return;
    setAdded(pointsUpTo(currentMax(), savedValue()));
    showState(false);
}

void SkillEnchantmentCell::showState(bool canAdd) {
    if (!content_) return;
    if (auto* add = dynamic_cast<engine::Control*>(content_->getChildByTag(kAddTag)))
        add->setEnabled(canAdd);
    auto* state = dynamic_cast<engine::Sprite*>(content_->getChildByTag(kStateTag));
    engine::Texture* picture = engine::Director::instance().textureCache().addImage(
        canAdd ? kCanAddPicture : kFullPicture);
    if (state && picture) state->setTexture(picture);
}

Ref<engine::NodeLoader> SkillEnchantmentCellLoader::loader() {
    return Ref<engine::NodeLoader>::adopt(new SkillEnchantmentCellLoader);
}

Ref<engine::Node> SkillEnchantmentCellLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return SkillEnchantmentCell::create();
}

void SkillEnchantmentCellLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                        std::string_view name,
                                                        std::string_view value,
                                                        engine::LayoutReader& reader) {
    auto* cell = dynamic_cast<SkillEnchantmentCell*>(node);
    if (cell && (name == "title" || name == "key"))
        cell->attributes().setText(name, std::string(value));
    if (cell && name == "title") return;
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace game
