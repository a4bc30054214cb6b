/*
 * Turns a commentary id into text by way of two tables: the id's entry lists word ids for the
 * attacker ("p") and the defender ("o"), and each word id leads to quoted alternatives, one of
 * which is drawn at random. The parsed entries are kept in parsed_, so line changes the object
 * while word does not. The same id can read differently each time.
 */
#include "game/match/Commentary.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/io/JsonReader.h"
#include "game/match/JsonValues.h"

namespace game::match {

std::vector<std::string_view> Commentary::alternatives(std::string_view desc) {
    std::vector<std::string_view> found;
    std::size_t i = 0;
    // The size check must come first, since size() - 1 wraps around on an empty text. For "ab","c"
    // the first pair ends at 3 and the search resumes at 4; the second ends at 7, i becomes 8 and
    // the loop stops.
    while (desc.size() > 0 && i < desc.size() - 1) {
        const std::size_t open = desc.find('"', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = desc.find('"', open + 1);
        if (close == std::string_view::npos) break;
        found.push_back(desc.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return found;
}

std::string Commentary::word(int wordId, int x, int y) const {
    const engine::Dictionary* entry = tables_.row(table::kDescRandom, wordId);
    if (!entry) return {};
    const auto choices = alternatives(entry->text("desc"));
    if (choices.empty()) return {};
    const auto chosen = choices[static_cast<std::size_t>(
        engine::randomInt(0, static_cast<int>(choices.size()) - 1))];
    // Free-throw words are marked by an "a" and take the counts instead.
    if (chosen.find('a') != std::string_view::npos) return engine::format("%d罚%d中", x, y);
    return std::string(chosen);
}

const engine::Dictionary* Commentary::branch(int comment, bool success) {
    auto found = parsed_.find(comment);
    if (found == parsed_.end()) {
        const engine::Dictionary* entry = tables_.row(table::kActRandom, comment);
        auto rnd = entry ? engine::JsonReader::parseDictionary(entry->text("rnd")) : nullptr;
        // A null result is stored too, so an id without a usable entry is not looked up and parsed
        // again.
        found = parsed_.emplace(comment, rnd).first;
    }
    // parsed_ keeps the reference and drops no entry, so the raw pointer returned here stays good
    // for the caller.
    const engine::Dictionary* whole = found->second;
    if (!whole) return nullptr;
    const engine::Dictionary* part = whole->dict(success ? "1" : "0");
    return part ? part : whole;
}

void Commentary::appendPlayer(std::string& line, int playerId, const engine::Dictionary& from,
                              const char* words, int x, int y) const {
    const MatchPlayerInfo* player = playerId > 0 ? records_.player(playerId) : nullptr;
    // An id of 0 or less, or one without a record, leaves out the words along with the name.
    if (!player) return;
    line += player->getName();
    if (const engine::Array* list = from.array(words))
        for (std::size_t i = 0; i < list->count(); ++i) line += word(integerAt(*list, i), x, y);
}

std::optional<std::string> Commentary::line(int comment, int attacker, int defender, bool success,
                                            int x, int y) {
    const engine::Dictionary* from = branch(comment, success);
    if (!from) return std::nullopt;
    std::string text;
    appendPlayer(text, attacker, *from, "p", x, y);
    appendPlayer(text, defender, *from, "o", x, y);
    return text;
}

}  // namespace game::match
