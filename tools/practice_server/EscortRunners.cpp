/*
 * Builds the lists and events that the escort rules answer with, from the data files' replies and
 * the account's kept part. runningMascots merges the file's runners with the player's own run, and
 * runnerById searches that merged list. robEvent describes one robbery: the rob rule uses it for a
 * new one, and robHistory rebuilds the old ones with it from the kept victim and outcome, the turn
 * being the place in the list. Without role data the player's id and level are 0.
 */
#include "EscortRunners.h"

#include "engine/io/JsonReader.h"
#include "protocol/ids/login.h"
#include "protocol/ids/mascot_escort.h"

namespace practice {

namespace {

// Parses the reply anew on every call, so a caller that needs several fields does better to hold
// on to the result. Null when there are no data files or they lack this reply.
Ref<Dictionary> roleData(const Exchange& e) {
    const std::string* fields = e.data ? e.data->fields(msg::PlayerGameData) : nullptr;
    return fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
}

// What robbing a runner brings: more from a manager of the player's level or above.
void stakes(Dictionary& event, bool worthy) {
    event.setInt("blueGem", worthy ? 30 : 3);
    event.setInt("purpleGem", worthy ? 25 : 3);
    event.setInt("redGem", worthy ? 8 : 1);
    event.setInt("diamond", 0);
}

}  // namespace

int64_t ownManagerId(const Exchange& e) {
    const auto role = roleData(e);
    return role ? role->int64Value("managerId") : 0;
}

int ownLevel(const Exchange& e) {
    const auto role = roleData(e);
    return role ? role->intValue("level") : 0;
}

std::string ownName(const Exchange& e) {
    // A name the server's state holds for the login token goes before the one in the data file.
    if (auto name = e.state.roleOf(e.session.token)) return *name;
    const auto role = roleData(e);
    return role ? role->text("managerName") : std::string();
}

Ref<engine::Array> runningMascots(Exchange& e) {
    EscortAccount escort(e);
    auto list = engine::Array::create();
    const auto file = escort.fileAnswer(msg::GetShipDarterList);
    for (const Dictionary& runner : engine::dictionariesOf(file ? file->array("data") : nullptr)) {
        auto shown = runner.shallowCopy();
        // The file's offset plus the clock, wrapped at 600, keeps these runners going round
        // without end: offset 100 at clock 1000 gives 1100 % 600 = 500.
        shown->setInt("isRunTime", (runner.intValue("isRunTime") + e.now) % kEscortSeconds);
        shown->setInt("robbedNum", runner.intValue("robbedNum") +
                                       escort.timesRobbed(runner.int64Value("managerId")));
        list->add(shown);
    }
    // A run whose time is up but which has not been ended yet is left out, so the isRunTime shown
    // stays below 600.
    if (const int64_t run = escort.runTime(); run >= 0 && run < kEscortSeconds) {
        auto own = Dictionary::create();
        own->setInt("managerId", ownManagerId(e));
        own->setText("managerName", ownName(e));
        own->setInt("level", ownLevel(e));
        own->setInt("mascotId", escort.part().runMascot);
        own->setInt("status", 1);
        own->setInt("isRunTime", run);
        list->add(own);
    }
    return list;
}

// The player's own id gives null even while his mascot is in the list. The result is a Ref because
// the list holding the runner is local to this call.
Ref<Dictionary> runnerById(Exchange& e, int64_t managerId) {
    const auto list = runningMascots(e);
    for (const Dictionary& runner : engine::dictionariesOf(list))
        if (runner.int64Value("managerId") == managerId && managerId != ownManagerId(e))
            return Ref<Dictionary>(const_cast<Dictionary*>(&runner));
    return nullptr;
}

Ref<Dictionary> robEvent(const Exchange& e, const Dictionary& runner, bool won, std::size_t turn) {
    auto event = Dictionary::create();
    event->setInt("managerId", ownManagerId(e));
    event->setInt("opponentId", runner.int64Value("managerId"));
    event->setText("managerName", ownName(e));
    event->setText("opponentName", runner.text("managerName"));
    event->setInt("state", won ? 1 : 0);
    // Together with the rob rule's level test, the larger stakes are won only at equal levels. For
    // a player of level 20, a runner of level 20 brings 30, 25 and 8, one of level 15 brings 3, 3
    // and 1, and one of level 25 is lost, so the amounts are zeroed below.
    stakes(*event, runner.intValue("level") >= ownLevel(e));
    if (!won)
        for (const char* gem : kGemNames) event->setInt(gem, 0);  // a lost fight brings nothing
    event->setText("reportUrl", "escort-rob-" + std::to_string(turn));
    return event;
}

Ref<engine::Array> robHistory(Exchange& e, const engine::Array* fromFile) {
    EscortAccount escort(e);
    auto list = engine::Array::create();
    const auto robberies = escort.robberies();
    const auto file = escort.fileAnswer(msg::GetShipDarterList);
    // turn counts from 1 and is used as turn - 1 for the index, so the unsigned counter can stop
    // at 0 without wrapping; with no robberies the loop is skipped.
    for (std::size_t turn = robberies.size(); turn >= 1; --turn) {
        const Robbery& robbery = robberies[turn - 1];
        // The event needs the victim's name and level, so a robbery whose victim is not among the
        // file's runners is left out.
        for (const Dictionary& runner :
             engine::dictionariesOf(file ? file->array("data") : nullptr))
            if (runner.int64Value("managerId") == robbery.victim)
                list->add(robEvent(e, runner, robbery.won, turn));
    }
    for (const auto& item : engine::itemsOf(fromFile)) list->add(item);
    return list;
}

int offeredMascot(const EscortAccount& escort) {
    const auto offer = escort.fileAnswer(msg::RegInit);
    // A kept offer comes first, then the file's checkMascotId; without that file the mascot is 1.
    return static_cast<int>(
        escort.part().offeredMascot.value_or(offer ? offer->intValue("checkMascotId") : 1));
}

}  // namespace practice
