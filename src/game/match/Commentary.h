// The commentary line under the court: for a commentary id, the attacker's name and words,
// then the defender's, each word picked at random among the quoted alternatives of its
// table entry. Ids, words and players the tables do not know give no line or no word.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "game/match/MatchTables.h"
#include "game/match/ReplayRecords.h"

namespace game::match {

class Commentary {
  public:
    Commentary(const MatchTables& tables, const ReplayRecords& records)
        : tables_(tables), records_(records) {}

    // The line for commentary id `comment`, from its branch for `success` ("1" or "0", or
    // the whole entry without one); nothing when the id is unknown. x and y fill the
    // free-throw words.
    std::optional<std::string> line(int comment, int attacker, int defender, bool success,
                                    int x = 0, int y = 0);
    // One word: an alternative of the word's "desc", or "x罚y中" for one with an "a" in it.
    std::string word(int wordId, int x, int y) const;

    // The texts between pairs of double quotes; an unpaired last quote is ignored.
    static std::vector<std::string_view> alternatives(std::string_view desc);

  private:
    const engine::Dictionary* branch(int comment, bool success);
    void appendPlayer(std::string& line, int playerId, const engine::Dictionary& branch,
                      const char* words, int x, int y) const;

    const MatchTables& tables_;
    const ReplayRecords& records_;
    // Each entry's "rnd" is JSON text; it is read once per id.
    std::map<int, engine::Ref<engine::Dictionary>> parsed_;
};

}  // namespace game::match
