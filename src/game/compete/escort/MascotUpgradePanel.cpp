#include "game/compete/escort/MascotUpgradePanel.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/escort/MascotExperience.h"
#include "game/data/JsonData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/mascot.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/ControlLocks.h"

namespace game {

namespace {

using engine::Dictionary;

constexpr const char* kOpenQuestion = "是否确认花费%d球券/礼金，开启该吉祥物？";
constexpr int kLastEscortMascot = 4;
constexpr std::size_t kFedByGems = 4;
constexpr const char* kFeedButton = "btn_upgrade";
constexpr const char* kDetail = "detail";
constexpr const char* kGems[] = {"blueGem", "purpleGem", "redGem", "diamond"};

const Dictionary* table(const char* name) {
    return JsonData::curDataJson()->dictionary(name);
}

}  // namespace

MascotUpgradePanel::~MascotUpgradePanel() {
    unscheduleAllSelectors();
}

const engine::SelectorTable<MascotUpgradePanel> MascotUpgradePanel::selectors{
    {"onLock", &MascotUpgradePanel::onLock},
};

// While the spin runs the page shows what it showed before the feeding.
void MascotUpgradePanel::reloadControls(Dictionary* data) {
    Dictionary* root = getRootDict();
    if (!root || drawLock_) return;
    for (Dictionary& entry : engine::dictionariesOf(root->array("mascotBaseInfo")))
        writeExperience(entry, table("mascotExp"));
    PanelPage::reloadControls(data);
}

// A closed mascot beyond the escort's four is opened for tickets, once the player agrees.
void MascotUpgradePanel::onLock(engine::Control* sender) {
    Dictionary* root = getRootDict();
    const auto* config = ui::configureOf(sender);
    const Dictionary* entry = config ? config->getDictValue() : nullptr;
    if (!root || !entry) return;
    root->setText("mascotId", entry->text("mascotId"));
    if (entry->intValue("mascotId") <= kLastEscortMascot || entry->text("getRes") != "ticket")
        return lockOk();
    auto alert =
        ui::AlertPanel::create(engine::format(kOpenQuestion, entry->intValue("quantity")), true);
    alert->setTarget(this);
    alert->setAcceptAction(&MascotUpgradePanel::lockOk);
    alert->show();
}

void MascotUpgradePanel::lockOk(engine::Object*) {
    const Dictionary* root = getRootDict();
    if (!root) return;
    auto fields = Dictionary::create();
    fields->setText("mascotId", root->text("mascotId"));
    sendRequest({msg::MascotOpen, fields});
}

void MascotUpgradePanel::sendMascotListCmd(float) {
    unschedule(&MascotUpgradePanel::sendMascotListCmd);
    sendRequest({msg::MascotList, Dictionary::create()});
}

void MascotUpgradePanel::onSucceed(int tag, Dictionary* reply) {
    const engine::Ref<MascotUpgradePanel> keep(this);
    switch (tag) {
        case msg::MascotList:
            return takeList(reply);
        case msg::MascotOpen:
            scheduleOnce(&MascotUpgradePanel::sendMascotListCmd, kListDelay);
            return PanelPage::onSucceed(tag, reply);
        case msg::MascotUp:
            return takeFeeding(reply);
        default:
            return PanelPage::onSucceed(tag, reply);
    }
}

// The reply is every listener's: the page decorates a copy of it and of its entries.
void MascotUpgradePanel::takeList(Dictionary* reply) {
    if (!reply) return;
    const engine::Ref<Dictionary> root = reply->shallowCopy();
    auto entries = engine::Array::create();
    for (const Dictionary& entry : engine::dictionariesOf(reply->array("mascotBaseInfo"))) {
        auto copy = entry.shallowCopy();
        if (entries->count() < kFedByGems) writeFeedingCost(*copy, *reply);
        writeOpening(*copy, table("mascotCons"));
        entries->add(copy);
    }
    root->set("mascotBaseInfo", entries);
    setRootDict(nullptr);  // the base takes the reply as the root
    PanelPage::onSucceed(msg::MascotList, root);
}

// A reply without the fed mascot changes nothing on the list; the spin still plays.
void MascotUpgradePanel::takeFeeding(Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!reply || !root) return;
    holdFeeding(true);
    const engine::Array* fed = reply->array("mascotBaseInfo");
    const Dictionary* first = fed ? fed->dictAt(0) : nullptr;
    engine::Array* entries = root->array("mascotBaseInfo");
    for (std::size_t i = 0; first && entries && i < entries->count(); ++i) {
        const Dictionary* shown = entries->dictAt(i);
        if (!shown || shown->intValue("mascotId") != reply->intValue("mascotId")) continue;
        auto copy = first->shallowCopy();
        writeFeedingCost(*copy, *reply);
        writeOpening(*copy, table("mascotCons"));
        entries->removeAt(i);
        entries->insert(i, copy);
    }
    // The stock above the list shows what the feeding left, as the fed entry does.
    for (const char* gem : kGems) root->setText(gem, reply->text(gem));
    drawLock_ = true;
    endingPos_ = reply->intValue("action");
    schedule(&MascotUpgradePanel::changePos, kStep, kMostSteps, 0);
}

void MascotUpgradePanel::moveHighlightTo(int position) {
    engine::Node* highlight = getChildByTag(kHighlight);
    const engine::Node* at = getChildByTag(position);
    if (highlight && at) highlight->setPosition(at->position());
}

// The feeding button stands on the page or in its detail of the chosen mascot. Held off
// while the spin runs, it stays off whatever the detail reloads (another mascot chosen).
void MascotUpgradePanel::holdFeeding(bool held) {
    auto* button = controlNamed<engine::Control>(kFeedButton);
    if (!button) button = controlNamed<engine::Control>(kFeedButton, getControlByName(kDetail));
    if (!button) return;
    if (held && !feedingHeld_)
        ui::lockControl(button);
    else if (!held && feedingHeld_)
        ui::unlockControl(button);
    feedingHeld_ = held;
}

void MascotUpgradePanel::changePos(float) {
    moveHighlightTo(posIndex_);
    if (posIndex_ == kPositions && playIndex_ == kPasses) {
        unschedule(&MascotUpgradePanel::changePos);
        setActEndingPos();
        posIndex_ = 1;
        playIndex_ = 0;
        return;
    }
    if (posIndex_ < kPositions) {
        ++posIndex_;
    } else {
        ++playIndex_;
        posIndex_ = 1;
    }
}

void MascotUpgradePanel::setActEndingPos() {
    moveHighlightTo(endingPos_);
    holdFeeding(false);
    drawLock_ = false;
    reloadControls(getRootDict());
}

}  // namespace game
