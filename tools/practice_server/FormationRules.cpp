/*
 * Keeps the account's line-up and writes it into replies. forms starts the kept copy, the change
 * rules edit one or more quarters of it, and showForms puts the kept array, with the current
 * tactic points, into the reply. Until a copy exists, the rules that look up a quarter refuse with
 * result 1. Who is registered is kept apart from the quarters, in present, by player id.
 */
#include "FormationRules.h"

#include <map>
#include <string>
#include <utility>

#include "Account.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/players.h"

namespace practice {

namespace {

// In the order of the request's pos, which counts from 1: pos 3 is "sf".
constexpr const char* kPositions[] = {"pg", "sg", "sf", "pf", "c"};

LineupPart& lineup(Exchange& exchange) {
    return settingsOf(exchange).lineup;
}

// The account's line-up; the first reply that carries one starts it, as a copy of its own.
Array* forms(Exchange& exchange) {
    LineupPart& kept = lineup(exchange);
    // Copying each form keeps later edits out of the reply's own dictionaries. Until a reply has
    // carried forms the result is null, and callers have to be ready for that.
    if (!kept.forms && exchange.reply->array("forms")) {
        kept.forms = Array::create();
        for (const Dictionary& form : engine::dictionariesOf(exchange.reply->array("forms")))
            kept.forms->add(form.shallowCopy());
    }
    return kept.forms.get();
}

Dictionary* quarter(Exchange& exchange, int section) {
    Array* all = forms(exchange);
    // section counts from 1: with four quarters kept, 1 to 4 lead to elements 0 to 3, while 0 and
    // 5 give null.
    if (!all || section < 1 || static_cast<std::size_t>(section) > all->count()) return nullptr;
    return all->dictAt(static_cast<std::size_t>(section - 1));
}

// Each quarter shows the points its two tactics hold now.
void showForms(Exchange& exchange) {
    Array* all = forms(exchange);
    if (!all) return;
    // A negative result from tacticPoints means there is no kept figure, so the form keeps the
    // point it already has.
    for (Dictionary& form : engine::dictionariesOf(all))
        for (const auto& [tactic, point] :
             {std::pair{"offTactic", "offTacticPoint"}, std::pair{"defTactic", "defTacticPoint"}})
            if (const int held = tacticPoints(exchange, form.intValue(tactic)); held >= 0)
                form.setInt(point, held);
    // The reply gets the kept array itself, not a copy, so anything written to it through the
    // reply changes the line-up as well.
    exchange.reply->set("forms", Ref<Array>(all));
}

}  // namespace

void showLineupOfPlayers(Exchange& exchange) {
    showForms(exchange);
    // Only players whose registration was changed have an entry here; the others show what the
    // reply already says.
    const std::map<int64_t, std::string>& present = lineup(exchange).present;
    for (Dictionary& player : engine::dictionariesOf(exchange.reply->array("players")))
        if (const auto found = present.find(player.int64Value("playerId")); found != present.end())
            player.setText("present", found->second);
}

namespace {

void exchangePlayer(Exchange& exchange) {
    Dictionary* form = quarter(exchange, exchange.request.intValue("section"));
    const int pos = exchange.request.intValue("pos");
    if (!form || pos < 1 || pos > 5) return void(exchange.result = 1);
    const int player = exchange.request.intValue("playerId");
    const char* at = kPositions[pos - 1];
    // Read before any position is written, as it is what the swap hands over. With 7 at pg and 9
    // at sg, putting 9 at pg gives sg the 7 and then pg the 9, so nobody stands twice. A player
    // from outside the quarter matches no position, and the displaced one simply leaves it.
    const int displaced = form->intValue(at);
    for (const char* other : kPositions)
        if (form->intValue(other) == player) form->setInt(other, displaced);
    form->setInt(at, player);
}

// The registered player takes the place of the one who leaves, in every quarter.
void registerPlayer(Exchange& exchange) {
    const Array* presented = exchange.request.array("presentPlayers");
    const Array* cleared = exchange.request.array("clearPlayers");
    if (!presented || !cleared || presented->empty() || cleared->empty())
        return void(exchange.result = 1);
    // Only the first entry of each list counts; further ones are echoed in the reply but change
    // nothing.
    const int in = numberAt(*presented, 0), out = numberAt(*cleared, 0);
    lineup(exchange).present[in] = "1";
    lineup(exchange).present[out] = "3";
    for (Dictionary& form : engine::dictionariesOf(forms(exchange)))
        for (const char* at : kPositions)
            if (form.intValue(at) == out) form.setInt(at, in);
    // The request's own lists go back in the reply; the const_cast is there because the reply
    // takes a Ref to a non-const Array.
    exchange.reply->set("presentPlayers", Ref<Array>(const_cast<Array*>(presented)));
    exchange.reply->set("clearPlayers", Ref<Array>(const_cast<Array*>(cleared)));
    showForms(exchange);
}

void exchangeTactic(Exchange& exchange) {
    Dictionary* form = quarter(exchange, exchange.request.intValue("section"));
    if (!form) return void(exchange.result = 1);
    // An id of 0 or below leaves that tactic as it is, so one request can change either tactic or
    // both.
    if (exchange.request.intValue("attackId") > 0)
        form->setText("offTactic", exchange.request.text("attackId"));
    if (exchange.request.intValue("defenceId") > 0)
        form->setText("defTactic", exchange.request.text("defenceId"));
}

void copySection(Exchange& exchange) {
    Dictionary* from = quarter(exchange, exchange.request.intValue("fromSection"));
    Dictionary* to = quarter(exchange, exchange.request.intValue("toSection"));
    if (!from || !to) return void(exchange.result = 1);
    // The tactic points are left out, since showForms sets them from the tactics. Other fields of
    // the target quarter stay as they were.
    for (const char* key : {"pg", "sg", "sf", "pf", "c", "offTactic", "defTactic"})
        to->set(key, Ref<engine::Object>(from->object(key)));
    exchange.reply->setText("fromSection", exchange.request.text("fromSection"));
    exchange.reply->setText("toSection", exchange.request.text("toSection"));
}

}  // namespace

engine::Ref<Array> lineupForms(Exchange& exchange) {
    // Unlike forms, this starts no kept copy: before the line-up is kept, the caller gets a fresh
    // parse, and changes made to that are not remembered. Without data the result is an empty
    // array.
    if (const Ref<Array>& kept = lineup(exchange).forms) return kept;
    const std::string* fields = exchange.data ? exchange.data->fields(msg::FormList) : nullptr;
    const Ref<Dictionary> list = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return list && list->array("forms") ? Ref<Array>(list->array("forms")) : Array::create();
}

void addTacticPointRules(RuleTable& rules);

void addFormationRules(RuleTable& rules) {
    rules[msg::FormList] = showForms;
    rules[msg::FormExchangePlayer] = exchangePlayer;
    rules[msg::SavePresentsDrag] = registerPlayer;
    rules[msg::FormExchangeTatice] = exchangeTactic;
    rules[msg::FormCopySection] = copySection;
    addTacticPointRules(rules);
}

}  // namespace practice
