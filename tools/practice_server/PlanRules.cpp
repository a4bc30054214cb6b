#include "PlanRules.h"

#include <optional>
#include <set>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/TextNumber.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/financial_plans.h"
#include "protocol/ids/mall.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

constexpr long long kInstalment = 24 * 60 * 60;  // a day between collections
constexpr uint16_t kNoMoney = 12001, kNoPlan = 25001, kAllPaid = 25002, kNotDue = 25004,
                   kPlanOwned = 25006;
constexpr const char *kOwned = "financial plan", *kBoughtAt = "financial plan bought",
                     *kCollected = "financial plan collections";

Rule mallRule = nullptr;

// The account's plan and its progress, on the server state's marks.
class PlanAccount {
  public:
    explicit PlanAccount(Exchange& e) : e_(e) {}

    Ref<Dictionary> offer() const {
        const std::string* fields = e_.data ? e_.data->fields(msg::FinancialInfo) : nullptr;
        Ref<Dictionary> parsed = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
        return parsed ? parsed : Dictionary::create();
    }
    const Dictionary* plan(long long commodityId, const Dictionary& offer) const {
        for (const Dictionary& plan : engine::dictionariesOf(offer.array("financialInfo")))
            if (plan.int64Value("commodityId") == commodityId) return &plan;
        return nullptr;
    }
    long long owned() const { return single(kOwned).value_or(0); }
    long long collections() const { return single(kCollected).value_or(0); }
    long long nextCollection() const {
        return single(kBoughtAt).value_or(0) + (collections() + 1) * kInstalment;
    }
    void buy(long long commodityId) {
        set(kOwned, commodityId);
        set(kBoughtAt, e_.now);
        set(kCollected, 0);
    }
    void collect() { set(kCollected, collections() + 1); }

    // What the plan cost, and the tickets it paid: its first return and each instalment.
    long long spent(const Dictionary& offer) const {
        const Dictionary* bought = plan(owned(), offer);
        return bought ? bought->int64Value("salePrice") : 0;
    }
    long long ticketsPaid(const Dictionary& offer) const {
        const Dictionary* bought = plan(owned(), offer);
        if (!bought) return 0;
        return engine::parseInteger(bought->text("firstReturn")) +
               collections() * engine::parseInteger(bought->text("subsequentReturn"));
    }

  private:
    std::optional<long long> single(const char* name) const {
        const std::set<int64_t> values = e_.state.marks(e_.session.token, name);
        if (values.empty()) return std::nullopt;
        return *values.begin();
    }
    void set(const char* name, long long value) {
        e_.state.setOnlyMark(e_.session.token, name, value);
    }

    Exchange& e_;
};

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

long long moneyLeft(Exchange& e, const PlanAccount&, const Dictionary&) {
    return walletOf(e).money;
}

// Other goods of the mall are the mall's own.
void buy(Exchange& e) {
    PlanAccount account(e);
    const Ref<Dictionary> offer = account.offer();
    const long long commodityId = e.request.int64Value("commodityId");
    const Dictionary* plan = account.plan(commodityId, *offer);
    if (!plan) return mallRule ? mallRule(e) : void();
    if (account.owned() != 0) return void(e.result = kPlanOwned);
    if (moneyLeft(e, account, *offer) < plan->int64Value("salePrice"))
        return void(e.result = kNoMoney);
    account.buy(commodityId);
    e.reply->setInt("commodityId", commodityId);
    e.reply->setInt("num", 1);
}

void collect(Exchange& e) {
    PlanAccount account(e);
    const Ref<Dictionary> offer = account.offer();
    const Dictionary* plan = account.plan(account.owned(), *offer);
    if (!plan) return void(e.result = kNoPlan);
    if (account.collections() >= plan->int64Value("days")) return void(e.result = kAllPaid);
    if (e.now < account.nextCollection()) return void(e.result = kNotDue);
    account.collect();
    e.reply->setInt("financialId", plan->intValue("financialId"));
    writeProgress(e, account, *plan);
}

}  // namespace

// The plan's price is gone from the manager's money and its returns are in his tickets.
Wallet planRecord(Exchange& e) {
    const PlanAccount account(e);
    const Ref<Dictionary> offer = account.offer();
    return {.money = -account.spent(*offer), .ticket = account.ticketsPaid(*offer)};
}

void addPlanRules(RuleTable& rules) {
    mallRule = rules[msg::MallBuyInGame];
    rules[msg::FinancialInfo] = planList;
    rules[msg::MallBuyInGame] = buy;
    rules[msg::FinancialAccept] = collect;
}

}  // namespace practice
