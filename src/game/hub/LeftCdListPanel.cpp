/*
 * Shows the cool-down rows in a side panel that slides in and out, and opens the screen that a
 * tapped row stands for. The summary reply gets its rows under "data", becomes the root dictionary
 * and fills the fixed blocks. The challenge and match replies, asked for after it, then update one
 * row in that root and reload the controls. Whether the panel is out is read from the collapse
 * button's visibility, so the buttons and the slide have to change together.
 */
#include "game/hub/LeftCdListPanel.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "game/hub/CoolDownRows.h"
#include "game/hub/MainPanel.h"
#include "game/shell/ScreenOpener.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SubPage.h"

namespace game {

namespace {

constexpr float kSlideSeconds = 0.2f;
// The club window and its tabs of excitation and the training camp (buttons 7 and 6).
constexpr std::string_view kClubWindow = "team_main";
constexpr int kClubExcitationTab = 2, kClubTrainingCampTab = 3;

void request(ProtocolCallback* page, int id, bool withDictionary) {
    ui::sendFor(page, {id, withDictionary ? engine::Dictionary::create() : nullptr});
}

void showPanel(std::string_view layout) {
    if (auto panel = ui::Panel::create(layout)) panel->show();
}

}  // namespace

LeftCdListPanel::~LeftCdListPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool LeftCdListPanel::init() {
    if (!PanelPage::init()) return false;
    showsWindow_ = false;
    return true;
}

void LeftCdListPanel::reloadControls(engine::Dictionary* data) {
    // Without data the panel asks for the summary instead; its reply comes back through
    // takeFullReply, which calls this method again with the reply.
    if (!data) return request(this, msg::AutoManagerAllLoginInfo, false);
    PanelPage::reloadControls(data);
    fillRowBlocks(data);
}

void LeftCdListPanel::updateAllInfo() {
    request(this, msg::AutoManagerAllLoginInfo, true);
}

// The blocks are fixed in the layout, one per row in the rows' order.
void LeftCdListPanel::fillRowBlocks(engine::Dictionary* root) {
    engine::Array* rows = root->array("data");
    for (int i = 0; i < kRowCount; ++i) {
        // Block names count from 1 and rows from 0, so "cd1" shows row 0. A block without a row is
        // hidden, and a name the layout lacks is skipped.
        auto* block = controlNamed<ui::SubPage>(engine::format("cd%d", i + 1));
        engine::Dictionary* row = rows ? rows->dictAt(static_cast<std::size_t>(i)) : nullptr;
        if (!block) continue;
        block->setVisible(row != nullptr);
        if (row) block->reloadData(row);
    }
}

engine::Control* LeftCdListPanel::controlByTag(int tag) const {
    return dynamic_cast<engine::Control*>(getChildByTag(tag));
}

bool LeftCdListPanel::isExpanded() const {
    const engine::Node* collapse = getChildByTag(kCollapseButton);
    return collapse && collapse->isVisible();
}

// The distance comes from two marker nodes in the layout: at x 10 and x 210, direction 1 moves the
// panel by 200 and -1 moves it back. The markers are children and travel with the panel, so their
// difference stays the same. The move is relative, so two slides in one direction would carry the
// panel too far.
void LeftCdListPanel::slide(float direction) {
    const engine::Node* from = getChildByTag(kSlideFrom);
    const engine::Node* to = getChildByTag(kSlideTo);
    if (!from || !to) return;
    const float distance = to->position().x - from->position().x;
    runAction(engine::Sequence::create(
        {engine::MoveBy::create(kSlideSeconds, {direction * distance, 0})}));
}

void LeftCdListPanel::onShow(engine::Control* sender) {
    if (sender) {
        sender->setVisible(false);
        sender->setEnabled(false);
    }
    // From here on isExpanded reports the panel as out.
    if (auto* collapse = controlByTag(kCollapseButton)) {
        collapse->setVisible(true);
        collapse->setEnabled(true);
    }
    slide(1);
}

void LeftCdListPanel::onUnshow(engine::Control* sender) {
    // onCellSelected calls this whatever the panel's state, so without the check a tap on a
    // collapsed panel would slide it back a second time.
    if (!isExpanded()) return;
    if (sender) {
        sender->setVisible(false);
        sender->setEnabled(false);
    }
    if (auto* expand = controlByTag(kExpandButton)) {
        expand->setVisible(true);
        expand->setEnabled(true);
    }
    slide(-1);
}

void LeftCdListPanel::onCellSelected(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const engine::Dictionary* row = config ? config->getDictValue() : nullptr;
    if (row) openRow(row->intValue("cdId"));
    // The collapse button is passed as the sender because onUnshow hides its sender; the tapped
    // cell has to stay visible.
    onUnshow(controlByTag(kCollapseButton));
}

void LeftCdListPanel::openRow(int id) {
    MainPanel* hub = MainPanel::curMainPanel();
    // An id that is no row matches no case and opens nothing. Rows that go through the hub do
    // nothing while there is none.
    switch (static_cast<CoolDownRow>(id)) {
        case CoolDownRow::sponsorship:
            return showPanel("activity_sponsorship");
        case CoolDownRow::worldChallenge:
            if (hub) hub->onWorldChallenge(nullptr);
            return;
        case CoolDownRow::managerMatch:
            if (hub) hub->onManagerMatch(nullptr);
            return;
        case CoolDownRow::excitation:
            openScreen(kClubWindow, kClubExcitationTab);
            return;
        case CoolDownRow::caddyCapture:
            openScreen("caddy_main");
            return;
        case CoolDownRow::eliteArena:
            return showPanel("elite_main");
        case CoolDownRow::devilTraining:
            openScreen(kClubWindow, kClubTrainingCampTab);
            return;
        case CoolDownRow::missions:
            if (hub) hub->onMission(nullptr);
            return;
    }
}

int LeftCdListPanel::Callback(int tag, engine::Dictionary* reply, int result) {
    // A nonzero result is a failure and goes to onFailed; a success without a dictionary changes
    // nothing.
    if (result != 0) {
        onFailed(tag, result);
    } else if (reply) {
        if (tag == msg::AutoManagerAllLoginInfo) takeFullReply(reply);
        if (tag == msg::AutoChallengeInfo) takeChallengeReply(reply);
        if (tag == msg::AutoMatchInfo) takeMatchReply(reply);
    }
    return 0;
}

void LeftCdListPanel::takeFullReply(engine::Dictionary* reply) {
    const int64_t now = ui::ScreenHost::current().serverTime();
    // The rows go into the reply before it becomes the root, since both reloadControls and
    // findCoolDownRow look for them under "data".
    reply->set("data", buildCoolDownRows(*reply, now, engine::wallSeconds()));
    request(this, msg::AutoChallengeInfo, true);
    request(this, msg::AutoMatchInfo, true);
    request(this, msg::AutoClassicInfo, true);
    // The root must be set for the replies to the requests above to find the row they update.
    setRootDict(reply);
    reloadControls(reply);
}

void LeftCdListPanel::takeChallengeReply(engine::Dictionary* reply) {
    const int64_t fight = reply->int64Value("challengeFightEndTime");
    const int64_t train = reply->int64Value("trainEndTime");
    engine::Dictionary* row = findCoolDownRow(getRootDict(), CoolDownRow::worldChallenge);
    // A reply without a running countdown leaves the row as the summary built it, and so does one
    // that finds no row, as before the first summary.
    if ((fight <= 0 && train <= 0) || !row) return;
    const int64_t now = ui::ScreenHost::current().serverTime();
    row->setText("time", std::to_string((fight > 0 ? fight : train) - now));
    row->setText("status", fight > 0 ? "3" : "6");
    // The root cannot be null here, because the row was found in it; null would make
    // reloadControls ask for the summary again.
    reloadControls(getRootDict());
}

void LeftCdListPanel::takeMatchReply(engine::Dictionary* reply) {
    const int64_t recovery = reply->int64Value("matchRecoveTime");
    engine::Dictionary* row = findCoolDownRow(getRootDict(), CoolDownRow::managerMatch);
    // As with the challenge, a recovery time of 0 or less keeps the row's earlier time and status.
    // A recovery at 1300 with the server at 1000 gives "300" and status "2", as managerMatch
    // builds it.
    if (recovery <= 0 || !row) return;
    const int64_t now = ui::ScreenHost::current().serverTime();
    row->setText("time", std::to_string(recovery - now));
    row->setText("status", "2");
    reloadControls(getRootDict());
}

const engine::SelectorTable<LeftCdListPanel> LeftCdListPanel::selectors{
    {"onShow", &LeftCdListPanel::onShow},
    {"onUnshow", &LeftCdListPanel::onUnshow},
    {"onCellSelected", &LeftCdListPanel::onCellSelected},
};

}  // namespace game
