/*
 * Shows the entry screen and decides when the login page may open. reloadControls creates the
 * server window and hides it; the chosen server is later read from that window's page through
 * serverPage. The start and log-in buttons both go through startLogin, which needs a chosen server
 * and a verdict that does not require an upgrade. The verdict arrives through
 * setVersionCheckResult, and a successful login or role creation reported to Callback closes the
 * page.
 */
#include "game/login/PreLoginPanel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/login/ServerChooserPage.h"
#include "game/login/ServerList.h"
#include "game/shell/MainScene.h"
#include "game/shell/PlatformManager.h"
#include "protocol/ids/login.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/SoonMessage.h"

namespace game {

namespace {

// Weak, so it does not keep the page alive and gives null once the page is gone. Each new page
// replaces the one named before.
engine::WeakRef<PreLoginPanel> current;

constexpr const char* kRequiredUpgrade =
    "客户端版本过低，您必须升级到最新版本才能游戏。友情提示：建议您在wifi环境下更新，以避免不必要的"
    "流量费用。";
constexpr const char* kOfferedUpgrade =
    "新的客户端版本已经发布，您可以点击确定进行更新以获得更好的游戏体验。友情提示：建议您在wifi环境"
    "下更新，以避免不必要的流量费用。";
constexpr float kVersionFontSize = 16;
constexpr float kVersionMargin = 50, kVersionBaseline = 30;

// Only web pages open from the server list's upgrade address.
bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

PreLoginPanel* PreLoginPanel::curPreLoginPanel() {
    return current.get();
}

PreLoginPanel::PreLoginPanel() {
    current = this;
}

bool PreLoginPanel::init() {
    if (!PanelPage::init()) return false;
    showsWindow_ = false;
    return true;
}

const engine::SelectorTable<PreLoginPanel> PreLoginPanel::selectors{
    {"onStart", &PreLoginPanel::onStart},
    {"onLogin", &PreLoginPanel::onLogin},
    {"onSelect", &PreLoginPanel::onSelect},
};

void PreLoginPanel::reloadControls(engine::Dictionary* data) {
    // The window and the version label are made only when they are not there yet, so a repeated
    // reload adds no second one.
    if (detailPanel() == nullptr) {
        openServerWindow();
        coverWithBackground();
    }
    if (getChildByTag(kVersionLabelTag) == nullptr) addVersionLabel();
    PanelPage::reloadControls(data);
}

void PreLoginPanel::openServerWindow() {
    auto panel = ui::Panel::create(ServerChooserPage::kLayout);
    setDetailPanel(panel);
    // Shown and then hidden at once, so that onSelect only has to make the window visible again.
    panel->show();
    panel->setVisible(false);
}

void PreLoginPanel::coverWithBackground() {
    if (auto* background = dynamic_cast<engine::Sprite*>(getChildByTag(kBackgroundTag)))
        coverScreen(*background, parent());
}

void PreLoginPanel::addVersionLabel() {
    auto* platform = PlatformManager::sharedInstance();
    const auto text = engine::format("Version %s, Build %s", platform->bundleVersion().c_str(),
                                     platform->bundleBuildNumber().c_str());
    auto label = engine::Label::create(text, "Helvetica", kVersionFontSize);
    // With a centred anchor, half the width plus the margin keeps the left edge at 50 whatever the
    // text's length: a label 200 wide is placed at x = 150.
    label->setPosition(label->contentSize().width / 2 + kVersionMargin, kVersionBaseline);
    addChild(label, 10, kVersionLabelTag);
}

ServerChooserPage* PreLoginPanel::serverPage() const {
    auto* panel = detailPanel();
    return panel ? dynamic_cast<ServerChooserPage*>(panel->getPage()) : nullptr;
}

void PreLoginPanel::onSelect(engine::Control*) {
    if (auto* panel = detailPanel()) panel->setVisible(true);
}

// Both the chosen entry and the list's dictionary must be present. The message for the player is
// shown here, so a caller only has to stop on false.
bool PreLoginPanel::isConnect() const {
    auto* page = serverPage();
    if (page && page->getSelectServerDict() && page->getServersDict()) return true;
    ui::SoonMessage::create()->Show("未选择服务器", ui::SoonMessage::GetColor("red"), 0);
    return false;
}

void PreLoginPanel::startLogin(bool autoStart) {
    if (!isConnect()) return;
    // A required upgrade brings the alert back at each attempt to log in; a merely offered one
    // does not hold the login up.
    if (versionState_ == kVersionUpgradeRequired) return showUpgradeAlert();
    if (auto* scene = MainScene::currentScene()) scene->showLoginPanel(autoStart);
}

void PreLoginPanel::setVersionCheckResult(int verdict, std::string upgradeURL) {
    // Verdict and address are stored before the alert opens, because the alert picks its text by
    // the verdict and its accept action reads the address.
    versionState_ = verdict;
    upgradeURL_ = std::move(upgradeURL);
    if (verdict != kVersionUpToDate) showUpgradeAlert();
}

void PreLoginPanel::showUpgradeAlert() {
    const bool required = versionState_ == kVersionUpgradeRequired;
    auto alert = ui::AlertPanel::create(required ? kRequiredUpgrade : kOfferedUpgrade, required);
    alert->setTarget(this);
    alert->setAcceptAction(&PreLoginPanel::gotoUpgrade);
    alert->show();
}

void PreLoginPanel::gotoUpgrade(engine::Object*) {
    if (!isWebAddress(upgradeURL_)) return;
    PlatformManager::sharedInstance()->openURL(upgradeURL_);
}

void PreLoginPanel::showServerName(std::string_view name) {
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kServerNameTag)))
        label->setString(std::string(name));
}

// The page only listens for the way in: the login pages show their own failures.
int PreLoginPanel::Callback(int tag, engine::Dictionary*, int result) {
    const bool loggedIn = tag == msg::PlayerLogin || tag == msg::CreateRole;
    // A positive PlayerLogin result means that a role is still to be made, so the page stays until
    // CreateRole answers with 0.
    if (result == 0 && loggedIn) close(true);
    return 0;
}

}  // namespace game
