#include "game/hub/MainPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/controls/ControlButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/data/NotificationCenter.h"
#include "game/economy/missions/RightTaskPanel.h"
#include "game/hub/LeftCdListPanel.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/tutorial/GuideManager.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/first_buy.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/guild_craft.h"
#include "protocol/ids/login.h"
#include "protocol/ids/missions.h"
#include "protocol/ids/players.h"
#include "protocol/ids/sponsor.h"
#include "protocol/ids/system.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelScale.h"
#include "ui/page/ScreenHost.h"
#include "ui/widgets/TimerLabel.h"

namespace game {

namespace {

MainPanel* s_current = nullptr;

// The fixed borders of the bottom bar's background when it stretches to the screen.
constexpr float kBarInset = 160;
// Pushes and replies the hub hears for good, whoever asked.
constexpr int kStandingReplies[] = {
    msg::SponsorGet,
    msg::PushFriendTeamInvite,
    msg::PushAddFriend,
    msg::PushGroupInvite,
    msg::ClassicActivityNotify,
    msg::PushAgreeFriendTeamInvite,
    msg::NotifyGroupInviteAgree,
    msg::ListMission,
    msg::GuildCraftActivityNotify,
};

void send(ProtocolCallback* listener, int id) {
    ui::sendFor(listener, {id, engine::Dictionary::create()});
}

void listen(ProtocolCallback* listener, int id) {
    ConnectorProxy::Instance()->PushCommand(listener, id, id);
}

void moveBy(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->position().x + dx, node->position().y + dy);
}

// Keeps the node where it is on screen while its anchor changes.
void setAnchorKeepingPlace(engine::Node* node, engine::Vec2 anchor) {
    if (!node) return;
    const engine::Size size = node->contentSize();
    const engine::Vec2 old = node->anchorPoint();
    node->setAnchorPoint(anchor);
    moveBy(node, (anchor.x - old.x) * size.width * node->scaleX(),
           (anchor.y - old.y) * size.height * node->scaleY());
}

}  // namespace

MainPanel* MainPanel::curMainPanel() {
    return s_current;
}

MainPanel::MainPanel() : ddmc_(DataDmc::create()) {
    s_current = this;
}

MainPanel::~MainPanel() {
    if (s_current == this) s_current = nullptr;
    ConnectorProxy::Instance()->EraseCommand(this);
}

bool MainPanel::init() {
    if (!PanelPage::init()) return false;
    showsWindow_ = false;
    return true;
}

engine::Node* MainPanel::getControlByName(std::string_view name, engine::Node* in) {
    engine::Node* found = PanelPage::getControlByName(name, in);
    if (found || in) return found;
    engine::Node* bar = group(kBottomBar);
    return bar ? PanelPage::getControlByName(name, bar) : nullptr;
}

engine::Node* MainPanel::rootLayer() const {
    return ui::ScreenHost::current().rootLayer();
}

// The part of the root layer's space that the screen shows: the director keeps the design
// in the middle of a wider or taller surface and shows what lies around it too.
engine::Rect MainPanel::screenRect() const {
    engine::Node* root = rootLayer();
    const engine::Size layer = root ? root->contentSize() : engine::Size{};
    const auto& director = engine::Director::instance();
    const float scale = director.contentScale() > 0 ? director.contentScale() : 1;
    const float width = std::max(layer.width, director.surfaceSize().width / scale);
    const float height = std::max(layer.height, director.surfaceSize().height / scale);
    return {(layer.width - width) / 2, (layer.height - height) / 2, width, height};
}

