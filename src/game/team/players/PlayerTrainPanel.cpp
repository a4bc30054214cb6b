#include "game/team/players/PlayerTrainPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "game/data/StaticGameData.h"
#include "game/hub/MainPanel.h"
#include "game/team/players/TrainCampRules.h"
#include "protocol/ids/training.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ReplyEffects.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr const char* kPlayerCampKeys[] = {"guideCardNums", "useTicket"};

void refreshHub() {
    if (MainPanel* hub = MainPanel::curMainPanel()) hub->updataMainInfo();
}

int vipLevel() {
    const Dictionary* manager = StaticGameData::sharedInstance()->getManagerInfo();
    return manager ? manager->intValue("vipLevel") : 0;
}

// The seconds before the next coaching: the first cool-down the camp names, else none.
int64_t guideCoolDown(const Dictionary& info) {
    const engine::Array* buffers = info.array("buffers");
    const Dictionary* first = buffers && !buffers->empty() ? buffers->dictAt(0) : nullptr;
    return first ? std::max<int64_t>(first->int64Value("overTime"), 0) : 0;
}

}  // namespace

// The window feeds the cached list: the camp shows a copy of its own, marked as it knows.
void PlayerTrainPanel::reloadControls(Dictionary* data) {
    if (data && data != getRootDict()) {
        Ref<Dictionary> own = campRoster(*data, getRootDict());
        if (engine::Array* players = own->array("players"); players && trainingList_)
            own->setInt("used", markTraining(*players, trainingList_));
        PanelPage::reloadControls(own);
    } else {
        PanelPage::reloadControls(data);
    }
    reloadCurrent();
}

// The current player is the root's player of his id, shown in the controls his row feeds.
void PlayerTrainPanel::reloadCurrent() {
    if (!currentPlayer_) return;
    currentPlayer_ = playerById(getRootDict(), currentPlayer_->text("playerId"));
    ui::ListContainer* list = tappedList_.get();
    if (!list) return;
    list->setDictValue(currentPlayer_);
    reloadRelatedControls(list);
}

void PlayerTrainPanel::loadPageData() {
    PanelPage::loadPageData();
    sendRequest({msg::TrainInfo, Dictionary::create()});
}

void PlayerTrainPanel::segmentedButtonAction(engine::Control* sender) {
    PanelPage::segmentedButtonAction(sender);
    auto* label = dynamic_cast<engine::Label*>(priceLabel());
    if (label && sender) label->setString(std::to_string(durationPrice(sender->tag(), vipLevel())));
}

// On the page, or in the block of the page that shows the durations.
engine::Node* PlayerTrainPanel::priceLabel() {
    if (engine::Node* label = getChildByTag(kPriceLabel)) return label;
    for (const auto& child : children())
        if (engine::Node* label = child->getChildByTag(kPriceLabel)) return label;
    return nullptr;
}

void PlayerTrainPanel::playerTapped(engine::Control* sender) {
    auto* list = dynamic_cast<ui::ListContainer*>(sender);
    if (!list) return;
    tappedList_ = list;
    reloadRelatedControls(list);
    setCurrentPlayer(list->getDictValue());
    if (!currentPlayer_) return;  // the list emptied: nobody to ask about
    copyCampFigures(*currentPlayer_);
    askPlayerInfo(*currentPlayer_);
}

void PlayerTrainPanel::copyCampFigures(Dictionary& player) const {
    const Dictionary* root = getRootDict();
    for (const char* key : kPlayerCampKeys)
        if (root && root->has(key)) player.setText(key, root->text(key));
}

// The answer names no player: each request carries whom it asked about, so a quick second
// tap does not give the second player the first one's training.
void PlayerTrainPanel::askPlayerInfo(const Dictionary& player) {
    const std::string playerId = player.text("playerId");
    auto fields = Dictionary::create();
    fields->setText("playerId", playerId);
    ui::Request request{msg::TrainPlayerInfo, fields};
    request.answer = [this, playerId](Dictionary* reply) { onPlayerInfo(playerId, reply); };
    sendRequest(std::move(request));
}

// A coaching is a control's command: its answer is made as it goes, for its player.
std::function<void(Dictionary*)> PlayerTrainPanel::answerOf(int command, const Dictionary* fields) {
    if (command != msg::SelfGuide || !fields) return {};
    return [this, playerId = fields->text("playerId")](Dictionary* reply) {
        onSelfGuide(playerId, reply);
    };
}

std::function<void()> PlayerTrainPanel::effectOutside(int command) {
    const bool spends = command == msg::BuyCell || command == msg::StartTrain ||
                        command == msg::TrainRemoveCd || command == msg::SelfGuide;
    return spends ? std::function<void()>(&refreshHub) : std::function<void()>();
}

void PlayerTrainPanel::onSucceed(int tag, Dictionary* reply) {
    if (tag == getPageDataCommand()) return onTrainingList(tag, reply);
    if (tag == msg::TrainInfo) return onTrainInfo(reply);
    // The answers of the page's own are taken by their requests; another's is for nobody here.
    if (tag == msg::TrainPlayerInfo) return;
    if (tag == msg::SelfGuide) return onSelfGuide({}, reply);
    // A training that began or ended shows its new time at once.
    if ((tag == msg::StartTrain || tag == msg::EndTrain) && currentPlayer_)
        askPlayerInfo(*currentPlayer_);
    PanelPage::onSucceed(tag, getRootDict());
}

void PlayerTrainPanel::onTrainingList(int tag, Dictionary* reply) {
    Ref<Dictionary> shown = reply ? reply->shallowCopy() : Dictionary::create();
    trainingList_ = shown->array("playerList");
    engine::Array* players = getRootDict() ? getRootDict()->array("players") : nullptr;
    shown->setInt("used", players && trainingList_ ? markTraining(*players, trainingList_) : 0);
    if (getRootDict())
        ui::appendOrUpdateDict(getRootDict(), shown);
    else
        setRootDict(shown);
    PanelPage::onSucceed(tag, getRootDict());
}

void PlayerTrainPanel::onPlayerInfo(const std::string& playerId, Dictionary* reply) {
    Dictionary* player = playerById(getRootDict(), playerId);
    if (!player || !reply) return;
    ui::appendOrUpdateDict(player, reply);
    if (ui::ListContainer* list = tappedList_.get(); list && player == currentPlayer_)
        reloadRelatedControls(list);
}

void PlayerTrainPanel::onTrainInfo(Dictionary* reply) {
    if (!reply) return;
    Ref<Dictionary> info = reply->shallowCopy();
    info->setInt("cells", info->int64Value("buyCellNums") + kFreeCells);
    info->setInt("guideCoolDown", guideCoolDown(*info));
    if (getRootDict())
        ui::appendOrUpdateDict(getRootDict(), info);
    else
        setRootDict(info);
    if (currentPlayer_) copyCampFigures(*currentPlayer_);
    reloadControls(getRootDict());
}

void PlayerTrainPanel::onSelfGuide(const std::string& playerId, Dictionary* reply) {
    if (Dictionary* player = playerById(getRootDict(), playerId); player && reply) {
        ui::appendOrUpdateDict(player, reply);
        player->setInt("maxExciting", maxExciting(player->intValue("level")));
    }
    reloadControls(getRootDict());
    // the hub's cool-down list shows the coaching's
    ui::runReplyEffects(*this, msg::SelfGuide, reply);
}

const engine::SelectorTable<PlayerTrainPanel> PlayerTrainPanel::selectors{
    {"playerTapped", &PlayerTrainPanel::playerTapped},
};

}  // namespace game
