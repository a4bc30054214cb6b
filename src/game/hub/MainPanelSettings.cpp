// The hub's settings menu, its music and the logout.
#include "engine/controls/ControlButton.h"
#include "engine/core/Random.h"
#include "engine/io/Audio.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/data/AccountCaches.h"
#include "game/hub/MainPanel.h"
#include "game/shell/MainScene.h"
#include "game/shell/PlatformManager.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/tutorial/GuideManager.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/login.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

// Buttons of "gui_option_list".
constexpr int kPlayerSettingButton = 10001, kMusicButton = 10002, kVoiceButton = 10003,
              kLogoutButton = 10006;
// Shared by music and effects: switching off means volume 0, not stopping playback.
constexpr float kOnVolume = 50, kOffVolume = 0;
// With the menu placed at the right edge of the screen, four fifths of its width lie left of that
// edge: a menu 200 wide starts 160 before it.
constexpr float kMenuAnchorX = 0.8f;

// The seconds are the wait before playNormalMusic picks again, so they have to fit the file's
// length: too small a value cuts the track short, too large a one leaves silence or a repeat.
struct Track {
    const char* file;
    float seconds;
};
// By music type; types 2 and 6 exist but the rotation never chooses them.
constexpr Track kTracks[] = {
    {"game_pic/sound/bgm_main_01.mp3", 100},  {"game_pic/sound/bgm_main_02.mp3", 47},
    {"game_pic/sound/bgm_main_03.mp3", 59},   {"game_pic/sound/sound_match01.mp3", 17},
    {"game_pic/sound/sound_match02.mp3", 17}, {"game_pic/sound/sound_match03.mp3", 17},
    {"game_pic/sound/sound_match04.mp3", 55},
};

// Changes the normal state's background only. A node that is no button, a null node or a picture
// that does not load leaves things as they are.
void setPicture(engine::Node* node, const char* picture) {
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    if (!button) return;
    if (auto background = engine::NineSliceSprite::create(picture))
        button->setBackgroundForState(background, engine::ControlState::normal);
}

// Open and close are two buttons in one corner, of which one shows at a time. Either may be absent
// from the layout; the other is still switched.
void swapButtons(engine::Node* group, int hide, int show) {
    if (!group) return;
    if (engine::Node* hidden = group->getChildByTag(hide)) hidden->setVisible(false);
    if (engine::Node* shown = group->getChildByTag(show)) shown->setVisible(true);
}

}  // namespace

// Once per hub: the gift reply that triggers it comes again after every gift.
void MainPanel::wireSettingsOnce() {
    engine::Node* corner = group(kTopRight);
    // The flag is set only once the corner exists, so a call that comes too early is simply tried
    // again with the next gift reply. After that the handlers are not attached a second time.
    if (settingsWired_ || !corner) return;
    settingsWired_ = true;
    if (auto* open = dynamic_cast<engine::Control*>(corner->getChildByTag(kOpenSettings)))
        open->addTarget({this, &MainPanel::onSettings}, engine::ControlEvent::touchUpInside);
    if (auto* shut = dynamic_cast<engine::Control*>(corner->getChildByTag(kCloseSettings)))
        shut->addTarget({this, &MainPanel::onUnshowsettings}, engine::ControlEvent::touchUpInside);
    auto speaker = engine::Node::create();
    // The place can be dereferenced without a check because it is empty only when the top right
    // group is missing, and that was ruled out above.
    speaker->setPosition(*speakerPlace());
    addChild(speaker);
    speakerNode_ = speaker;
}

std::optional<engine::Vec2> MainPanel::speakerPlace() const {
    const engine::Node* corner = group(kTopRight);
    if (!corner) return std::nullopt;
    // Directly below the corner's position by its height: a corner at (900, 600) that is 80 high
    // gives (900, 520).
    return engine::Vec2{corner->position().x, corner->position().y - corner->contentSize().height};
}

void MainPanel::onSettings(engine::Control*) {
    swapButtons(group(kTopRight), kOpenSettings, kCloseSettings);
    engine::Node* root = rootLayer();
    // The buttons are swapped before this test, so they agree with the screen even when the list
    // is already open.
    if (!root || root->getChildByTag(kSettingsList)) return;
    // The tag is handed over as text; closeSettingsList and onlogout later remove the menu by the
    // same number.
    auto menu = ui::Panel::create("gui_option_list", std::to_string(kSettingsList));
    if (!menu || !menu->getPage()) return;
    menu->setLoadsPageOnShow(false);
    menu->setUnderWindows(true);  // the hub's own menu, under every window
    menu->show();
    const engine::Rect shown = screenRect();
    menu->setAnchorPoint({kMenuAnchorX, 0});
    // With the anchor at the bottom, taking the scaled height off the upper edge makes the menu's
    // top meet the top of the screen. At maxY 640, height 300 and scale 0.5 it sits at 490.
    menu->setPosition(shown.maxX(), shown.maxY() - menu->contentSize().height * menu->scaleY());
    wireSettingsList(menu->getPage());
}

