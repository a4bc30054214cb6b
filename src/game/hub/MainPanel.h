// The hub: the page that stays open while the player is logged in. It holds the manager's
// top bar, the navigation, the settings menu, the online gift and the side panels; it asks
// for the data that fills the caches after login, listens for good to the pushes that
// concern the whole game (invitations, manager data, guild-war and elite-match notices),
// plays the background music and runs the logout. Its buttons open the feature screens by
// one rule (MainPanelOpeners.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "game/data/DataDmc.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/PageOf.h"

namespace game {

class FormInfoPanel;

// Money as the top bar shows it: "%ld" below 10000, else the ten-thousands with "W".
std::string shortenedMoney(long amount);

class MainPanel : public ui::PageOf<MainPanel> {
  public:
    MainPanel();
    // The hub, or null.
    static MainPanel* curMainPanel();

    // Node tags of the "gui_map2" layout.
    inline static constexpr int kTopRight = 104, kTopLeft = 108, kBottomRight = 109,
                                kBottomBar = 110;
    inline static constexpr int kCloseSettings = 10000, kOpenSettings = 10001;
    inline static constexpr int kGiftCountdown = 11102;
    inline static constexpr const char* kGiftReady = "领取礼包";
    inline static constexpr int kExpStart = 1001, kExpEnd = 1002, kExpMarker = 1003;
    inline static constexpr int kFirstPurchase = 1;
    inline static constexpr int kExpFill = 1004;
    inline static constexpr int kBarBackground = 101;
    // In the bottom bar: the dock of buttons with their captions, and the chat's corner.
    inline static constexpr int kDock = 102, kChatDock = 103;
    // Root-layer tags.
    inline static constexpr int kCoolDownList = 101, kTaskList = 102, kArenaPicker = 103,
                                kSettingsList = 105, kEliteNotice = 131, kLevelUp = 901,
                                kTeamOverlay = 1930;
    // The night arena behind everything, scaled to cover any screen.
    inline static constexpr int kBackdrop = 100;

    bool init() override;
    // Also finds the dock inside the bottom bar, where the tutorial's paths look for it.
    engine::Node* getControlByName(std::string_view name, engine::Node* in = nullptr) override;
    void show();
    void close(bool flag) override;

    // --- what other screens call
    void updataMainInfo();
    void updateLeftBarInfo();
    void openLeftRightBar();
    void playNormalMusic(float unused = 0);
    void stopAllMusic();
    void playLevelupAni();
    void updateBaseInfo();
    void updateMoney(long amount, std::string_view name);
    void onActivityLg();
    void onLeagueMatch();
    int missonGuide(int type);

    // --- replies
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    void timerLabelFinishCountingDown(ui::TimerLabel* label) override;

    // --- settings (MainPanelSettings.cpp)
    void onSettings(engine::Control* sender);
    void onUnshowsettings(engine::Control* sender);
    void onPlayerSetting(engine::Control* sender);
    void onMusicSetting(engine::Control* sender);
    void onVoiceSetting(engine::Control* sender);
    void onlogout(engine::Control* sender);

    // --- openers (MainPanelOpeners.cpp)
    bool isPanelContainsWithName(std::string_view name);
    void onTeam(engine::Control* sender);
    void onLineup(engine::Control* sender);
    // Shows the line-up window: null when it cannot be made.
    FormInfoPanel* openLineup();
    void onPackage(engine::Control* sender);
    void onLeague(engine::Control* sender);
    void onMission(engine::Control* sender);
    void onActivity(engine::Control* sender);
    void onEmail(engine::Control* sender);
    void onChat(engine::Control* sender);
    void onManagerMatch(engine::Control* sender);
    void onWorldChallenge(engine::Control* sender);
    void onShow(engine::Control* sender);
    void onArena(engine::Control* sender);
    void onInfo(engine::Control* sender);
    void onTalent(engine::Control* sender);
    void onShop(engine::Control* sender);
    void onSchedule(engine::Control* sender);
    void onReward(engine::Control* sender);
    void onLouderSpeaker(engine::Control* sender);
    void onFirstPay(engine::Control* sender);
    static const engine::SelectorTable<MainPanel> selectors;

