/*
 * Sells a plan, shows its progress and pays its instalments through PlanAccount, which joins the
 * offer in the data files to the plan id, purchase time and collection count in the account. A
 * plan's terms are not stored with the account but looked up in the offer on each request, so a
 * plan that leaves the offer is listed as none and cannot be collected. The handlers make their
 * checks before they change the account.
 */
#include "PlanRules.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/core/TextNumber.h"
#include "engine/io/JsonReader.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr long long kInstalment = 24 * 60 * 60;  // a day between collections
constexpr uint16_t kNoPlan = 25001, kAllPaid = 25002, kNotDue = 25004, kPlanOwned = 25006;

// The account's plan and its progress, in the account's mall part.
class PlanAccount {
  public:
    explicit PlanAccount(Exchange& e) : e_(e), mall_(clubOf(e).mall) {}

    // Missing or unreadable data give an empty offer, in which no plan is found.
    Ref<Dictionary> offer() const {
        const std::string* fields = e_.data ? e_.data->fields(msg::FinancialInfo) : nullptr;
        Ref<Dictionary> parsed = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
        return parsed ? parsed : Dictionary::create();
    }
    // The result points into the offer, so the caller must keep the offer's Ref while using it.
    const Dictionary* plan(long long commodityId, const Dictionary& offer) const {
        for (const Dictionary& plan : engine::dictionariesOf(offer.array("financialInfo")))
            if (plan.int64Value("commodityId") == commodityId) return &plan;
        return nullptr;
    }
    long long owned() const { return mall_.plan; }
    long long collections() const { return mall_.planCollections; }
    // Counted from the purchase, not from the last collection: for a plan bought at 1000 the first
    // is due at 87400 and the second at 173800, however late the first was taken.
    long long nextCollection() const {
        return mall_.planBoughtAt + (collections() + 1) * kInstalment;
    }
    // The plan's price leaves the money and its first return comes in tickets.
    void buy(long long commodityId, const Dictionary& plan) {
        mall_.plan = commodityId;
        mall_.planBoughtAt = e_.now;
        mall_.planCollections = 0;
        changeFigures(e_, {.money = -plan.int64Value("salePrice"),
                           .ticket = engine::parseInteger(plan.text("firstReturn"))});
    }
    void collect(const Dictionary& plan) {
        ++mall_.planCollections;
        changeFigures(e_, {.ticket = engine::parseInteger(plan.text("subsequentReturn"))});
    }

  private:
    Exchange& e_;
    MallPart& mall_;
};

// For 30 days at 100 tickets with 3 collected, the reply shows 300 collected and 2700 to come. The
// first return is in neither figure.
void writeProgress(Exchange& e, const PlanAccount& account, const Dictionary& plan) {
    const long long each = engine::parseInteger(plan.text("subsequentReturn"));
    e.reply->setInt("getTicketTime", account.nextCollection());
    e.reply->setInt("getTicketNum", account.collections() * each);
    e.reply->setInt("surplusTicket", (plan.int64Value("days") - account.collections()) * each);
}

void planList(Exchange& e) {
    const PlanAccount account(e);
    const Ref<Dictionary> offer = account.offer();
    const Dictionary* plan = account.plan(account.owned(), *offer);
    e.reply->setInt("currentFinancialId", plan ? account.owned() : 0);
    if (plan) writeProgress(e, account, *plan);
}

}  // namespace

// False leaves the request to the caller; a refusal returns true with the result set, since the
// purchase has been answered.
bool buyPlan(Exchange& e) {
    PlanAccount account(e);
    const Ref<Dictionary> offer = account.offer();
    const long long commodityId = e.request.int64Value("commodityId");
    const Dictionary* plan = account.plan(commodityId, *offer);
    if (!plan) return false;
    // An id of 0 means no plan. A fully collected plan still counts as owned, as collecting does
    // not clear its id.
    if (account.owned() != 0) return e.result = kPlanOwned, true;
    if (walletOf(e).money < plan->int64Value("salePrice")) return e.result = kShortOfMoney, true;
    account.buy(commodityId, *plan);
    e.reply->setInt("commodityId", commodityId);
    e.reply->setInt("num", 1);
    return true;
}

namespace {

void collect(Exchange& e) {
    PlanAccount account(e);
    const Ref<Dictionary> offer = account.offer();
    const Dictionary* plan = account.plan(account.owned(), *offer);
    if (!plan) return void(e.result = kNoPlan);
    // Tested before the due time, so that a finished plan answers kAllPaid and not kNotDue.
    if (account.collections() >= plan->int64Value("days")) return void(e.result = kAllPaid);
    if (e.now < account.nextCollection()) return void(e.result = kNotDue);
    // Has to come before writeProgress, so that the reply counts this instalment and names the
    // next due time.
    account.collect(*plan);
    e.reply->setInt("financialId", plan->intValue("financialId"));
    writeProgress(e, account, *plan);
}

}  // namespace

void addPlanRules(RuleTable& rules) {
    rules[msg::FinancialInfo] = planList;
    rules[msg::FinancialAccept] = collect;
}

}  // namespace practice
