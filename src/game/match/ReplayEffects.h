// What each event of a report shows: the score and the clock, the flying texts and counts
// of the cards, the vs bar and the commentary of an attack, banners, stamina, formations
// and animations. The replay engine hands it one event at a time, in order; it keeps the
// running score and the shock wave's picture number.
#pragma once

#include <string>

#include "game/match/Commentary.h"
#include "game/match/MatchReport.h"
#include "game/match/MatchTables.h"
#include "game/match/ReplayCards.h"
#include "game/match/ReplayListener.h"
#include "game/match/ReplayRecords.h"

namespace game::match {

class ReplayEffects {
  public:
    ReplayEffects(const MatchTables& tables, const ReplayRecords& records, ReplayCards& cards,
                  ReplayListener& listener)
        : tables_(tables),
          records_(records),
          cards_(cards),
          listener_(&listener),
          commentary_(tables, records) {}

    // Quietly (running through a stretch at once) it changes only what stays on screen.
    void play(const MatchEvent& event, bool quietly);
    void setListener(ReplayListener& listener) { listener_ = &listener; }

    int waveNumber() const { return wave_; }

  private:
    void freeThrow(const MatchEvent& e);
    void twoPoints(const MatchEvent& e);
    void threePoints(const MatchEvent& e);
    void stamina(const MatchEvent& e);
    void attackWave(const MatchEvent& e);
    void closeUp(const MatchEvent& e);

    void flyLabel(int side, int playerId, const std::string& text, int otherSide, int amount,
                  int kind);
    void score(const MatchEvent& e);
    void clock(int seconds) { listener_->clockChanged(seconds); }
    void vsBar(const MatchEvent& e);
    void comment(const MatchEvent& e, bool success);
    void formation(const MatchEvent& e);
    void animate(Animation kind);

    const MatchTables& tables_;
    const ReplayRecords& records_;
    ReplayCards& cards_;
    ReplayListener* listener_;
    Commentary commentary_;
    int left_ = 0, right_ = 0;
    int wave_ = 0;
    bool quiet_ = false;
};

// The banner's feat for a close-up of this kind: "得%d分", "篮板%d个", …, "!" for others.
std::string highlightText(int kind, int number);

}  // namespace game::match
