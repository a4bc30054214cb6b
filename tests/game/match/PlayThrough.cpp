#include "PlayThrough.h"

#include "MatchFixtures.h"
#include "engine/scene/Director.h"
#include "game/match/ReplayEngine.h"

namespace match_test {

namespace {

// Touches everything a view would read on each call.
struct Reader : Recorder {
    void cardChanged(std::size_t, const game::match::ReplayCard& card) override {
        if (card.player) sum += card.player->getName().size() + card.ability;
    }
    void matchEnded(const game::match::ReplayOutcome& outcome) override {
        Recorder::matchEnded(outcome);
        for (auto side : {game::match::kLeft, game::match::kRight})
            sum += outcome.result->team(side).total() + outcome.result->team(side).pts.name.size();
    }
    std::size_t sum = 0;
};

}  // namespace

bool playThrough(std::string_view text, bool watched) {
    Reader shown;
    auto replay = game::match::ReplayEngine::create(text, tables(), &shown);
    if (!replay) return true;
    if (!watched) replay->joinAt(-1);
    replay->setStepSpeed(0);
    replay->play();
    // Without waits one attack takes one frame.
    const std::size_t limit = replay->report().eventCount() + 2;
    auto& scheduler = engine::Director::instance().scheduler();
    for (std::size_t frame = 0; frame < limit && !replay->isClosed(); ++frame)
        scheduler.tick(engine::Director::kFrameInterval);
    const bool ended = replay->hasEnded() && shown.ended == 1;
    scheduler.clear();
    return ended;
}

}  // namespace match_test
