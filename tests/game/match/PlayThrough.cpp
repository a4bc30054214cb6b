/*
 * Drives one report text through a whole replay and tells whether it came to its end within a
 * bounded number of frames. A listener reads the cards and the result as a view would, so that
 * broken values are really used and not just stored. The second function makes the broken texts by
 * changing a valid one at a random place.
 */
#include "PlayThrough.h"

#include <algorithm>

#include "MatchFixtures.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "game/match/MatchStatistics.h"
#include "game/match/ReplayEngine.h"

namespace match_test {

namespace {

// Touches everything a view would read on each call.
struct Reader : Recorder {
    void cardChanged(std::size_t, const game::match::ReplayCard& card) override {
        if (card.player) sum += card.player->getName().size() + card.ability;
    }
    // And what the result pages read of the end: every period's score and tactics, the
    // leaders, the most valuable player and the statistics table with its totals.
    void matchEnded(const game::match::ReplayOutcome& outcome) override {
        // The base class must still count the end, because playThrough asks for exactly one.
        Recorder::matchEnded(outcome);
        for (auto side : {game::match::kLeft, game::match::kRight}) {
            const auto& team = outcome.result->team(side);
            sum += team.total() + team.pts.name.size() + team.stl.name.size();
            for (std::size_t q = 0; q < game::match::TeamSummary::kShownPeriods; ++q)
                sum += team.quarter(q) + team.attackTactic(q).size() + team.defenceTactic(q).size();
        }
        if (const engine::Dictionary* mvp = outcome.result->getMvpDict())
            sum += mvp->text("score").size() + (mvp->object("playerInfo") != nullptr);
        readAll(game::match::MatchStatistics::detailPage(outcome.resultDetail));
    }
    // Walks down through dictionaries and lists to the texts. A null or a value of another type
    // fails all three casts and adds nothing, so damaged data needs no check beforehand.
    void readAll(const engine::Object* value) {
        if (const auto* dict = dynamic_cast<const engine::Dictionary*>(value))
            for (const auto& [key, item] : *dict) sum += key.text.size(), readAll(item.get());
        if (const auto* list = dynamic_cast<const engine::Array*>(value))
            for (const auto& item : *list) readAll(item.get());
        if (const auto* text = dynamic_cast<const engine::String*>(value))
            sum += text->text().size();
    }
    std::size_t sum = 0;
};

}  // namespace

bool playThrough(std::string_view text, bool watched) {
    // Declared before the replay, which keeps a pointer to it, so the local reference to the
    // replay goes first.
    Reader shown;
    auto replay = game::match::ReplayEngine::create(text, tables(), &shown);
    if (!replay) return true;
    // A time before the match's start makes play() run all of it at once. It has to be set before
    // play().
    if (!watched) replay->joinAt(-1);
    replay->setStepSpeed(0);
    replay->play();
    // Without waits one attack takes one frame.
    const std::size_t limit = replay->report().eventCount() + 2;
    auto& scheduler = engine::Director::instance().scheduler();
    for (std::size_t frame = 0; frame < limit && !replay->isClosed(); ++frame)
        scheduler.tick(engine::Director::kFrameInterval);
    // Both must agree: the replay says it has ended, and the listener was told so once, not twice.
    const bool ended = replay->hasEnded() && shown.ended == 1;
    // Drops whatever is still scheduled, so that the next run starts with an empty scheduler.
    scheduler.clear();
    return ended;
}

std::string damaged(std::string text, std::mt19937& random) {
    static const std::string tokens[] = {"{",     "}",  "[",  "]",        "\"",
                                         ",",     ":",  "-1", "1e9",      "null",
                                         "\"x\"", "{}", "[]", "\"data\"", "99999999999"};
    // The upper bound is included, so a position may be the very end of the text, where inserting
    // still works and cutting does nothing.
    const auto at = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size)(random);
    };
    const std::size_t where = at(text.size());
    // At most 64 bytes, cut off at the end of the text: at position 7 of 10, a drawn length of 20
    // becomes 3. A length of 0 can leave the text unchanged.
    const std::size_t length = std::min<std::size_t>(at(64), text.size() - where);
    switch (random() % 5) {
        case 0:
            for (std::size_t i = where; i < where + length; ++i)
                text[i] = static_cast<char>(random());
            break;
        case 1:
            text.erase(where, length);
            break;
        case 2:
            // The piece is copied out before the insertion, so it then stands twice in a row.
            text.insert(where, text.substr(where, length));
            break;
        case 3:
            text.insert(where, tokens[random() % std::size(tokens)]);
            break;
        default:
            text.resize(where);
            break;
    }
    return text;
}

}  // namespace match_test
