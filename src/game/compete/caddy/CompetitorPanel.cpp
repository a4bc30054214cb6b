/*
 * The target lists share this page, and the command tag of a reply tells which kind it holds.
 * Targets are marked and elite enemies described inside the reply before the base receives it, so
 * the controls see finished records. A tap then reads the target's state from its control and
 * chooses the detail page to open.
 */
#include "game/compete/caddy/CompetitorPanel.h"

#include <ctime>

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/layout/SelectorTable.h"
#include "game/data/JsonData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/arena.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"

namespace game {

namespace {

constexpr int kCapturable = 2;
constexpr std::size_t kTimeText = 64;
constexpr const char* kCardTable = "classic_card_info";

// Null means the tag belongs to no target list, and markTargets then leaves the reply alone.
const char* listType(int tag) {
    switch (tag) {
        case msg::ArenaShowLost:
            return CompetitorPanel::kDefeated;
        case msg::ArenaCompetitor:
            return CompetitorPanel::kCompetitor;
        case msg::ArenaClassic:
            return CompetitorPanel::kEliteEnemy;
        default:
            return nullptr;
    }
}

// Gives an empty text when the time cannot be converted or formatted. A result such as "01月02日
// 03:04" takes 16 bytes in UTF-8, well within the buffer.
std::string localTimeText(std::time_t when) {
    std::tm local{};
    char text[kTimeText] = "";
    if (!localtime_r(&when, &local) ||
        std::strftime(text, sizeof text, "%m月%d日 %H:%M", &local) == 0)
        return {};
    return text;
}

}  // namespace

CompetitorPanel::~CompetitorPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
}

const engine::SelectorTable<CompetitorPanel> CompetitorPanel::selectors{
    {"attackTarget", &CompetitorPanel::attackTarget},
};

void CompetitorPanel::onSucceed(int tag, engine::Dictionary* reply) {
    if (tag == getPageDataCommand()) {
        if (reply) markTargets(tag, *reply);
        // The log is asked for even when the list came without a reply.
        sendRequest({msg::ArenaGetReport});
    }
    PanelPage::onSucceed(tag, reply);
}

// The defeated opponents ("lostList") are left alone: the capture page marks them itself.
void CompetitorPanel::markTargets(int tag, engine::Dictionary& reply) {
    const char* type = listType(tag);
    if (!type) return;
    // The card table is looked up once for the whole list, and just for elite enemies, the one
    // kind that uses it.
    const engine::Dictionary* cards =
        tag == msg::ArenaClassic ? JsonData::curDataJson()->dictionary(kCardTable) : nullptr;
    const engine::Ref<engine::Array> targets(reply.array("competitorList"));
    for (engine::Dictionary& target : engine::dictionariesOf(targets)) {
        target.setText("type", type);
        if (tag == msg::ArenaClassic) describeEliteEnemy(target, cards);
    }
}

// Merges the card's row into the enemy's own record and then writes the sentence shown for him.
// Without a table or a matching row the sentence is still made from what the record holds.
void describeEliteEnemy(engine::Dictionary& enemy, const engine::Dictionary* cards) {
    const std::string when = localTimeText(static_cast<std::time_t>(enemy.intValue("robTime")));
    if (const engine::Dictionary* card = cards ? cards->dict(enemy.text("cardStatus")) : nullptr)
        ui::appendOrUpdateDict(&enemy, card);
    // This must follow the merge, so that a "cardName" supplied by the card's row is in the record
    // when it is read.
    enemy.setText(
        "text", engine::format("%s【%s】对你使用了【%s】。", when.c_str(),
                               enemy.text("managerName").c_str(), enemy.text("cardName").c_str()));
}

// A free manager is caught on the capture page; any other is fought on the revenge page.
void CompetitorPanel::attackTarget(engine::Control* sender) {
    auto* config = ui::configureOf(sender);
    if (!config) return;
    const engine::Dictionary* target = config->getDictValue();
    // A control without a target counts as not capturable and leads to the revenge page.
    const bool capturable = target && target->intValue("enslavedState") == kCapturable;
    // The page must be set before openDetail runs, since the choice is handed over through the
    // control's configuration.
    config->setPanelToOpen(capturable ? kCapturePage : kRevengePage);
    openDetail(sender);
}

}  // namespace game
