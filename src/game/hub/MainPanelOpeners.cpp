// The hub's openers: one rule for every feature screen, so that screens never stack, and
// the jumps from missions to where they are done.
#include <vector>

#include "engine/layout/SelectorTable.h"
#include "game/data/StaticGameData.h"
#include "game/economy/market/MarketMainPanel.h"
#include "game/hub/MainPanel.h"
#include "game/shell/PlatformManager.h"
#include "game/shell/ScreenOpener.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/team/lineup/FormInfoPanel.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/items.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabPanel.h"

namespace game {

namespace {

// The windows that live beside the hub and survive every opener.
constexpr std::string_view kSidePanels[] = {"gui_map2", "gui_left_cdlist", "gui_right_task",
                                            "gui_option_list"};
constexpr const char* kMatchResult = "match_result";
constexpr const char* kLoudspeakerItem = "60000010";
// The club window, a tab window known by its roster page; the jumps name its tab buttons.
constexpr std::string_view kClubWindow = "team_main";
constexpr int kClubTrainingCampButton = 6, kClubExcitationButton = 7;
// The bag, a tab window known by its first page; the jumps name its merge tab's button.
constexpr std::string_view kBagWindow = "inventory";
constexpr int kBagMergeButton = 8;

constexpr int tabOfButton(int tag) {
    return ui::TabPanel::kFirstTabTag - tag;
}

bool isSidePanel(std::string_view name) {
    for (const std::string_view side : kSidePanels)
        if (side == name) return true;
    return false;
}

// Opens the screen by its layout.
ui::Panel* openLayout(std::string_view layout, engine::Dictionary* data, bool reload) {
    auto window = ui::Panel::create(layout);
    if (!window) return nullptr;
    window->show();
    if (reload && window->getPage()) window->getPage()->reloadControls(data);
    return window;
}

}  // namespace

// While a match plays, the replay marks the hub; its result page is a window of its own.
bool MainPanel::matchIsShown() const {
    if (isMatchPlaying_) return true;
    engine::Node* root = rootLayer();
    if (!root) return false;
    for (const auto& child : root->children())
        if (auto* window = dynamic_cast<ui::Panel*>(child.get());
            window && window->getPanelName() == kMatchResult)
            return true;
    return false;
}

bool MainPanel::isPanelContainsWithName(std::string_view name) {
    if (matchIsShown()) return true;
    engine::Node* root = rootLayer();
    if (!root) return false;
    const std::vector<engine::Ref<engine::Node>> walk = root->children();
    for (const auto& child : walk) {
        auto* window = dynamic_cast<ui::Panel*>(child.get());
        if (!window || window->getPanelName().empty()) continue;
        if (window->getPanelName() == name) {
            window->close(false);
            return true;
        }
        if (!isSidePanel(window->getPanelName())) window->close(false);
    }
    return false;
}

void MainPanel::reportOperated(engine::Control* sender) {
    if (sender) ui::ScreenHost::current().finishOperatingControl(sender);
}

void MainPanel::openByRule(engine::Control* sender, std::string_view name, bool reports) {
    if (isPanelContainsWithName(name)) return;
    openLayout(name, nullptr, false);
    if (reports) reportOperated(sender);
}

void MainPanel::onTeam(engine::Control* sender) {
    if (isPanelContainsWithName(kClubWindow)) return;
    if (engine::Node* root = rootLayer()) root->removeChildByTag(kTeamOverlay);
    openScreen(kClubWindow);
    reportOperated(sender);
}

// The line-up is a tab window made in code; its pages are "squad_main".
FormInfoPanel* MainPanel::openLineup() {
    auto window = FormInfoPanel::create();
    if (!window) return nullptr;
    window->show();
    return window;
}

void MainPanel::onLineup(engine::Control* sender) {
    if (isPanelContainsWithName(FormInfoPanel::kPageLayout)) return;
    openLineup();
    reportOperated(sender);
}
// The bag is a tab window made in code; its first page is "inventory".
void MainPanel::onPackage(engine::Control* sender) {
    if (isPanelContainsWithName(kBagWindow)) return;
    openScreen(kBagWindow);
    reportOperated(sender);
}
// The league window is made in code and asks for the player's league as it shows.
void MainPanel::onLeague(engine::Control* sender) {
    if (isPanelContainsWithName("league_main")) return;
    openScreen("league_main");
    reportOperated(sender);
}
void MainPanel::onMission(engine::Control* s) {
    openByRule(s, "task", true);
}
// The mail is a tab window made in code; its pages are "mail_main".
void MainPanel::onEmail(engine::Control* sender) {
    if (isPanelContainsWithName("mail_main")) return;
    openScreen("mail_main");
    reportOperated(sender);
}
// The room list is a tab window made in code; its pages are "manager_main".
void MainPanel::onManagerMatch(engine::Control* sender) {
    if (isPanelContainsWithName("manager_main")) return;
    openScreen("manager_main");
    reportOperated(sender);
}
void MainPanel::onWorldChallenge(engine::Control* s) {
    openByRule(s, "world_challenge", true);
}
void MainPanel::onShow(engine::Control* s) {
    openByRule(s, "show_main", true);
}
void MainPanel::onTalent(engine::Control* s) {
    openByRule(s, "talent_main", true);
}
void MainPanel::onFirstPay(engine::Control* s) {
    openByRule(s, "activity_firstpay", false);
}

void MainPanel::onActivity(engine::Control* sender) {
    if (isPanelContainsWithName("activity_main")) return;
    openLayout("activity_main", engine::Dictionary::create(), true);
    if (engine::Node* root = rootLayer()) panelNums_ = static_cast<int>(root->childCount());
    reportOperated(sender);
}

void MainPanel::onChat(engine::Control* sender) {
    if (matchIsShown()) return;
    ChattingPanel::ToggleVisible();
    reportOperated(sender);
}

void MainPanel::onArena(engine::Control* sender) {
    if (auto* window = openLayout("pickcard_common", engine::Dictionary::create(), true))
        window->setTag(kArenaPicker);
    reportOperated(sender);
}

// The profile is given a copy of the cached manager information: its reply merges into it.
void MainPanel::onInfo(engine::Control*) {
    if (isPanelContainsWithName("managerinfo")) return;
    auto window = ui::Panel::create("managerinfo");
    if (!window) return;
    const engine::Dictionary* own = StaticGameData::sharedInstance()->getManagerInfo();
    if (window->getPage() && own) window->getPage()->reloadControls(own->shallowCopy());
    window->show();
}

void MainPanel::onShop(engine::Control* sender) {
    if (isPanelContainsWithName(MarketMainPanel::kLayout)) return;
    // The market tells the tutorial itself once its goods show; without it, the hub does.
    ui::Panel* window = openLayout(MarketMainPanel::kLayout, nullptr, true);
    auto* market = window ? dynamic_cast<MarketMainPanel*>(window->getPage()) : nullptr;
    if (market)
        market->setSaveSender(sender);
    else
        reportOperated(sender);
}

void MainPanel::onSchedule(engine::Control* sender) {
    if (isPanelContainsWithName("activity_schedule")) return;
    openLayout("activity_schedule", engine::Dictionary::create(), true);
    reportOperated(sender);
}

void MainPanel::onReward(engine::Control*) {
    request(msg::GiftOnlineGet);
}

void MainPanel::onLouderSpeaker(engine::Control*) {
    if (isPanelContainsWithName("inventory_lv3_loudspeaker")) return;
    auto item = engine::Dictionary::create();
    item->setText("itemInfoId", kLoudspeakerItem);
    sendRequest({msg::ItemCheck, item});
}

int MainPanel::missonGuide(int type) {
    switch (type) {
        case 1:
            onWorldChallenge(nullptr);
            break;
        case 2:
            onTeam(nullptr);
            break;
        case 3:
            onManagerMatch(nullptr);
            break;
        case 4:
            onArena(nullptr);
            break;
        case 5:
            onInfo(nullptr);
            break;
        case 7:
            openScreen(kClubWindow, tabOfButton(kClubTrainingCampButton));
            break;
        case 13:
            openScreen(kClubWindow);
            break;
        case 14:
            openScreen(kClubWindow, tabOfButton(kClubExcitationButton));
            break;
        case 8:
            if (FormInfoPanel* lineup = openLineup()) lineup->autoOpenPanel();
            break;
        case 10:
            onShow(nullptr);
            break;
        case 11:
            openLayout("activity_sponsorship", nullptr, false);
            break;
        case 12:
            openScreen(kBagWindow, tabOfButton(kBagMergeButton));
            break;
        case 15:
            openLayout("activity_firstpay", nullptr, false);
            break;
        case 16:
            openLayout("activity_groupbuying", nullptr, false);
            break;
        case 17:
            openLayout("activity_fund", nullptr, false);
            break;
        case 18:
            openLayout("activity_financial", nullptr, false);
            break;
        case 19:
            PlatformManager::sharedInstance()->showActivityPanel();
            break;
        default:
            break;
    }
    return 1;
}

const engine::SelectorTable<MainPanel> MainPanel::selectors{
    {"onTeam", &MainPanel::onTeam},
    {"onLineup", &MainPanel::onLineup},
    {"onPackage", &MainPanel::onPackage},
    {"onLeague", &MainPanel::onLeague},
    {"onMission", &MainPanel::onMission},
    {"onActivity", &MainPanel::onActivity},
    {"onEmail", &MainPanel::onEmail},
    {"onChat", &MainPanel::onChat},
    {"onManager", &MainPanel::onManagerMatch},
    {"onWorldClg", &MainPanel::onWorldChallenge},
    {"onShow", &MainPanel::onShow},
    {"onArena", &MainPanel::onArena},
    {"onSettings", &MainPanel::onSettings},
    {"onInfo", &MainPanel::onInfo},
    {"onTalent", &MainPanel::onTalent},
    {"onShop", &MainPanel::onShop},
    {"onSchedule", &MainPanel::onSchedule},
    {"onReward", &MainPanel::onReward},
    {"onLouderSpeaker", &MainPanel::onLouderSpeaker},
    {"onLogout", &MainPanel::onlogout},
    {"onFirstPay", &MainPanel::onFirstPay},
};

}  // namespace game