void MainPanel::show() {
    playNormalMusic();
    sendStartRequests();
    fitToScreen();
    auto* window = dynamic_cast<ui::Panel*>(parent());
    if (window) {
        if (engine::Node* close = window->getChildByTag(ui::kCloseButtonTag))
            close->setVisible(false);
        window->setUnderWindows(true);
        // The top bar, the ways into a match and each button of the bottom bar, whole or not
        // at all: one that a window meets gives way; those clear of every window stay and
        // open their screens.
        for (const int tag : {kTopLeft, kTopRight, kBottomRight})
            if (engine::Node* piece = getChildByTag(tag)) window->keepPieceWhole(*piece);
        keepButtonsWhole(*window, *this);
        engine::Node* bar = getChildByTag(kBottomBar);
        for (const int tag : {kDock, kChatDock})
            if (engine::Node* dock = bar ? bar->getChildByTag(tag) : nullptr)
                keepButtonsWhole(*window, *dock);
        window->show();
    }
    // After the hub is on screen: the chat puts its strip and line on it.
    ChattingPanel::Instance();
    NotificationCenter::sharedInstance()->registerNotifications();
}

// Each button of the group with what is drawn on it or under it at its place across: the
// pictures and words of a way into a match, the caption of a bar button.
void MainPanel::keepButtonsWhole(ui::Panel& window, engine::Node& group) {
    for (const auto& child : group.children()) {
        if (!dynamic_cast<engine::ControlButton*>(child.get())) continue;
        const engine::Rect box = child->boundingBox();
        std::vector<engine::Node*> piece{child.get()};
        for (const auto& other : group.children())
            if (!dynamic_cast<engine::Control*>(other.get()) &&
                std::abs(other->position().x - child->position().x) < 1 &&
                other->position().y <= box.maxY())
                piece.push_back(other.get());
        window.keepPieceWhole(piece);
    }
}

void MainPanel::sendStartRequests() {
    auto* proxy = ConnectorProxy::Instance();
    send(this, msg::PlayerGameData);
    send(this, msg::AutoManagerInfo);
    send(this, msg::ListMission);
    listen(this, msg::PlayerList);
    listen(this, msg::AutoManagerInfo);
    proxy->SendCommand(nullptr, msg::PlayerList, nullptr, msg::PlayerList);
    send(this, msg::AutoReportInfo);
    send(this, msg::SysHeartBeat);
    listen(GuideManager::sharedInstance(), msg::PlayerGameData);
    listen(GuideManager::sharedInstance(), msg::PlayerList);
    registerStandingListeners();
    send(this, msg::GiftNextDayShow);
    listen(this, msg::PlayerLogin);
    send(this, msg::FirstBuyInfo);
}

void MainPanel::registerStandingListeners() {
    for (const int id : kStandingReplies) listen(this, id);
}

// The layout is made for the design size; its corner groups move out to the screen's
// corners and the bottom bar stretches across the whole width.
void MainPanel::fitToScreen() {
    if (!rootLayer()) return;
    const engine::Rect shown = screenRect();
    const engine::Size screen{shown.width, shown.height};
    const engine::Size design = contentSize();
    const float s = ui::getPanelScale();
    const float a = (screen.width - design.width * s) / 2 / s;
    const float c = (screen.height - design.height * s) / 2 / s;
    setContentSize(screen);
    if (engine::Node* bar = group(kBottomBar)) {
        setAnchorKeepingPlace(bar, {0.5f, 0});
        moveBy(bar, 0, -c);
        fitBottomBar(bar, screen.width / s, 0);
    }
    setAnchorKeepingPlace(group(kBottomRight), {1, 0});
    moveBy(group(kBottomRight), a, -c);
    setAnchorKeepingPlace(group(kTopLeft), {0, 1});
    moveBy(group(kTopLeft), -a, c);
    setAnchorKeepingPlace(group(kTopRight), {1, 1});
    moveBy(group(kTopRight), a, c);
    if (engine::Node* backdrop = getChildByTag(kBackdrop)) {
        const float cover = std::max(screen.width / s / backdrop->contentSize().width,
                                     screen.height / s / backdrop->contentSize().height);
        backdrop->setScale(std::max(cover, 1.0f));
    }
}

