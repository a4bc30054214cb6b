#include "ui/page/ReplyEffects.h"

#include <algorithm>
#include <array>

#include "network/ConnectorProxy.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/attendance.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/coach.h"
#include "protocol/ids/consume.h"
#include "protocol/ids/exchange_shop.h"
#include "protocol/ids/financial_plans.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/foundation.h"
#include "protocol/ids/gifts.h"
#include "protocol/ids/items.h"
#include "protocol/ids/mall.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/mascot_escort.h"
#include "protocol/ids/missions.h"
#include "protocol/ids/players.h"
#include "protocol/ids/sponsor.h"
#include "protocol/ids/training.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"

namespace ui {

namespace {

using engine::Dictionary;

// Replies that change the manager's money or goods, so the hub's top bar is out of date.
constexpr std::array kSpendingReplies{
    msg::ItemUse,
    msg::ArenaRemovecd,
    msg::MallBuyInGame,
    msg::ConsumeBuyStamina,
    msg::RewardMission,
    msg::FoundationAccept,
    msg::Gift7DayGet,
    msg::GiftEveryDayLoginGet,
    msg::GiftNextDayGet,
    msg::ChangeMyCoach,
    msg::AddMyCoachTrainNums,
    msg::FinancialAccept,
    msg::Refresh,
    msg::AttendanceReattend,
    msg::MascotOpen,
    msg::CommonExchangeShopBuy,
    msg::CommonExchangeShopBuyBack,
};
// Replies that start or end a cool-down shown in the hub's left list.
constexpr std::array kCoolDownReplies{msg::ArenaFight, msg::SponsorGet, msg::StartTrain,
                                      msg::SelfGuide};
// Report kinds that are read as text, not replayed.
constexpr int kTextReports[] = {300, 501};

template <std::size_t N>
bool among(const std::array<uint16_t, N>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void request(ProtocolCallback* listener, int id, Dictionary* parameters) {
    sendFor(listener, {id, engine::Ref<Dictionary>(parameters)});
}

void playReport(PanelPage& page, Dictionary* reply) {
    const int kind = reply ? reply->intValue("reportType") : 0;
    if (std::find(std::begin(kTextReports), std::end(kTextReports), kind) != std::end(kTextReports))
        return;
    ScreenHost& host = ScreenHost::current();
    // A replay that joins a running match starts where the match stands now.
    const int64_t start = page.getIsReplay() ? host.serverTime() : 0;
    host.playMatchReport(reply ? reply->text("report") : std::string(), start);
    page.setIsReplay(false);
}

void afterSpending(int id) {
    ScreenHost& host = ScreenHost::current();
    host.refreshHubTopBar();
    request(host.inventoryScreen(), msg::ItemList, nullptr);
    if (id == msg::GiftNextDayGet) request(host.hubListener(), msg::GiftNextDayShow, nullptr);
}

// An answer reaches every listener of its id, the same dictionary for each: the pages that
// take it (the one that asked and those that hear the id for good) all run its effects, and
// this decides that they happen once an answer.
bool firstTaking(int id, Dictionary* reply) {
    static engine::WeakRef<Dictionary> lastReply;
    static int lastId = 0;
    if (!reply) return true;
    if (lastId == id && lastReply.get() == reply) return false;
    lastReply = reply;
    lastId = id;
    return true;
}

}  // namespace

void runReplyEffects(PanelPage& page, int id, Dictionary* reply) {
    if (id == msg::BattleReport) return playReport(page, reply);
    runLastingReplyEffects(id, reply);
}

void runLastingReplyEffects(int id, Dictionary* reply) {
    if (!firstTaking(id, reply)) return;
    ScreenHost& host = ScreenHost::current();
    if (id == msg::FormBuyPresents)
        return request(host.formationScreen(), msg::PlayerList, Dictionary::create());
    if (among(kSpendingReplies, id)) return afterSpending(id);
    if (among(kCoolDownReplies, id)) return host.refreshHubCoolDowns();
    if (id == msg::GiftNextDayShow) host.keepNextDayInfo(reply);
}

}  // namespace ui
