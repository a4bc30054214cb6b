/*
 * Keeps a running count of training points while rows take additions, then sends the totals and
 * lowers the manager's count ahead of the answer. Single taps pay through
 * canSkillEnchantmentContinueAddPoint and the bulk fill pays here directly; both draw on
 * remainingPoints_, which savedPoints_ can restore. A save records sent_ and remainingAtSave_,
 * from which onSucceed tells confirmed additions from later ones. A reload has to come first,
 * since it makes the working copy, hooks up the rows and reads the count.
 */
#include "game/team/players/SkillEnchantmentPanel.h"

#include <string>

#include "engine/layout/MemberTable.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/PlayerDetail.h"
#include "game/data/StaticGameData.h"
#include "game/team/players/AttributeTraining.h"
#include "game/team/players/RosterRules.h"
#include "protocol/ids/players.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

Dictionary* managerInfo() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}

}  // namespace

std::vector<SkillEnchantmentCell*> SkillEnchantmentPanel::rows() const {
    std::vector<SkillEnchantmentCell*> found;
    for (engine::Object* control : engine::itemsOf(getFirstReloadControls()))
        if (auto* row = dynamic_cast<SkillEnchantmentCell*>(control)) found.push_back(row);
    return found;
}

// A player from outside becomes the copy the screen works on; the screen's own reloads
// pass that copy again.
void SkillEnchantmentPanel::reloadControls(Dictionary* player) {
    Ref<Dictionary> shown(player);
    // Comparing with the root keeps source_ on the player given from outside; without it, the
    // reload after a save would make the working copy its own source.
    if (player && player != getRootDict()) {
        source_ = player;
        shown = deepCopy(*player);
    }
    if (!pointLabel_) pointLabel_ = dynamic_cast<ui::CcbLabelTTF*>(getChildByTag(kPointLabelTag));
    for (SkillEnchantmentCell* row : rows()) row->setDelegate(this);
    const Dictionary* manager = managerInfo();
    // Both counts restart from the manager's, so what was paid for unsaved additions is forgotten
    // here; onSucceed works out that sum before it reloads and takes it off again afterwards.
    savedPoints_ = remainingPoints_ = manager ? manager->int64Value("trainPoint") : 0;
    if (shown) shown->setInt("trainPoint", savedPoints_);
    PanelPage::reloadControls(shown);
}

void SkillEnchantmentPanel::showRemaining() {
    if (pointLabel_) pointLabel_->setString(std::to_string(remainingPoints_));
}

bool SkillEnchantmentPanel::canSkillEnchantmentContinueAddPoint(int price) {
    // With 3 points left, a price of 3 is taken and leaves 0; a price of 4 is refused and changes
    // nothing.
    if (remainingPoints_ - price < 0) return false;
    remainingPoints_ -= price;
    showRemaining();
    return true;
}

// Row by row while the points last: the first row it cannot pay for ends the filling,
// though a later row might have been cheaper.
void SkillEnchantmentPanel::enchantAllSkills(engine::Control* sender) {
    const Dictionary* player = getRootDict();
    const int grade = player ? player->intValue("appraise") : 0;
    for (SkillEnchantmentCell* row : rows()) {
        // The price covers the row's whole gap, so a row is filled completely or not at all. With
        // 100 points and prices of 60, 50 and 10, the first row leaves 40, the second ends the
        // loop and the third gets nothing.
        const int64_t price = trainPointCost(row->maxiumPointsCanAdd(), row->savedValue(), grade);
        if (remainingPoints_ - price < 0) break;
        row->addPointToMax();
        remainingPoints_ -= price;
    }
    showRemaining();
    finishOperatingControl(sender);
}

// The manager's points fall at once; a refusal puts back what they were, unless something
// else has written them since.
void SkillEnchantmentPanel::saveAllConfigration(engine::Control* sender) {
    Dictionary* player = getRootDict();
    if (player && !rows().empty()) {
        enchantInfo(*player);
        auto fields = Dictionary::create();
        fields->setText("playerId", player->text("playerId"));
        sent_ = player->array(kTrainingNodesKey);
        fields->set(kTrainingNodesKey, Ref<engine::Object>(sent_));
        // If 50 points are left here and 45 when the answer comes, onSucceed takes the 5 as paid
        // for later additions.
        remainingAtSave_ = remainingPoints_;
        std::function<void()> undo;
        if (const Ref<Dictionary> manager(managerInfo()); manager) {
            const std::string before = manager->text("trainPoint");
            const std::string lowered = std::to_string(remainingPoints_);
            manager->setText("trainPoint", lowered);
            undo = [manager, before, lowered] {
                // A count lowered from 80 to 50 returns to 80 only while it still reads 50.
                if (manager->text("trainPoint") == lowered) manager->setText("trainPoint", before);
            };
        }
        sendRequest({msg::PlayerTrainingPlayer, fields, Ref<engine::Control>(sender), undo});
    }
    finishOperatingControl(sender);
}

void SkillEnchantmentPanel::discardAllChanges(engine::Control*) {
    remainingPoints_ = savedPoints_;
    if (Dictionary* player = getRootDict()) {
        Dictionary& added = additionsOf(*player);
        for (const Dictionary::Key& key : added.keys())
            if (!key.integer) added.setText(key.text, "0");
    }
    // The base reload is called directly: this class's own would read the manager's count again,
    // which a save in flight has already lowered.
    PanelPage::reloadControls(getRootDict());
}

void SkillEnchantmentPanel::close(bool flag) {
    discardAllChanges(nullptr);
    PanelPage::close(flag);
}

void SkillEnchantmentPanel::panelDidClose() {
    discardAllChanges(nullptr);
}

const engine::SelectorTable<SkillEnchantmentPanel> SkillEnchantmentPanel::selectors{
    {"saveAllConfigration", &SkillEnchantmentPanel::saveAllConfigration},
    {"discardAllChanges", &SkillEnchantmentPanel::discardAllChanges},
    {"enchantAllSkills", &SkillEnchantmentPanel::enchantAllSkills},
};

engine::MemberResult SkillEnchantmentPanel::assignMemberVariable(engine::Object* target,
                                                                 std::string_view name,
                                                                 engine::Node* node) {
    static const engine::MemberTable<SkillEnchantmentPanel> members{
        {"trainPointLabel", &SkillEnchantmentPanel::pointLabel_},
    };
    return members.assign(this, target, name, node);
}

}  // namespace game
