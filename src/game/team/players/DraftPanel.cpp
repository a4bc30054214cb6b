/*
 * Runs the draft page: replies become its root dictionary, and taps on its buttons become requests
 * or other panels. Pool replies go through showPool and scout replies through showScoutPoints;
 * both carry over what the other has put in the root and reload the controls. The refresh and sign
 * handlers set the question on the control's configuration before they call controlAction. The hub
 * is updated through effectOutside, apart from the panel itself.
 */
#include "game/team/players/DraftPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/team/players/DraftRules.h"
#include "game/team/players/PlayerDatabaseTabPanel.h"
#include "game/team/players/SkillDetail.h"
#include "protocol/ids/players.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kScoutPoint = "scoutPoint";

void refreshHub() {
    if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
}

}  // namespace

// The scout points are asked for separately; their reply arrives in onSucceed.
void DraftPanel::loadPageData() {
    PanelPage::loadPageData();
    sendRequest({msg::PlayerScout, Dictionary::create()});
}

std::function<void()> DraftPanel::effectOutside(int command) {
    if (command == msg::PlayerDraftList) return &refreshHub;
    if (command != msg::PlayerMakeContract) return {};
    // Captures nothing of the panel, so it can still run once the panel is gone.
    return [] {
        // The hub's standing listener keeps the club's list, and so the owned players.
        ui::sendFor(MainPanel::curMainPanel(), {msg::PlayerList, Dictionary::create()});
        refreshHub();
    };
}

void DraftPanel::onSucceed(int tag, Dictionary* reply) {
    // A pool reply ends here and does not reach PanelPage::onSucceed, as showPool already makes it
    // the root.
    if ((tag == msg::PlayerDraftList || tag == msg::PlayerDraftCache) && reply)
        return showPool(*reply);
    if (tag == msg::PlayerScout && reply) showScoutPoints(*reply);
    PanelPage::onSucceed(tag, reply);
}

// The pool becomes the root; the scout points shown so far stay when it brings none.
void DraftPanel::showPool(const Dictionary& reply) {
    Ref<Dictionary> pool = draftPool(reply, JsonData::curDataJson()->dictionary("player_npc_info"));
    if (const Dictionary* shown = getRootDict(); shown && !pool->has(kScoutPoint))
        pool->setText(kScoutPoint, shown->text(kScoutPoint));
    reloadControls(pool);
}

void DraftPanel::showScoutPoints(const Dictionary& reply) {
    // A shallow copy keeps the pool and the other root keys while the points change. If the scout
    // reply comes before any pool, it starts from an empty root.
    Ref<Dictionary> shown = getRootDict() ? getRootDict()->shallowCopy() : Dictionary::create();
    shown->setText(kScoutPoint, reply.text(kScoutPoint));
    reloadControls(shown);
}

void DraftPanel::refreshPlayers(engine::Control* sender) {
    ui::ControlConfigure* config = ui::configureOf(sender);
    if (!config) return;
    // Set on each tap, also to the empty text, so that a question from an earlier pool does not
    // linger on the button.
    config->setAlertText(poolHoldsTopGrade(getRootDict()) ? kRefreshQuestion : "");
    controlAction(sender);
}

// During the tutorial the button keeps the layout's alert, so that the step plays by a tap.
void DraftPanel::buyPlayer(engine::Control* sender) {
    ui::ControlConfigure* config = ui::configureOf(sender);
    const Dictionary* player = config ? config->getDictValue() : nullptr;
    // Without a chosen player nothing is sent and no question is set.
    if (!player) return;
    if (ui::ScreenHost::current().guideStatus() == 0)
        config->setAlertText(
            signQuestion(*player, StaticGameData::sharedInstance()->getTeamNpcIds()));
    controlAction(sender);
}

void DraftPanel::showPlayerDatabase(engine::Control* sender) {
    if (Ref<PlayerDatabaseTabPanel> database = PlayerDatabaseTabPanel::create()) database->show();
    // Runs even when no database panel could be created, so the control's operation ends either
    // way.
    finishOperatingControl(sender);
}

void DraftPanel::showSkillDetail(engine::Control* sender) {
    const ui::ControlConfigure* grid = ui::configureOf(getChildByTag(kPoolGrid));
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    game::showSkillDetail(grid ? grid->getDictValue() : nullptr, sender);
}

// The root is unchanged; the reload only builds the controls from it again.
void DraftPanel::detailPanelDidClose(ui::PanelPage*) {
    reloadControls(getRootDict());
}

// The text keys are separate from the method names, so a renamed method can keep its key here.
const engine::SelectorTable<DraftPanel> DraftPanel::selectors{
    {"showPlayerDatabase", &DraftPanel::showPlayerDatabase},
    {"buyPlayer", &DraftPanel::buyPlayer},
    {"refreshPlayers", &DraftPanel::refreshPlayers},
    {"showSkillDetail", &DraftPanel::showSkillDetail},
};

}  // namespace game
