// The hub's replies and pushes.
#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "game/data/DataDmc.h"
#include "game/data/StaticGameData.h"
#include "game/economy/signin/AttendancePage.h"
#include "game/hub/MainPanel.h"

#include "game/shell/GuildWarEntry.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/first_buy.h"
#include "protocol/ids/friends.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/guild_craft.h"
#include "protocol/ids/items.h"
#include "protocol/ids/login.h"
#include "protocol/ids/players.h"
#include "protocol/ids/sponsor.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SoonMessage.h"
#include "ui/page/WindowStack.h"
#include "ui/text/CBaseHtmlParser.h"
#include "ui/widgets/TimerLabel.h"

namespace game {

namespace {

// A name from the server as rich text shows it: its markup characters stay characters.
std::string escapedName(const engine::Dictionary& d, const char* key) {
    // The name is a copy of its own, and the next call alters it in place, so the dictionary keeps
    // the raw text the server sent.
    std::string name = d.text(key);
    CBaseHtmlParser::AbsoluteURL2Relativity(name);
    return name;
}

// The pattern with its one "%s" replaced by the name.
std::string withName(std::string pattern, const std::string& name) {
    // Only the first "%s" is replaced, and the name goes in as data: a "%s" inside it is not
    // expanded again. "Hi %s" with "Bob" gives "Hi Bob"; a pattern without the mark comes back
    // unchanged.
    if (const auto at = pattern.find("%s"); at != std::string::npos) pattern.replace(at, 2, name);
    return pattern;
}

// Holds back the elite and guild war notices while a guide step is active. Zero and negative
// statuses both count as not running, whereas the sign-in page in onRoleData asks for exactly
// zero.
bool tutorialRunning() {
    return ui::ScreenHost::current().guideStatus() > 0;
}

// Null data and empty data differ here: null leaves the page as the layout built it, while an
// empty dictionary still makes its controls reload. The window is shown before its page is asked
// for, and a layout that gives no window is skipped.
void showLayout(std::string_view layout, engine::Dictionary* data) {
    auto window = ui::Panel::create(layout);
    if (!window) return;
    window->show();
    if (data && window->getPage()) window->getPage()->reloadControls(data);
}

}  // namespace

// The hub takes most replies itself; the base's steps run around every one of them.
int MainPanel::Callback(int tag, engine::Dictionary* reply, int result) {
    // This test must come before the general failure branch: a refused guild craft join still
    // leads on through followGuildWarEntry, where onFailed would otherwise take it.
    if (result != 0 && tag == msg::GuildCraftJoin)
        onGuildCraftJoin(reply, true);
    else if (result != 0)
        onFailed(tag, result);
    else if (!onReply(tag, reply))
        onSucceed(tag, reply);
    // The top bar's texts may have grown under a window that left them whole before.
    if (engine::Node* root = rootLayer()) ui::keepWindowsOffLabelsBelow(*root);
    return 0;
}

// True when the hub took the reply itself.
bool MainPanel::onReply(int tag, engine::Dictionary* d) {
    // Without a dictionary the cases below have nothing to read, so the reply counts as taken and
    // nothing happens. Role data and manager info are the exceptions: false hands them to
    // onSucceed, which then gets the null reply.
    if (!d) return tag != msg::PlayerGameData && tag != msg::AutoManagerInfo;
    switch (tag) {
        case msg::PlayerGameData:
            onRoleData(d);
            return true;
        case msg::AutoManagerInfo:
            onManagerInfo(d);
            return true;
        case msg::PlayerList:
            StaticGameData::sharedInstance()->setTeamPlayersInfoDict(d);
            return true;
        case msg::ManagerOffline:
            onOfflineReward(d);
            return true;
        case msg::PlayerLogin:
            // The comma puts both requests under the one condition. While skipLoginRefresh_ is set
            // a login reply asks for neither; onEliteActivity clears the flag.
            if (!skipLoginRefresh_) request(msg::ManagerOffline), request(msg::ManagerPlayerList);
            return true;
        case msg::GiftOnlineShow:
            onGiftShow(d);
            return true;
        case msg::GiftOnlineGet:
            onGiftGot(d);
            return true;
        case msg::GiftNextDayShow:
            // The reply is only stored in ddmc_ under this key; no control is reloaded here.
            ddmc_->set(DataDmc::kNextDayInfo, d);
            return true;
        case msg::SponsorGet:
            updataMainInfo();
            return true;
        case msg::ClassicCurrentBossNotify:
            StaticGameData::sharedInstance()->setEliteBossInfo(d);
            return true;
        case msg::ClassicActivityNotify:
            onEliteActivity(d);
            return true;
        case msg::FirstBuyInfo:
            onFirstBuy(d);
            return true;
        case msg::ItemCheck:
            onItemCheck(d);
            return true;
        case msg::PushGroupInvite:
            // The three invitations differ in the sentence, in the key that holds the sender's
            // name and in the pair of handlers. The key has to match the push: friend requests
            // carry "managerName", the other two "inviterName".
            askInvitation(d, "亲，%s邀请你加入联盟，同意吗？", "inviterName",
                          &MainPanel::onAcceptLeagueRequest, &MainPanel::onRefuseLeagueRequest);
            return true;
        case msg::PushFriendTeamInvite:
            askInvitation(d, "亲，%s邀请你加入队伍，同意吗？", "inviterName",
                          &MainPanel::onAcceptTeamRequest, &MainPanel::onRefuseTeamRequest);
            return true;
        case msg::PushAddFriend:
            askInvitation(d, "亲，%s把你加为好友，你也要加他为好友吗？", "managerName",
                          &MainPanel::onAcceptFriendRequest, &MainPanel::onRefuseFriendRequest);
            return true;
        case msg::NotifyGroupInviteAgree:
            tellRefusal(d, "%s拒绝了您的加入联盟的邀请。");
            return true;
        case msg::PushAgreeFriendTeamInvite:
            tellRefusal(d, "%s拒绝了您的组队请求。");
            return true;
        case msg::GuildCraftActivityNotify:
            onGuildCraftNotice(d);
            return true;
        case msg::GuildCraftJoin:
            // Only a successful join gets here, because Callback takes the failed one before
            // onReply is called.
            onGuildCraftJoin(d, false);
            return true;
        case msg::GuildCraftCheck:
            onGuildCraftCheck(d);
            return true;
        default:
            // False passes the reply to onSucceed, so a tag added to this switch no longer reaches
            // that step unless its case returns false too.
            return false;
    }
}

void MainPanel::onRoleData(engine::Dictionary* d) {
    // Stands in until the gift reply requested below brings the real time. It is the same "-1"
    // that onGiftShow writes when no gift is coming, and it has to be set before the controls load
    // from this dictionary.
    d->setText("nextAwardTime", "-1");
    setRootDict(d);
    d->set("self_managerId", d->object("managerId"));
    StaticGameData::sharedInstance()->setManagerInfo(d);
    ddmc_->setRoleInfo(d);
    // Writes the shortened money texts into the root dictionary, so it runs after setRootDict and
    // before reloadControls. It does nothing while ddmc_ has no manager info yet.
    updateBaseInfo();
    request(msg::GiftOnlineShow);
    reloadControls(d);
    // The sign-in page opens only for a player who is not new and whose guide status is exactly
    // zero, so that it does not cover a tutorial.
    if (d->intValue("isNewHand") == 0 && ui::ScreenHost::current().guideStatus() == 0)
        AttendancePage::NewTab();
}

void MainPanel::onManagerInfo(engine::Dictionary* d) {
    auto* store = StaticGameData::sharedInstance();
    const engine::Dictionary* before = ddmc_->getManagerInfo();
    // Must be worked out before the stores below take the new values, or both levels could be the
    // same. Going from 4 to 5 counts as a level-up; the first manager info has nothing to compare
    // with and plays no animation.
    const bool levelledUp = before && before->intValue("level") < d->intValue("level");
    // Merges into the manager info already held instead of replacing it, because onRoleData put
    // the fuller role dictionary there and this reply may carry fewer keys.
    if (engine::Dictionary* manager = store->getManagerInfo()) ui::appendOrUpdateDict(manager, d);
    if (levelledUp) playLevelupAni();
    ddmc_->setManagerInfo(d);
    // The top bar's keys live in the root dictionary, which the role data may not have made
    // yet.
    if (!getRootDict()) setRootDict(engine::Dictionary::create());
    updateBaseInfo();
    // Reloads from the root and not from the reply, since updateBaseInfo has just put the "_money"
    // style keys there.
    reloadControls(getRootDict());
}

void MainPanel::onOfflineReward(engine::Dictionary* d) {
    // The experience alone decides whether the message appears: with none gained, a money amount
    // in the reply is not announced either.
    if (d->intValue("offlineExp") <= 0) return;
    // The money is shown in units of ten thousand with the rest cut off: 25000 reads "2W" and 9999
    // reads "0W". The argument is cast to long to match "%ldW".
    const std::string text = engine::format(
        "尊敬的经理您好：您已经超过 <font color='#ff0000'>%s</font> 天没有登录了，您获得了 "
        "<font color='#00ff00'>%ldW</font> 球队资金与 <font color='#00ff00'>%s</font> "
        "经理经验的离线补偿，系统已经直接发放给您了。",
        d->text("offlineDay").c_str(), static_cast<long>(d->int64Value("offlineMoney") / 10000),
        d->text("offlineExp").c_str());
    ui::AlertPanel::create(text)->show();
}

void MainPanel::onGiftShow(engine::Dictionary* d) {
    // The gift reply is what gets the settings buttons connected. It is requested after the role
    // data and after each gift, so this call repeats and relies on its own guard.
    wireSettingsOnce();
    // A countdown that has run out says the gift is ready, rather than leaving its box
    // empty: a tap on the box takes the gift and asks for the next.
    const engine::Node* corner = group(kTopRight);
    if (auto* countdown =
            dynamic_cast<ui::TimerLabel*>(corner ? corner->getChildByTag(kGiftCountdown) : nullptr))
        countdown->setFinishText(kGiftReady);
    engine::Dictionary* root = getRootDict();
    // The gift reply may come before any role data, so an empty root is made for the countdown's
    // key.
    if (!root) setRootDict(engine::Dictionary::create()), root = getRootDict();
    root->set("nextAwardTime", d->object("nextAwardTime"));
    // A time that is not positive has two meanings, told apart by the first item of the next
    // award. An item with a non-zero id gives "0", a gift ready to take; no list, an empty entry
    // or id 0 gives "-1", nothing more to come. A positive time, say 300, stays as the server sent
    // it.
    if (d->intValue("nextAwardTime") <= 0) {
        engine::Array* next = d->array("nextAwardItemInfo");
        engine::Dictionary* first = next ? next->dictAt(0) : nullptr;
        root->setText("nextAwardTime", first && first->intValue("itemInfoId") != 0 ? "0" : "-1");
    }
    reloadControls(root);
}

void MainPanel::onGiftGot(engine::Dictionary* d) {
    engine::Array* awards = d->array("nowAwardItemInfo");
    // An empty or absent award list shows no toast, but the request after this block is sent all
    // the same.
    if (awards && !awards->empty()) {
        std::string text = "您获得了 ";
        for (std::size_t i = 0; i < awards->count(); ++i)
            if (engine::Dictionary* award = awards->dictAt(i)) text += escapedName(*award, "desc");
        ui::SoonMessage::create()->Show(text, ui::SoonMessage::GetColor("green"), 0);
    }
    // Its reply runs onGiftShow again, which sets the countdown for the next gift.
    request(msg::GiftOnlineShow);
}

void MainPanel::onEliteActivity(engine::Dictionary* d) {
    // Cleared before the tutorial check, so that a push arriving during the tutorial still lets
    // later login replies refresh the hub.
    skipLoginRefresh_ = false;
    if (tutorialRunning()) return;
    classicLock_ = d->intValue("state") == 0;
    engine::Node* root = rootLayer();
    // The tag lookup keeps a repeated push from stacking a second notice on the first. The notice
    // opens only for state 0.
    if (classicLock_ && root && !root->getChildByTag(kEliteNotice)) {
        if (auto notice = ui::Panel::create("notice_activity", "精英赛")) {
            notice->setTag(kEliteNotice);
            notice->show();
        }
    }
    engine::Node* corner = group(kBottomRight);
    if (!corner) return;
    // Runs for either state, so the particles of the "act" entries go on with state 0 and off with
    // another one. The reload from the root dictionary follows the switch so that it sees the new
    // setting.
    for (const auto& child : corner->children())
        if (auto* config = ui::configureOf(child.get()); config && config->getName() == "act")
            config->setDoParticle(classicLock_), config->reloadData(getRootDict());
}

void MainPanel::onFirstBuy(engine::Dictionary* d) {
    engine::Node* corner = group(kTopLeft);
    engine::Node* reward = corner ? corner->getChildByTag(kFirstPurchase) : nullptr;
    // Only ever reveals the reward button: a non-zero acceptReward leaves its visibility as it
    // was.
    if (reward && d->intValue("acceptReward") == 0) reward->setVisible(true);
}

void MainPanel::onItemCheck(engine::Dictionary* d) {
    if (d->intValue("nums") != 0)
        return showLayout("inventory_lv3_loudspeaker", engine::Dictionary::create());
    ui::SoonMessage::create()->Show("您当前喇叭数量不足", ui::SoonMessage::GetColor("red"), 0);
}

void MainPanel::askInvitation(engine::Dictionary* push, const char* format, const char* nameKey,
                              ui::AlertAction accept, ui::AlertAction refuse) {
    // The name is escaped before it goes into the sentence, so the sentence's own text is not
    // touched by the escaping.
    auto alert = ui::AlertPanel::create(withName(format, escapedName(*push, nameKey)), true);
    // The push travels as the alert's root dictionary. The handlers receive only the alert as
    // sender, and answerInvitation gets the push back from it to know whom to answer.
    alert->setRootDict(push);
    alert->setTarget(this);
    alert->setAcceptAction(std::move(accept));
    alert->setCancelAction(std::move(refuse));
    alert->show();
}

void MainPanel::tellRefusal(engine::Dictionary* push, const char* format) {
    // A true "type" means the invitation was not refused, and then no message is shown.
    if (push->boolValue("type")) return;
    ui::AlertPanel::create(withName(format, escapedName(*push, "roleName")))->show();
}

// The common end of the invitation handlers. It writes the answer into the push and sends that
// same dictionary back, so the ids the server put there return with it. A sender that is no alert,
// or one without a dictionary, sends nothing.
void MainPanel::answerInvitation(engine::Object* sender, int id, const char* type) {
    auto* alert = dynamic_cast<ui::AlertPanel*>(sender);
    engine::Dictionary* push = alert ? alert->getRootDict() : nullptr;
    if (!push) return;
    push->setText("type", type);
    sendRequest({id, engine::Ref<engine::Dictionary>(push)});
}

void MainPanel::onAcceptLeagueRequest(engine::Object* a) {
    answerInvitation(a, msg::GroupInviteAgree, "1");
}
void MainPanel::onRefuseLeagueRequest(engine::Object* a) {
    answerInvitation(a, msg::GroupInviteAgree, "0");
}
void MainPanel::onAcceptTeamRequest(engine::Object* a) {
    answerInvitation(a, msg::AgreeFriendTeamInvite, "1");
}
void MainPanel::onRefuseTeamRequest(engine::Object* a) {
    answerInvitation(a, msg::AgreeFriendTeamInvite, "0");
}

void MainPanel::onAcceptFriendRequest(engine::Object* sender) {
    auto* alert = dynamic_cast<ui::AlertPanel*>(sender);
    engine::Dictionary* push = alert ? alert->getRootDict() : nullptr;
    if (!push) return;
    // The friend request names the other player by "roleId" and "roleName", while the push has the
    // manager keys. They are added before answerInvitation, which sends this very dictionary.
    push->set("roleId", push->object("managerId"));
    push->set("roleName", push->object("managerName"));
    answerInvitation(sender, msg::AddFriend, "0");
}

void MainPanel::onGuildCraftNotice(engine::Dictionary* d) {
    // The offer is made only for state 0, and a tutorial in progress is not interrupted by it.
    if (tutorialRunning() || d->intValue("state") != 0) return;
    auto alert = ui::AlertPanel::create("联盟争霸赛开启了，要进去一战吗?", true);
    alert->setRootDict(d);
    alert->setTarget(this);
    alert->setAcceptAction(&MainPanel::onJoinGuildCraft);
    alert->show();
}

void MainPanel::onJoinGuildCraft(engine::Object*) {
    onLeagueMatch();
}

// A failed join may come without any dictionary: the application page then starts empty.
void MainPanel::onGuildCraftJoin(engine::Dictionary* d, bool failed) {
    constexpr int kJoinFailed = -1;
    // The server's own result code is not passed on: followGuildWarEntry gets -1 for a failure and
    // 0 for success.
    followGuildWarEntry(msg::GuildCraftJoin, d, failed ? kJoinFailed : 0);
}

void MainPanel::onGuildCraftCheck(engine::Dictionary* d) {
    const int state = d->intValue("state");
    // States 4 and 5 open the war page itself without data, so its controls are not reloaded here.
    // Any other state opens the sign-up page filled from the reply.
    if (state == 4 || state == 5) return showLayout(kGuildWarLayout, nullptr);
    showLayout(kGuildWarSignUpLayout, d);
}

}  // namespace game
