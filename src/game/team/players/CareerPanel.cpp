/*
 * Shows career figures and keeps three views aligned while one of them scrolls. A page data reply
 * passes through onSucceed, which turns its careers into display copies with displayEntry and
 * hands the result to PanelPage. Scrolling comes in through two callbacks, one for the header and
 * one for the lists, and both pass the offset to follow, which moves one axis of the other view.
 * The header reports only after setupOtherSettings has made the panel its delegate.
 */
#include "game/team/players/CareerPanel.h"

#include <cstdio>

#include "engine/controls/ScrollView.h"
#include "engine/core/Array.h"
#include "game/data/JsonData.h"
#include "ui/lists/ListContainer.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// The keys that displayEntry divides by ten. A figure missing from this list would appear as the
// raw number of tenths.
constexpr const char* kFigureKeys[] = {"matchNums",
                                       "freeThrow",
                                       "freeThrowHit",
                                       "freeThrowHitPoint",
                                       "outsideHitPoint",
                                       "insideHitPoint",
                                       "shot3PtHitPoint",
                                       "assist",
                                       "steal",
                                       "block",
                                       "foul",
                                       "fault",
                                       "rebound",
                                       "scorePer",
                                       "mvp",
                                       "comprehensive"};
constexpr const char* kTemplateKeys[] = {"suit1", "appraise"};

// The scrolling view of a list, or the header view itself.
engine::ScrollView* scrollerOf(engine::Node* node) {
    // The list is tried first because its scrolling view is inside it. A missing child passes
    // through both casts as null.
    if (auto* list = dynamic_cast<ui::ListContainer*>(node)) return list->getTableView();
    return dynamic_cast<engine::ScrollView*>(node);
}

}  // namespace

// The remainder decides the format: 120 gives "12" and 127 gives "12.7".
std::string CareerPanel::figureText(int64_t tenths) {
    char text[32];
    const double value = static_cast<double>(tenths) / 10;
    std::snprintf(text, sizeof text, tenths % 10 == 0 ? "%.0f" : "%.1f", value);
    return text;
}

Ref<Dictionary> CareerPanel::displayEntry(const Dictionary& entry, const Dictionary* templates) {
    Ref<Dictionary> shown = entry.shallowCopy();
    // Keys the entry lacks are left out, so an absent figure does not turn into "0".
    for (const char* key : kFigureKeys)
        if (entry.has(key)) shown->setText(key, figureText(entry.int64Value(key)));
    const Dictionary* npc = templates ? templates->dict(entry.text("npcId")) : nullptr;
    for (const char* key : kTemplateKeys)
        if (npc && npc->has(key)) shown->setText(key, npc->text(key));
    return shown;
}

void CareerPanel::setupOtherSettings() {
    PanelPage::setupOtherSettings();
    // The touch priority needs the header as a Layer and the delegate needs it as a ScrollView,
    // hence two separate casts; a header that is neither is left alone.
    if (auto* header = dynamic_cast<engine::Layer*>(getChildByTag(kHeader)))
        header->setTouchPriority(kHeaderTouchPriority);
    if (auto* header = dynamic_cast<engine::ScrollView*>(getChildByTag(kHeader)))
        header->setDelegate(this);
}

// The header takes its own drags first; the figures follow it sideways.
void CareerPanel::scrollViewDidScroll(engine::ScrollView* view) {
    if (view) follow(kFigures, view->contentOffset(), true);
}

// The reply may be kept by others: the page shows a copy with its own entries.
void CareerPanel::onSucceed(int tag, Dictionary* reply) {
    // Replies to other commands, and a null reply, go on to the base unchanged.
    if (tag != getPageDataCommand() || !reply) return PanelPage::onSucceed(tag, reply);
    const Dictionary* templates = JsonData::curDataJson()->dictionary("player_npc_info");
    auto careers = engine::Array::create();
    for (const Dictionary& entry : engine::dictionariesOf(reply->array("playerCareers")))
        careers->add(displayEntry(entry, templates));
    Ref<Dictionary> shown = reply->shallowCopy();
    shown->set("playerCareers", careers);
    PanelPage::onSucceed(tag, shown);
}

// Moves the other view with its delegate detached, so that the move does not report back.
void CareerPanel::follow(int tag, engine::Vec2 offset, bool sideways) {
    engine::ScrollView* view = scrollerOf(getChildByTag(tag));
    if (!view) return;
    // Starts from the view's own offset so that the other axis stays put: figures at (40, 120)
    // following a header at x 60 go to (60, 120).
    engine::Vec2 own = view->contentOffset();
    (sideways ? own.x : own.y) = sideways ? offset.x : offset.y;
    engine::ScrollViewDelegate* delegate = view->delegate();
    view->setDelegate(nullptr);
    view->setContentOffset(own, false);
    // The former delegate must come back, or the view would stop reporting its own drags.
    view->setDelegate(delegate);
}

void CareerPanel::listContainerDidScroll(ui::ListContainer* list, engine::Vec2 offset) {
    if (!list) return;
    // The player column shares only its rows with the figures, so it moves them up and down. The
    // figures drive two views: the column vertically and the header sideways.
    if (list->tag() == kPlayers) return follow(kFigures, offset, false);
    follow(kPlayers, offset, false);
    follow(kHeader, offset, true);
}

}  // namespace game
