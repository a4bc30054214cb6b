/*
 * Builds the replay tests' input as JSON text and turns the listener's calls into lines that can
 * be compared. The static tables are filled from row patterns, and reportJson names players,
 * tactics and a club by ids that lie inside those tables, so the two must change together. The
 * texts close their lists with an empty object, which is also what eventJson gives for no pairs.
 * Recorder doesn't count frames itself: the test that owns it moves its frame number on.
 */
#include "MatchFixtures.h"

#include <string_view>

#include "engine/core/Format.h"
#include "engine/io/JsonReader.h"

namespace match_test {

using engine::Dictionary;
using engine::Ref;

namespace {

Ref<Dictionary> rows(const std::string& json) {
    return engine::JsonReader::parseDictionary(json);
}

// {"from": row, ..., "to": row}, each row with its id in place of every "%d".
std::string numbered(int from, int to, std::string_view row) {
    std::string text = "{";
    for (int id = from; id <= to; ++id) {
        std::string filled(row);
        // The search starts again from the front after each replacement and comes to an end
        // because a number never contains the pattern. For id 3 a row {"a":"%d","b":%d} becomes
        // {"a":"3","b":3}.
        for (auto at = filled.find("%d"); at != std::string::npos; at = filled.find("%d"))
            filled.replace(at, 2, std::to_string(id));
        // The comma goes before the second and later rows, so nothing trails the last one. A range
        // whose start lies above its end gives "{}".
        text += (id > from ? ",\"" : "\"") + std::to_string(id) + "\":" + filled;
    }
    return text + "}";
}

game::match::TableSet makeTables() {
    using namespace game::match;
    TableSet set;
    set.addTable(
        table::kTactics,
        rows(numbered(
            1, 8,
            R"({"nameCn":"战术%d","tacticEffect1":"%d","tacticEffect3":"0","tacticEffect5":"2"})")));
    set.addTable(table::kTeamNpc,
                 rows(numbered(10001, 10006, R"({"teamIcon":"%d","teamName":"电脑队%d"})")));
    set.addTable(table::kKingMatch, rows(R"({"20001":{"teamIcon":"k1","teamName":"王者之师"}})"));
    set.addTable(table::kSuperTeamNpc, rows(R"({"30001":{"teamIcon":"s1","teamName":"超级队"}})"));
    const char* player =
        R"({"name":"全名%d","npcLastName":"球员%d","icon":"110000","playerDesc":"后卫","appraise":"3","suit1":"2"})";
    set.addTable(table::kPlayerNpcInfo, rows(numbered(1, 60, player)));
    const auto files = rows(numbered(
        5001, 5060,
        R"({"npcLastName":"电脑%d","icon":"12%d","playerDesc":"中锋","appraise":"4","suit1":"5"})"));
    // A computer player is stored as a file of its own, so the parsed rows are split up again and
    // their text keys turned back into numbers: "5021" becomes file 5021.
    for (const auto& [npc, record] : *files)
        set.addPlayerFile(table::kTeamNpcPlayers, std::stoll(npc.text),
                          engine::Ref<Dictionary>(dynamic_cast<Dictionary*>(record.get())));
    // The rnd field is JSON written inside a JSON string, hence the escaped quotes. An event's
    // result picks the branch: with R 1 the line is built from texts 1 and 2 for the attacker and
    // 3 for the defender, with R 0 from 1 and 4, then 5.
    set.addTable(
        table::kActRandom,
        rows(numbered(
            1, 14,
            R"({"rnd":"{\"1\":{\"p\":[1,2],\"o\":[3]},\"0\":{\"p\":[1,4],\"o\":[5]}}","id":%d})")));
    // These texts keep a pair of quotes of their own after parsing, while the commentary lines
    // that the tests expect have none.
    set.addTable(table::kDescRandom, rows(R"({
        "1":{"desc":"\"突破\""}, "2":{"desc":"\"上篮得手\""}, "3":{"desc":"\"防守不及\""},
        "4":{"desc":"\"出手不中\""}, "5":{"desc":"\"封住了投篮\""}})"));
    set.addTable(table::kActInfo, rows(numbered(1, 12, R"({"chs":"招式%d","id":%d})")));
    return set;
}

}  // namespace

const game::match::TableSet& tables() {
    // Filled on the first call and kept until the program ends, so the tests share one set and can
    // only read it.
    static const game::match::TableSet set = makeTables();
    return set;
}

std::string eventJson(std::initializer_list<std::pair<const char*, int>> keys) {
    std::string text = "{";
    for (const auto& [key, value] : keys) {
        // Longer than the opening brace means that a pair is already there, so the comma stands
        // only between pairs.
        if (text.size() > 1) text += ",";
        text += engine::format("\"%s\":%d", key, value);
    }
    return text + "}";
}

std::string reportJson(const std::vector<std::vector<std::string>>& periods,
                       const std::string& extraInfo) {
    std::string report = "[";
    for (const auto& events : periods) {
        report += "{\"data\":[";
        // The comma after each event is right even for the last, since the terminator follows it.
        // A period without events becomes {"data":[{}]}.
        for (const auto& event : events) report += event + ",";
        report += "{}]},";
    }
    report += "{}]";
    // The opponent is a computer team, whose players' files are numbered from 5001.
    const auto players = [](int first) {
        // Player 11 gets npcId 11 from the player table, and player 21 gets npcId 5021 from the
        // computer players' files.
        std::string list = "[";
        for (int id = first; id < first + 5; ++id)
            list += engine::format(R"({"playerId":%d,"npcId":%d,"comprehensive":80},)", id,
                                   first > 20 ? 5000 + id : id);
        return list + "{}]";
    };
    // One row for each period, with the same five in it throughout: for first 11 the positions run
    // from pg 11 to c 15. Without periods the list holds the terminator alone.
    const auto forms = [&](int first) {
        std::string list = "[";
        for (std::size_t q = 0; q < periods.size(); ++q)
            list += engine::format(
                R"({"pg":%d,"sg":%d,"sf":%d,"pf":%d,"c":%d,"offTactic":1,"defTactic":2,"offAbility":60,"defAbility":70},)",
                first, first + 1, first + 2, first + 3, first + 4);
        return list + "{}]";
    };
    const auto stats = [](int first) {
        std::string list = "[";
        for (int id = first; id < first + 5; ++id)
            list +=
                engine::format(R"({"playerId":%d,"mvp":%d,"shot2PointHit":1,"assist":0},)", id, id);
        return list + "{}]";
    };
    // The parts go in as arguments, so a percent sign in an event text isn't read as a format.
    // extraInfo lands directly behind the opponentForms list, so unless it is empty it must begin
    // with a comma, as in ,"key":1.
    return engine::format(
        R"({"Report":%s,"info":{"timestamp":1000,"managerPlayers":%s,"opponentPlayers":%s,)"
        R"("managerInfo":{"badge":"7","teamName":"主队"},"opponentInfo":{"managerId":10002},)"
        R"("managerForms":%s,"opponentForms":%s%s},)"
        R"("Statistic":{"managerStats":%s,"opponentStats":%s,"managerSectionScore":[2,0],"opponentSectionScore":[0,0]}})",
        report.c_str(), players(11).c_str(), players(21).c_str(), forms(11).c_str(),
        forms(21).c_str(), extraInfo.c_str(), stats(11).c_str(), stats(21).c_str());
}

void Recorder::periodStarted(const game::match::PeriodStart& start) {
    lines.push_back("period " + start.label);
}

void Recorder::eventPlayed(const game::match::MatchEvent& event) {
    // The event is stored under the frame number set at that moment, which is 0 for all that
    // happens inside play() before the first tick.
    played.emplace_back(frame, event);
    lines.push_back(engine::format("event %d", event.type));
}

void Recorder::scoreChanged(int left, int right) {
    lines.push_back(engine::format("score %d:%d", left, right));
}

void Recorder::cardFlies(std::size_t card, const std::string& text) {
    lines.push_back(engine::format("fly %zu %s", card, text.c_str()));
}

void Recorder::vsBarShown(const game::match::VsBar& bar) {
    lines.push_back("vs " + bar.attackerName + " " + bar.attackerMove + " " + bar.defenderName +
                    " " + bar.defenderMove);
}

void Recorder::commentaryChanged(const std::string& line) {
    lines.push_back("comment " + line);
}

void Recorder::highlightShown(const game::match::Highlight& banner) {
    lines.push_back("banner " + banner.name + " " + banner.text);
}

void Recorder::animationPlayed(game::match::Animation kind, int wave) {
    // The kind is written as its number, so the expected lines depend on the order of the enum's
    // values.
    lines.push_back(engine::format("animation %d wave %d", static_cast<int>(kind), wave));
}

void Recorder::matchEnded(const game::match::ReplayOutcome& result) {
    // Counted rather than flagged, so that a second end would show up in a test.
    ++ended;
    outcome = result;
    lines.push_back("ended");
}

std::vector<int> Recorder::attackFrames() const {
    std::vector<int> frames;
    for (const auto& [at, event] : played)
        if (game::match::isAttack(event.type)) frames.push_back(at);
    return frames;
}

bool Recorder::saw(const std::string& line) const {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

int Recorder::count(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix: "fly" counts "fly 0 ..." but no line that has the word further in. The comparison
    // adds 1 or 0.
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace match_test
