// The escort map's replies and pushes: the map's figures, the balloon lists, the gems, the
// rob history with the report of a robbery, the speed-ups and the end of the player's run.
#include "engine/core/Array.h"
#include "game/compete/escort/MascotMainPanel.h"
#include "game/compete/escort/RobHistoryTexts.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/mascot_escort.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"

namespace game {

namespace {

using engine::Dictionary;

// Seconds, counted from the robbery's push and not from the moment the pop-up appears.
constexpr float kReportShown = 5.0f;
// The two lists go together by position: takeRunDone adds the gain at an index to the gem at the
// same index, so their order and length must match.
constexpr const char* kGems[] = {"blueGem", "purpleGem", "redGem", "diamond"};
constexpr const char* kGains[] = {"getBlueGem", "getPurpleGem", "getRedGem", "getDiamond"};
// The single report copies these of the newest history entry.
constexpr std::pair<const char*, const char*> kReportKeys[] = {
    {"managerName", "managerName"},
    {"opponentName", "oppenentName"},
    {"result", "result"},
    {"reportUrl", "reportUrl"},
};

}  // namespace

// Routes replies and pushes alike. Tags not listed end here without reaching the base; a battle
// report goes to the base first and then has the map ask for its data again, which also redraws
// the balloons.
void MascotMainPanel::onSucceed(int tag, Dictionary* reply) {
    // Handlers may close the page or drop the reply's last other reference, so both are held until
    // the call returns.
    const engine::Ref<MascotMainPanel> keep(this);
    const engine::Ref<Dictionary> keepReply(reply);
    switch (tag) {
        case msg::EnterShipDart:
            return takeEntry(reply);
        case msg::GetShipDarterList:
            return takeBalloonList(reply);
        case msg::Reg:
            return takeOwnRun(reply);
        case msg::RobHistory:
            return takeRobHistory(reply);
        case msg::MascotList:
            return takeGems(reply);
        case msg::BattleReport:
            PanelPage::onSucceed(tag, reply);
            return ask(msg::EnterShipDart);
        case msg::ShipEventNT:
            return takeRobbery();
        case msg::SpeedUpNT:
            return takeSpeedUp(reply);
        case msg::ShipDoneNT:
            return takeRunDone(reply);
        case msg::AddMascotTimes:
            return addToRoot("runLeft", 1);
        case msg::AddRobTimes:
            return addToRoot("grabLeft", 1);
        default:
            return;
    }
}

// An empty function means the command has no effect outside the map.
std::function<void()> MascotMainPanel::effectOutside(int command) {
    const bool spends = command == msg::AddMascotTimes || command == msg::AddRobTimes;
    return spends ? ui::refreshingHubTopBar() : std::function<void()>();
}

void MascotMainPanel::ask(int id) {
    sendRequest({id, Dictionary::create()});
}

// The reply becomes the root; what the other replies put there stays until they answer.
void MascotMainPanel::takeEntry(Dictionary* reply) {
    if (!reply) return;
    // Both filters are off again, since the balloons are all drawn anew.
    showButton(kShowBlue, false);
    showButton(kShowCantRob, false);
    showButton(kHideBlue, true);
    showButton(kHideCantRob, true);
    // Each answer fills its own part of the map: the balloons, the gems and the history. The last
    // two are dropped if there is no root when they arrive.
    for (const int id : {msg::GetShipDarterList, msg::MascotList, msg::RobHistory}) ask(id);
    const engine::Ref<Dictionary> root =
        getRootDict() ? getRootDict()->shallowCopy() : Dictionary::create();
    // The reply is laid over a copy of the old root, so the gems and reports already there stay
    // visible while the new ones are on their way.
    ui::appendOrUpdateDict(root, reply);
    // Taken in 64 bits: a count and its most can each be any int the server sends.
    const auto left = [&](const char* most, const char* done) {
        return static_cast<int64_t>(reply->intValue(most)) - reply->intValue(done);
    };
    // The server sends a maximum and a used count, the layout shows the difference: 10 robberies
    // allowed and 3 done leave 7.
    root->setInt("grabLeft", left("grabNumMax", "grabNum"));
    root->setInt("helpLeft", left("helpNumMax", "helpNum"));
    root->setInt("runLeft", left("runNumMax", "runNum"));
    root->setInt("mascotCnt", mascotCnt_);
    setRootDict(nullptr);  // the base takes the reply as the root
    // Handed on under the page data's command, so the base treats the merged dictionary, and not
    // the bare reply, as the page's data.
    PanelPage::onSucceed(getPageDataCommand(), root);
}

void MascotMainPanel::takeBalloonList(Dictionary* reply) {
    // Cleared before the list is looked at, so an empty or missing list leaves an empty map and
    // not the old balloons.
    removeAllBalloon();
    const engine::Array* entries = reply ? reply->array("data") : nullptr;
    if (!entries || entries->empty()) return;
    createBalloon(reply);
    if (Dictionary* root = getRootDict()) {
        root->setInt("BalloonNums", static_cast<int64_t>(entries->count()));
        // Written after createBalloon, so a count that changes during the drawing is the one
        // shown.
        root->setInt("mascotCnt", mascotCnt_);
        reloadControls(root);
    }
}

void MascotMainPanel::takeOwnRun(Dictionary* reply) {
    // Adds to the balloons on the map; unlike takeBalloonList, it doesn't clear them first.
    createBalloon(reply);
    if (Dictionary* root = getRootDict()) {
        root->setInt("mascotCnt", mascotCnt_);
        reloadControls(root);
    }
}

void MascotMainPanel::takeRobHistory(Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!reply || !root) return;
    auto reports = engine::Array::create();
    for (const Dictionary& entry : engine::dictionariesOf(reply->array("data"))) {
        // The line is decorated on a copy, so the reply's own entries stay as the server sent
        // them.
        auto line = entry.shallowCopy();
        decorateRobEvent(*line, isOwnManager(entry.text("managerId")));
        reports->add(line);
    }
    root->set("reports", reports);
    // Index 0 counts as the newest, so this relies on the order of the server's list. The pop-up
    // opens after a robbery's push, not when the history is loaded with the map.
    if (const Dictionary* newest = reports->dictAt(0); newest && isSingleReport_) {
        for (const auto& [from, to] : kReportKeys) root->setText(to, newest->text(from));
        if (engine::Node* popUp = getChildByTag(kReportPopUp)) popUp->setVisible(true);
    }
    // Cleared even when the list was empty. takeRobbery causes two history requests, its own and
    // one through takeEntry, and the second answer must not open the pop-up again.
    isSingleReport_ = false;
    reloadControls(root);
}

