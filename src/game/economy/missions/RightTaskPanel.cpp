/*
 * Keeps a short task list in step with the mission replies and slides it in and out. Requests for
 * the mission list go out when the panel opens and when a reward is refused; each good answer is
 * completed from the table, cut down to the current tasks and made the root. Whether the panel is
 * open is not stored but read from the hide button's visibility, so the buttons must be swapped
 * with every slide.
 */
#include "game/economy/missions/RightTaskPanel.h"

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Motion.h"
#include "game/data/StaticGameData.h"
#include "game/economy/missions/MissionDetail.h"
#include "game/hub/MainPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/missions.h"
#include "ui/config/ControlConfigure.h"

namespace game {

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

// Two missions in "m1" and four in "m3" give the first of "m1" and the first two of "m3"; with
// "m1" empty, three of "m3" fit. The tasks are the same objects as in those lists, not copies.
engine::Ref<engine::Array> currentTasks(const engine::Dictionary& missions) {
    auto tasks = engine::Array::create();
    if (const engine::Array* main = missions.array("m1"); main && !main->empty())
        tasks->add(engine::Ref<engine::Object>(main->first()));
    for (const auto& mission : engine::itemsOf(missions.array("m3")))
        if (tasks->count() < RightTaskPanel::kMostTasks) tasks->add(mission);
    return tasks;
}

RightTaskPanel::~RightTaskPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool RightTaskPanel::init() {
    // The base class must be ready before the listeners are registered, as answers may arrive from
    // then on.
    if (!PanelPage::init()) return false;
    ConnectorProxy::Instance()->PushCommand(this, msg::ListMission, msg::ListMission);
    ConnectorProxy::Instance()->PushCommand(this, msg::RewardMission, msg::RewardMission);
    showsWindow_ = false;
    return true;
}

// The list hears every reward's answer, but a refused reward is the mission screen's to tell:
// the list says only why its own requests failed.
int RightTaskPanel::Callback(int tag, engine::Dictionary* reply, int result) {
    // A refused reward asks for the list again, to match the server's state. A granted one does
    // nothing here: the mission screen reloads its lists then, and that answer arrives as
    // ListMission.
    if (result != 0) {
        if (tag == msg::RewardMission) sendRequest({msg::ListMission});
        if (answeredRequest()) onFailed(tag, result);
    } else if (tag == msg::ListMission && reply) {
        takeMissions(reply);
    }
    return 0;
}

void RightTaskPanel::takeMissions(engine::Dictionary* reply) {
    if (const engine::Dictionary* table = StaticGameData::sharedInstance()->getMissionDetail())
        for (const char* name : {"m1", "m2", "m3"}) addMissionDetails(reply->array(name), *table);
    // "tasks" must be in the reply before the reload, because the list is bound to it. The reply
    // is changed in place, so others holding it see the added keys.
    reply->set("tasks", currentTasks(*reply));
    setRootDict(reply);
    reloadControls(reply);
}

bool RightTaskPanel::isShown() const {
    const engine::Node* hide = getChildByTag(kHideButton);
    return hide && hide->isVisible();
}

// The two buttons trade places, visible and enabled together. Either may be missing and the other
// is still handled.
void RightTaskPanel::swapButtons(engine::Control* pressed, int other) {
    if (pressed) {
        pressed->setVisible(false);
        pressed->setEnabled(false);
    }
    if (auto* button = dynamic_cast<engine::Control*>(getChildByTag(other))) {
        button->setVisible(true);
        button->setEnabled(true);
    }
}

// Forward is to the left: the list comes in from the right edge.
void RightTaskPanel::slide(float direction) {
    const engine::Node* from = getChildByTag(kSlideFrom);
    const engine::Node* to = getChildByTag(kSlideTo);
    if (!from || !to) return;
    // With the children at x 100 and 300 the distance is -200: slide(1) moves 200 to the left and
    // slide(-1) moves back. The moves are relative, so each slide in needs exactly one slide out.
    const float distance = from->position().x - to->position().x;
    runAction(engine::MoveBy::create(kSlideSeconds, {direction * distance, 0}));
}

void RightTaskPanel::onShow(engine::Control* sender) {
    // The tasks from the last reply stay visible until this answer replaces them.
    sendRequest({msg::ListMission});
    swapButtons(sender, kHideButton);
    slide(1);
}

void RightTaskPanel::onUnshow(engine::Control* sender) {
    // Without this test a second call would push the hidden list further out.
    if (!isShown()) return;
    swapButtons(sender, kShowButton);
    slide(-1);
}

void RightTaskPanel::onButtonDown(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const engine::Dictionary* task = config ? config->getDictValue() : nullptr;
    // The jump may close or replace things on the hub; the reference keeps this panel alive for
    // the slide after it.
    const engine::Ref<RightTaskPanel> keep(this);
    if (MainPanel* hub = MainPanel::curMainPanel(); hub && task) {
        if (task->intValue("isComplete") == 1)
            hub->onMission(nullptr);
        else
            hub->missonGuide(task->intValue("navigation"));
    }
    // Passes the hide button, not the tapped row, since swapButtons hides and disables whatever it
    // is given. The list slides away even if there was no hub or task.
    onUnshow(dynamic_cast<engine::Control*>(getChildByTag(kHideButton)));
}

const engine::SelectorTable<RightTaskPanel> RightTaskPanel::selectors{
    {"onShow", &RightTaskPanel::onShow},
    {"onUnshow", &RightTaskPanel::onUnshow},
    {"onButtonDown", &RightTaskPanel::onButtonDown},
};

}  // namespace game
