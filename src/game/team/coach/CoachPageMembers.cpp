// The coaching page's member slots, its exercise and its coach's grade.
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/data/StaticGameData.h"
#include "game/team/coach/CoachExercises.h"
#include "game/team/coach/CoachPage.h"
#include "game/team/coach/CoachTeamPlayer.h"
#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

int managerId() {
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return manager ? manager->intValue("managerId") : 0;
}

}  // namespace

// The slots are the page's member pages in child order, found once the layout is complete.
const std::vector<Ref<CoachTeamPlayer>>& CoachPage::memberSlots() {
    if (slotsCollected_) return slots_;
    slotsCollected_ = true;
    for (const auto& child : children())
        if (auto* slot = dynamic_cast<CoachTeamPlayer*>(child.get())) slots_.emplace_back(slot);
    return slots_;
}

// Each member keeps the slot he had: a slot already given to a member takes only him, an
// empty one the member at its own position.
void CoachPage::ReloadTeamData(const Dictionary& reply, std::string_view key, bool show) {
    const engine::Array* list = reply.array(key);
    if (!list) return;
    while (entries_->count() < list->count()) entries_->add(Dictionary::create());
    const auto& slots = memberSlots();
    const int me = managerId();
    std::size_t position = 0;
    for (const Dictionary& member : engine::dictionariesOf(list)) {
        const std::size_t at = position++;
        const int id = member.intValue("managerId");
        Ref<Dictionary> entry = member.shallowCopy();
        entry->setText("isMyself", id == me ? "1" : "0");
        if (id == me) ui::appendOrUpdateDict(pageData_, entry);
        for (std::size_t s = 0; s < slots.size(); ++s) {
            if (s >= entries_->count()) {
                slots[s]->setVisible(false);
                continue;
            }
            Dictionary* stored = entries_->dictAt(s);
            const bool taken = stored && !stored->text("managerId").empty();
            if (!stored || (taken && stored->intValue("managerId") != id) || (!taken && s != at))
                continue;
            ui::appendOrUpdateDict(stored, entry);
            if (show && id > 0) {
                slots[s]->reloadControls(stored);
                slots[s]->setCanBeVisible(true);
                slots[s]->setVisible(true);
            }
            break;
        }
    }
}

// Exercise 0 stands for the first; an id the table does not have brings no fields.
void CoachPage::UpdateType() {
    if (pageData_->intValue("exerciseId") < 1) pageData_->setText("exerciseId", "1");
    if (const Dictionary* exercise = currentExercise()) ui::appendOrUpdateDict(pageData_, exercise);
}

const Dictionary* CoachPage::currentExercise() const {
    const int id = pageData_->intValue("exerciseId");
    if (id < 1 || id > coach::kExerciseCount || !exercises_) return nullptr;
    return exercises_->dictAt(static_cast<std::size_t>(id - 1));
}

void CoachPage::setGradeSprites() {
    const int grade = pageData_->intValue("coachAppraise");
    for (int g = 1; g <= coach::kGrades; ++g) {
        auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(kFirstGradeSprite + g - 1));
        if (!sprite) continue;
        const std::string file = coach::gradeImage(g, g == grade);
        if (engine::Texture* picture = engine::Director::instance().textureCache().addImage(file))
            sprite->setDisplayTexture(picture);
    }
}

}  // namespace game