void MascotMainPanel::takeGems(Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!reply || !root) return;
    // These are the server's totals and replace the figures; takeRunDone adds to them instead.
    for (const char* gem : kGems) root->setText(gem, reply->text(gem));
    reloadControls(root);
}

void MascotMainPanel::takeRobbery() {
    // Set before the history is asked for, since takeRobHistory reads it when the answer comes.
    isSingleReport_ = true;
    ask(msg::RobHistory);
    ask(msg::EnterShipDart);
    scheduleOnce(&MascotMainPanel::removeReport, kReportShown);
}

void MascotMainPanel::takeSpeedUp(Dictionary* reply) {
    if (!reply) return;
    // The push may name a manager without a balloon here; the top bar is refreshed all the same.
    if (ui::CustomCard* card = getBalloonWithMgrId(reply->text("managerId")))
        runBalloonAction(card, reply->intValue("moneyTime"));
    ui::ScreenHost::current().refreshHubTopBar();
}

// The server sends it for the player's own run; its gains count whoever it names.
void MascotMainPanel::takeRunDone(Dictionary* reply) {
    if (!reply) return;
    if (isOwnManager(reply->text("managerId")))
        onEnding(getBalloonWithMgrId(reply->text("managerId")));
    Dictionary* root = getRootDict();
    if (!root) return;
    for (std::size_t i = 0; i < std::size(kGems); ++i)
        root->setInt(kGems[i],
                     static_cast<int64_t>(root->intValue(kGems[i])) + reply->intValue(kGains[i]));
    // Ends the state that onBegin wrote on the start page, a status of "1" and 600 seconds of
    // "cdTime".
    root->setText("status", "0");
    root->setText("cdTime", "0");
    reloadControls(root);
}

// Adjusts the figure in place without asking the server, so 0 runs left become 1 at once. The next
// map data overwrites the result with the server's own count.
void MascotMainPanel::addToRoot(std::string_view key, int by) {
    Dictionary* root = getRootDict();
    if (!root) return;
    root->setInt(key, static_cast<int64_t>(root->intValue(key)) + by);
    reloadControls(root);
}

}  // namespace game
