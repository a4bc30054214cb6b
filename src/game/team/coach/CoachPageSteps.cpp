// The coaching page's steps: their pictures and results, and the animation that shows them.
#include <algorithm>
#include <string>

#include "engine/controls/Control.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "game/data/StaticGameData.h"
#include "game/team/coach/CoachExercises.h"
#include "game/team/coach/CoachPage.h"
#include "ui/lists/GridCell.h"
#include "ui/lists/GridControl.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr int kPlaceholderSteps = 3;
constexpr float kStepSeconds = 0.3f, kStartScale = 1.5f;

const Dictionary* manager() {
    return StaticGameData::sharedInstance()->getManagerInfo();
}
std::string managerIdText() {
    return manager() ? manager()->text("managerId") : "0";
}

// The reply's steps, or, before any training, three empty steps of the manager's.
Ref<engine::Array> stepsOf(const Dictionary& reply) {
    // The returned list is the reply's own array, shared and not copied, so anything that wants to
    // write into the steps has to go through copyOf first.
    if (engine::Array* steps = reply.array("stepInfos")) return Ref<engine::Array>(steps);
    auto steps = engine::Array::create();
    for (int i = 0; i < kPlaceholderSteps; ++i) {
        auto step = Dictionary::create();
        step->setText("managerId", managerIdText());
        // Real steps bring their effect from the server; this one is only read when results are
        // shown.
        step->setText("effect", "0");  // shown as waiting
        steps->add(step);
    }
    return steps;
}

// The page's own copy of a list of steps, which it marks with pictures.
Ref<engine::Array> copyOf(const engine::Array& steps) {
    auto copy = engine::Array::create();
    // Each step gets a dictionary of its own, so the pictures and effects set later on the page's
    // list do not show up in the reply.
    for (const Dictionary& step : engine::dictionariesOf(&steps)) copy->add(step.shallowCopy());
    return copy;
}

}  // namespace

// Without results, as in onGroupInfo, only the background pictures change; with results the
// manager's reports, effects and totals are stored in pageData_ as well.
void CoachPage::UpdateTrainBg(const Dictionary& reply, bool withResults) {
    const Ref<engine::Array> steps = stepsOf(reply);
    // Only the first call fills the list. Later replies mark the entries already there, so their
    // number stays the same from then on.
    if (!pageData_->array("stepInfos")) pageData_->set("stepInfos", copyOf(*steps));
    engine::Array* shown = pageData_->array("stepInfos");
    const Dictionary* exercise = currentExercise();
    const int me = manager() ? manager()->intValue("managerId") : 0;
    int k = 0;
    int64_t points = 0, experience = 0;
    for (const Dictionary& step : engine::dictionariesOf(steps)) {
        if (step.intValue("managerId") != me) continue;
        // The position counts the manager's own steps, not the reply's. With steps of managers 5,
        // 7 and 5 and the manager being 5, the first and third step take positions 0 and 1 and
        // fill "stepReport1" and "stepReport2".
        const int at = k++;
        if (withResults) {
            // The sums are taken before the target is looked up, so a step the page has no entry
            // for still counts in the totals.
            points += step.intValue("getTrainPoint");
            experience += step.intValue("getTrainExp");
            pageData_->setText("stepReport" + std::to_string(at + 1), step.text("stepReport"));
        }
        Dictionary* target = shown->dictAt(static_cast<std::size_t>(at));
        if (!target) continue;  // the page shows fewer steps than the manager had
        if (exercise) target->setText("bg_image", coach::stepImage(*exercise, at));
        if (!withResults) continue;
        target->setText("effect", step.text("effect"));
        const std::string effect = coach::effectImage(step.intValue("effect"));
        // An entry is used again from one training to the next, so a step without an effect
        // picture must drop the one left by the last result.
        if (effect.empty())
            target->remove("effectImage");
        else
            target->setText("effectImage", effect);
    }
    if (!withResults) return;
    pageData_->setText(kTrained, "1");
    pageData_->setInt("total_trainPoint", points);
    pageData_->setInt("total_trainExp", experience);
}

// The first row's pictures come in one after the other; the last of them ends the show,
// however many the row has.
void CoachPage::_run_sprite() {
    auto* grid = dynamic_cast<ui::GridControl*>(getChildByTag(kStepGrid));
    const engine::Array* items = grid ? grid->getItems() : nullptr;
    // Only cells of the first row take part: eight items in a grid of five per row give five.
    const int count =
        items ? std::min<int>(static_cast<int>(items->count()), grid->getNumbersOfCellsPerRow())
              : 0;
    std::vector<engine::Node*> pictures;
    for (int i = 0; i < count; ++i) {
        ui::GridCell* cell = grid->cellAtIndex(i);
        engine::Node* face = cell ? cell->getCell() : nullptr;
        if (engine::Node* picture = face ? face->getChildByTag(kStepPicture) : nullptr)
            pictures.push_back(picture);
    }
    // With no picture there is no last action to call SpriteStop, so it is called here; otherwise
    // the running flag would stay as it was and the start button would not be enabled.
    if (pictures.empty()) return SpriteStop();
    // The actions belong to the pictures, not to the page, so the callback holds the page weakly
    // and does nothing once it is gone.
    const engine::WeakRef<CoachPage> page(this);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        engine::Node* picture = pictures[i];
        // Actions left from an earlier run would go on changing the same opacity and scale.
        picture->stopAllActions();
        picture->setOpacity(0);
        // Picture i waits i times 0.3 seconds, fades in for 0.3 and shrinks to its normal size for
        // 0.3. With three pictures the last starts at 0.6 and is done at 1.2 seconds.
        std::vector<Ref<engine::Action>> show{
            engine::ScaleTo::create(0, kStartScale),
            engine::DelayTime::create(kStepSeconds * static_cast<float>(i)),
            engine::FadeIn::create(kStepSeconds),
            engine::ScaleTo::create(kStepSeconds, 1.0f),
        };
        if (i + 1 == pictures.size())
            show.push_back(engine::CallFunc::create([page] {
                if (CoachPage* shown = page.get()) shown->SpriteStop();
            }));
        picture->runAction(engine::Sequence::create(std::move(show)));
    }
}

void CoachPage::SpriteStop() {
    stepAnimationRunning_ = false;
    // The reload draws from pageData_, where UpdateTrainBg has put the pictures and results.
    reloadControls(pageData_);
    enableStartButton(true);
}

void CoachPage::enableStartButton(bool enabled) {
    if (auto* start = dynamic_cast<engine::Control*>(getChildByTag(kStartButton)))
        start->setEnabled(enabled);
}

}  // namespace game