    // --- invitation answers (alert actions; the alert's data is the push)
    void onAcceptLeagueRequest(engine::Object* alert);
    void onRefuseLeagueRequest(engine::Object* alert);
    void onAcceptTeamRequest(engine::Object* alert);
    void onRefuseTeamRequest(engine::Object* alert);
    void onAcceptFriendRequest(engine::Object* alert);
    void onRefuseFriendRequest(engine::Object*) {}
    void onJoinGuildCraft(engine::Object* alert);

    // --- fields
    virtual DataDmc* getDDMC() const { return ddmc_; }
    virtual void setDDMC(DataDmc* ddmc) { ddmc_ = ddmc; }
    virtual engine::Node* getSpeakerNode() const { return speakerNode_; }
    // Where loudspeaker messages appear, under the top-right group: the speaker node's place,
    // also before the gift reply has made that node; null without the group.
    std::optional<engine::Vec2> speakerPlace() const;
    virtual void setSpeakerNode(engine::Node* node) { speakerNode_ = node; }
    virtual bool getVoiceOn() const { return voiceOn_; }
    virtual void setVoiceOn(bool on) { voiceOn_ = on; }
    virtual bool getMusicOn() const { return musicOn_; }
    virtual void setMusicOn(bool on) { musicOn_ = on; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }
    virtual bool getClassicLock() const { return classicLock_; }
    virtual void setClassicLock(bool lock) { classicLock_ = lock; }
    virtual int getPanelNumsWhenActPanelOpen() const { return panelNums_; }
    virtual void setPanelNumsWhenActPanelOpen(int count) { panelNums_ = count; }
    virtual int getNormalMusicType() const { return normalMusicType_; }
    virtual void setNormalMusicType(int type) { normalMusicType_ = type; }
    virtual bool getIsMatchPlaying() const { return isMatchPlaying_; }
    virtual void setIsMatchPlaying(bool playing) { isMatchPlaying_ = playing; }

    bool getSkipLoginRefresh() const { return skipLoginRefresh_; }

  protected:
    ~MainPanel() override;

  private:
    // Sends the id with an empty dictionary, the hub listening, the id as tag.
    void request(int id);
    void sendStartRequests();
    void registerStandingListeners();
    void openCoolDownList();
    void openTaskList();
    void keepButtonsWhole(ui::Panel& window, engine::Node& group);
    void fitToScreen();
    void fitBottomBar(engine::Node* bar, float width, float down);
    engine::Node* group(int tag) const { return getChildByTag(tag); }
    engine::Node* rootLayer() const;
    engine::Rect screenRect() const;
    void placeExperienceMarker(double exp, double needed);

    // replies (MainPanelReplies.cpp)
    bool onReply(int tag, engine::Dictionary* d);
    void onRoleData(engine::Dictionary* d);
    void onManagerInfo(engine::Dictionary* d);
    void onOfflineReward(engine::Dictionary* d);
    void onGiftShow(engine::Dictionary* d);
    void onGiftGot(engine::Dictionary* d);
    void onEliteActivity(engine::Dictionary* d);
    void onGuildCraftJoin(engine::Dictionary* d, bool failed);
    void onGuildCraftCheck(engine::Dictionary* d);
    void onItemCheck(engine::Dictionary* d);
    void onFirstBuy(engine::Dictionary* d);
    void onGuildCraftNotice(engine::Dictionary* d);
    void askInvitation(engine::Dictionary* push, const char* format, const char* nameKey,
                       ui::AlertAction accept, ui::AlertAction refuse);
    void tellRefusal(engine::Dictionary* push, const char* format);
    void wireSettingsOnce();
    void answerInvitation(engine::Object* alert, int id, const char* type);

    // settings
    void closeSettingsList();
    void wireSettingsList(engine::Node* list);

    // openers
    bool matchIsShown() const;
    void reportOperated(engine::Control* sender);
    void openByRule(engine::Control* sender, std::string_view name, bool reports);

    engine::Ref<DataDmc> ddmc_;
    engine::Ref<engine::Node> speakerNode_;
    bool voiceOn_ = true, musicOn_ = true;
    std::string name_ = "main";
    bool classicLock_ = false;
    int panelNums_ = 0;
    int normalMusicType_ = 0;
    bool isMatchPlaying_ = false;
    bool skipLoginRefresh_ = true;
    bool settingsWired_ = false;
};

using MainPanelLoader = ui::PageLoaderFor<MainPanel>;

}  // namespace game
