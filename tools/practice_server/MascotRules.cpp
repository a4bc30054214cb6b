/*
 * Runs the mascot offer and its refreshes, and the list, opening and feeding of mascots. The
 * account stores only what differs from the data: a figure that was never kept falls back to the
 * value in the file or to a default. The list and a feeding both build on the same merged view, so
 * a feeding starts from the figures the list shows. Opening and feeding write their changes back
 * one figure at a time, and the list, opening and feeding replies all end with the current gem
 * stock.
 */
#include "MascotRules.h"

#include <optional>
#include <string>

#include "Account.h"
#include "EscortAccount.h"
#include "EscortRunners.h"
#include "FormationRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/mascot.h"
#include "protocol/ids/mascot_escort.h"

namespace practice {

namespace {

// The best mascot's id is also the last of those open from the start and fed with gems; ids above
// it are treated as the closed ones.
constexpr int kBestMascot = 4, kFreeRefreshes = 2, kRefreshPrice = 10;
// Refreshes offer these in turn.
constexpr int kRefreshTurns[] = {2, 3, 1, 4};
// The mascots beyond the escort's four, closed until opened: id, name, icon.
struct Closed {
    int id;
    const char* name;
};
constexpr Closed kClosedMascots[] = {{5, "雷霆犀牛"}, {6, "冰晶雪狼"}};
// Experience a level needs, as the table "mascotExp" lists it; level 10 is the top.
constexpr int kLevelExp[] = {0, 0, 120, 300, 500, 800, 1000, 1500, 2100, 2800, 3600};
constexpr int kTopLevel = 10;
// A feeding's experience by the spin's result position.
constexpr int kFeedExp[] = {0, 10, 20, 30, 50, 100};
// Indexed by mascot id, so place 0 is only filler; mascot 4 costs 20 gems a feeding.
constexpr int kGemsPerFeeding[] = {0, 100, 100, 50, 20};
constexpr uint16_t kAlreadyOpen = 38001, kNotOpen = 38004, kTooFewGems = 38005,
                   kNoFreeRefresh = 24116, kBestAlready = 24114;

using Figure = std::optional<int64_t> MascotState::*;

// The figure is a pointer to one of the optional members, so one function serves open, level and
// exp. Both a mascot without an entry and an entry without this figure give the fallback.
int64_t kept(const Exchange& e, int64_t mascot, Figure figure, int64_t none) {
    const auto& mascots = competeOf(e).escort.mascots;
    const auto found = mascots.find(mascot);
    return found == mascots.end() ? none : (found->second.*figure).value_or(none);
}

// The index operator creates the mascot's entry on first use; its other figures stay unset and go
// on falling back.
void keep(Exchange& e, int64_t mascot, Figure figure, int64_t value) {
    competeOf(e).escort.mascots[mascot].*figure = value;
}

void regInit(Exchange& e) {
    EscortAccount escort(e);
    e.reply->setInt("checkMascotId", offeredMascot(escort));
    e.reply->setInt("freeRefreshNum", escort.part().refreshes);
}

void refresh(Exchange& e) {
    EscortAccount escort(e);
    const bool pay = e.request.intValue("pay") == 1;
    const bool buy = pay && e.request.intValue("mascotId") == kBestMascot;
    const int64_t made = escort.part().refreshes;
    if (!buy && offeredMascot(escort) == kBestMascot) return void(e.result = kBestAlready);
    // Paid refreshes raise the same count, so two paid ones also use up the free ones.
    if (!pay && made >= kFreeRefreshes) return void(e.result = kNoFreeRefresh);
    // A direct buy gives mascot 4 at once. Otherwise the count picks the turn: 0 gives mascot 2, 1
    // gives 3, 2 gives 1, 3 gives 4, and 4 starts again at 2.
    const int next = buy ? kBestMascot : kRefreshTurns[made % std::size(kRefreshTurns)];
    escort.part().offeredMascot = next;
    escort.part().refreshes = made + 1;
    e.reply->setInt("mascotId", next);
    e.reply->setInt("useTicket", pay ? kRefreshPrice : 0);
    // This is the number of refreshes made, not the number left.
    e.reply->setInt("freeRefreshNum", made + 1);
}

// Levels and experience as fed, the closed mascots after the four, the stock as earned.
Ref<engine::Array> mascots(Exchange& e, const engine::Array* fromFile) {
    auto list = engine::Array::create();
    // Copies are taken because the loop below overwrites figures, which would otherwise change the
    // entries of the array passed in.
    for (const Dictionary& mascot : engine::dictionariesOf(fromFile))
        list->add(mascot.shallowCopy());
    for (const Closed& closed : kClosedMascots) {
        auto mascot = Dictionary::create();
        mascot->setInt("mascotId", closed.id);
        mascot->setText("name", closed.name);
        mascot->setInt("icon", closed.id);
        mascot->setInt("level", 1);
        list->add(mascot);
    }
    for (const auto& item : *list) {
        auto* mascot = dynamic_cast<Dictionary*>(item.get());
        const int id = mascot->intValue("mascotId");
        mascot->setInt("isOpen", kept(e, id, &MascotState::open, mascot->intValue("isOpen")));
        mascot->setInt("level", kept(e, id, &MascotState::level, mascot->intValue("level")));
        mascot->setInt("exp", kept(e, id, &MascotState::exp, mascot->intValue("exp")));
    }
    return list;
}

void stock(Exchange& e) {
    EscortAccount escort(e);
    for (const char* gem : kGemNames) e.reply->setInt(gem, escort.gem(gem));
}

void mascotList(Exchange& e) {
    e.reply->set("mascotBaseInfo", mascots(e, e.reply->array("mascotBaseInfo")));
    // The sections are given the merged list, so this has to come after the reply's array is
    // replaced.
    showMascotSections(e, e.reply->array("mascotBaseInfo"));
    stock(e);
}

void mascotOpen(Exchange& e) {
    const int id = e.request.intValue("mascotId");
    // Mascots up to 4 count as open by default and are refused here; 5 and 6 count as closed until
    // the kept figure says 1.
    if (kept(e, id, &MascotState::open, id <= kBestMascot ? 1 : 0) == 1)
        return void(e.result = kAlreadyOpen);
    keep(e, id, &MascotState::open, 1);
    e.reply->setInt("mascotId", id);
    stock(e);
}

// A feeding spends the mascot's gems and lands on a position; its experience may level up.
void mascotUp(Exchange& e) {
    EscortAccount escort(e);
    const int id = e.request.intValue("mascotId");
    const auto file = escort.fileAnswer(msg::MascotList);
    const auto all = mascots(e, file ? file->array("mascotBaseInfo") : nullptr);
    Dictionary* mascot = nullptr;
    for (Dictionary& each : engine::dictionariesOf(all))
        if (each.intValue("mascotId") == id) mascot = &each;
    if (!mascot || mascot->intValue("isOpen") != 1) return void(e.result = kNotOpen);
    // Gem names are indexed from 0 but prices by id, hence the different subscripts. Mascots above
    // 4 have no gem and are fed for nothing.
    const char* gem = id <= kBestMascot ? kGemNames[id - 1] : nullptr;
    const int price = id <= kBestMascot ? kGemsPerFeeding[id] : 0;
    if (gem && escort.gem(gem) < price) return void(e.result = kTooFewGems);
    if (gem) escort.addGem(gem, -price);
    // One count is shared by all the mascots, and the value before the increment is used: the
    // first feeding lands on position 1, the fifth on 5, the sixth on 1 again.
    const int feedings = static_cast<int>(escort.part().feedings++);
    const int position = feedings % 5 + 1;
    int level = mascot->intValue("level");
    int exp = mascot->intValue("exp") + kFeedExp[position];
    // Experience is a running total that levels do not use up, and one feeding may pass several
    // levels: level 1 with 290 plus 100 makes 390, past 120 and 300 but short of 500, so level 3.
    // The top-level test also keeps the lookup inside the table.
    const int before = level;
    while (level < kTopLevel && exp >= kLevelExp[level + 1]) ++level;
    keep(e, id, &MascotState::level, level);
    keep(e, id, &MascotState::exp, exp);
    mascot->setInt("level", level);
    mascot->setInt("exp", exp);
    auto fed = engine::Array::create();
    fed->add(Ref<Dictionary>(mascot));
    e.reply->setInt("mascotId", id);
    e.reply->setInt("action", position);
    e.reply->setInt("exp", kFeedExp[position]);
    e.reply->setInt("isLevelUp", level > before ? 1 : 0);
    e.reply->set("mascotBaseInfo", fed);
    stock(e);
}

}  // namespace

void addMascotRules(RuleTable& rules) {
    rules[msg::RegInit] = regInit;
    rules[msg::Refresh] = refresh;
    rules[msg::MascotList] = mascotList;
    rules[msg::MascotOpen] = mascotOpen;
    rules[msg::MascotUp] = mascotUp;
}

}  // namespace practice