void MainPanel::fitBottomBar(engine::Node* bar, float width, float) {
    engine::Node* background = bar->getChildByTag(kBarBackground);
    if (!background) return;
    const float f = (width - background->contentSize().width) / 2;
    if (auto* slices = dynamic_cast<engine::NineSliceSprite*>(background)) {
        engine::Insets insets = slices->insets();
        insets.left = insets.right = kBarInset;
        slices->setInsets(insets);
    }
    background->setContentSize({width, background->contentSize().height});
    moveBy(background, -f * (1 - background->anchorPoint().x * 2), 0);
    for (const int tag : {kDock, 104, 11}) moveBy(bar->getChildByTag(tag), -f, 0);
    moveBy(bar->getChildByTag(kChatDock), f, 0);
}

void MainPanel::close(bool flag) {
    ui::ScreenHost::current().removePanel(dynamic_cast<ui::Panel*>(parent()));
    PanelPage::close(flag);
}

void MainPanel::request(int id) {
    send(this, id);
}

void MainPanel::updataMainInfo() {
    request(msg::AutoManagerInfo);
}

void MainPanel::updateLeftBarInfo() {
    engine::Node* root = rootLayer();
    auto* window = root ? dynamic_cast<ui::Panel*>(root->getChildByTag(kCoolDownList)) : nullptr;
    if (auto* list = window ? dynamic_cast<LeftCdListPanel*>(window->getPage()) : nullptr)
        list->updateAllInfo();
}

void MainPanel::openLeftRightBar() {
    engine::Node* root = rootLayer();
    if (!root || ui::ScreenHost::current().guideStatus() > 0) return;
    if (!root->getChildByTag(kCoolDownList)) openCoolDownList();
    if (!root->getChildByTag(kTaskList)) openTaskList();
}

void MainPanel::openCoolDownList() {
    auto window = ui::Panel::create("gui_left_cdlist", std::to_string(kCoolDownList));
    auto* list = window ? dynamic_cast<LeftCdListPanel*>(window->getPage()) : nullptr;
    if (!list) return;
    window->setLoadsPageOnShow(false);
    window->setUnderWindows(true);  // the hub's edge tab, under every window
    // The drawer with its tab shows whole or not at all: open or folded, a window that meets
    // it has it give way, and its rows never push a window aside.
    window->keepPieceWhole(*list);
    window->show();
    const engine::Rect shown = screenRect();
    window->setAnchorPoint({0, 0.5f});
    window->setPosition(shown.x, shown.y + shown.height / 2);
    list->reloadControls(nullptr);
    list->onUnshow(
        dynamic_cast<engine::Control*>(list->getChildByTag(LeftCdListPanel::kCollapseButton)));
}

// The task list fills itself from the mission lists it hears for good.
void MainPanel::openTaskList() {
    auto window = ui::Panel::create("gui_right_task", std::to_string(kTaskList));
    auto* list = window ? dynamic_cast<RightTaskPanel*>(window->getPage()) : nullptr;
    if (!list) return;
    window->setLoadsPageOnShow(false);
    window->setUnderWindows(true);  // the hub's edge tab, under every window
    window->keepPieceWhole(*list);  // the drawer with its tab, as the cool-down list's
    window->show();
    const engine::Rect shown = screenRect();
    window->setAnchorPoint({1, 0.5f});
    window->setPosition(shown.x + shown.width, shown.y + shown.height / 2);
    list->onUnshow(
        dynamic_cast<engine::Control*>(list->getChildByTag(RightTaskPanel::kHideButton)));
}

void MainPanel::onActivityLg() {
    send(this, msg::GuildCraftCheck);
}
void MainPanel::onLeagueMatch() {
    send(this, msg::GuildCraftJoin);
}

void MainPanel::timerLabelFinishCountingDown(ui::TimerLabel* label) {
    engine::Node* topRight = group(kTopRight);
    if (label && topRight && label == topRight->getChildByTag(kGiftCountdown))
        send(this, msg::GiftOnlineShow);
    loadPageData();
}

}  // namespace game