// Runs for each newly opened list, as closing removes the old one along with its handlers. The
// switches live in musicOn_ and voiceOn_, so a fresh list gets its "off" pictures from them. A
// button missing from the layout is passed over.
void MainPanel::wireSettingsList(engine::Node* list) {
    const auto wire = [&](int tag, void (MainPanel::*handler)(engine::Control*)) {
        if (auto* button = dynamic_cast<engine::Control*>(list->getChildByTag(tag)))
            button->addTarget({this, handler}, engine::ControlEvent::touchUpInside);
    };
    wire(kPlayerSettingButton, &MainPanel::onPlayerSetting);
    wire(kMusicButton, &MainPanel::onMusicSetting);
    wire(kVoiceButton, &MainPanel::onVoiceSetting);
    wire(kLogoutButton, &MainPanel::onlogout);
    if (!musicOn_)
        setPicture(list->getChildByTag(kMusicButton), "game_pic/zhujiemian/gui_button_music2.png");
    if (!voiceOn_)
        setPicture(list->getChildByTag(kVoiceButton), "game_pic/zhujiemian/gui_button_sound2.png");
}

void MainPanel::closeSettingsList() {
    // The reverse of the swap in onSettings; it also works when no list is open.
    swapButtons(group(kTopRight), kCloseSettings, kOpenSettings);
    if (engine::Node* root = rootLayer()) root->removeChildByTag(kSettingsList);
}

void MainPanel::onUnshowsettings(engine::Control*) {
    closeSettingsList();
}

void MainPanel::onPlayerSetting(engine::Control*) {
    closeSettingsList();
    if (auto window = ui::Panel::create("player_setting")) {
        window->show();
        // The empty dictionary makes the controls load although there is no server data for them.
        if (window->getPage()) window->getPage()->reloadControls(engine::Dictionary::create());
    }
}

void MainPanel::onMusicSetting(engine::Control* sender) {
    // The flag flips first, as both the volume and the picture below are taken from its new value.
    // The rotation in playNormalMusic goes on at volume 0, so switching back on brings in whatever
    // track is current.
    musicOn_ = !musicOn_;
    engine::audio().setMusicVolume(musicOn_ ? kOnVolume : kOffVolume);
    setPicture(sender, musicOn_ ? "game_pic/zhujiemian/gui_button_music1.png"
                                : "game_pic/zhujiemian/gui_button_music2.png");
}

void MainPanel::onVoiceSetting(engine::Control* sender) {
    // Works like the music switch, but on the effects volume, so the two can be set separately.
    voiceOn_ = !voiceOn_;
    engine::audio().setEffectsVolume(voiceOn_ ? kOnVolume : kOffVolume);
    setPicture(sender, voiceOn_ ? "game_pic/zhujiemian/gui_button_sound1.png"
                                : "game_pic/zhujiemian/gui_button_sound2.png");
}

void MainPanel::playNormalMusic(float) {
    // Also cancels the pending timer, so calling this directly while a track plays leaves one
    // rotation running and not two.
    stopAllMusic();
    // Picks among entries 3 to 5 of kTracks during a match and between 0 and 1 otherwise. The
    // match flag is read at each pick, so a change is heard at the next track unless this is
    // called at once.
    normalMusicType_ = isMatchPlaying_ ? engine::randomInt(3, 5) : engine::randomInt(0, 1);
    const Track& track = kTracks[normalMusicType_];
    engine::audio().playMusic(track.file, false);
    // The rotation keeps itself going: type 1, for instance, leads to the next pick after 47
    // seconds.
    scheduleOnce(&MainPanel::playNormalMusic, track.seconds);
}

void MainPanel::stopAllMusic() {
    // Without this the waiting timer would start a new track after the music was stopped.
    unschedule(&MainPanel::playNormalMusic);
    engine::audio().stopMusic();
}

void MainPanel::onlogout(engine::Control*) {
    // Keeps the panel alive to the end of the method, since close below may drop the last other
    // reference to it.
    const engine::Ref<MainPanel> keep(this);
    PlatformManager::sharedInstance()->logout();
    auto parameters = engine::Dictionary::create();
    // The request calls the root's "userId" "managerId". Without a root it goes out with no
    // parameters.
    if (engine::Dictionary* root = getRootDict())
        parameters->set("managerId", root->object("userId"));
    ConnectorProxy::Instance()->SendCommand(this, msg::PlayerLoginOut, parameters,
                                            msg::PlayerLoginOut);
    // These lists hang on the root layer and not on the panel, so they are taken away by tag
    // before the panel closes.
    if (engine::Node* root = rootLayer())
        for (const int tag : {kCoolDownList, kTaskList, kSettingsList}) root->removeChildByTag(tag);
    stopAllMusic();
    close(false);
    // The next account starts with its own tutorial status and no window of this one.
    GuideManager::sharedInstance()->resetForNextAccount();
    PlatformManager::sharedInstance()->logout();
    // Nothing of this account reaches the next one.
    clearAccountCaches();
    if (auto preLogin = ui::Panel::create("login_zolt")) {
        preLogin->show();
        if (preLogin->getPage()) preLogin->getPage()->reloadControls(nullptr);
    }
    if (MainScene* scene = MainScene::currentScene()) scene->RemoveHeart();
    ChattingPanel::Destroy();
}

}  // namespace game
