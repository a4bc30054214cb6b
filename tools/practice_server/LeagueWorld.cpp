/*
 * Turns the data files' replies into a world that can change: the leagues are built when first
 * asked for and shared through e.state, and an account's standing is filled on its first use.
 * After that both are changed in place, so rules have to reach them through leagues() and
 * standing(), which do the filling. Memberships join the two: the standing holds a league id, and
 * the league holds a member row under the id from playerId.
 */
#include "LeagueWorld.h"

#include <map>

#include "engine/io/JsonReader.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/login.h"

namespace practice::league {

namespace {

// A member id of its own for every account after the first, far from the files' ids.
constexpr int64_t kOtherMemberIds = 1000000;

// The leagues before anyone plays: those of the files' list, the described one with its
// members.
Ref<Array> seeded(Exchange& e) {
    auto all = Array::create();
    const Ref<Dictionary> list = fileReply(e, msg::GroupList);
    const Ref<Dictionary> detail = fileReply(e, msg::MyGroupInfo);
    for (const Dictionary& group : engine::dictionariesOf(list->array("groups"))) {
        Ref<Dictionary> league = group.shallowCopy();
        const bool described = group.int64Value("groupId") == kAcceptingLeague;
        auto members = Array::create();
        for (const Dictionary& member :
             engine::dictionariesOf(described ? detail->array("members") : nullptr))
            members->add(member.shallowCopy());
        // Every league gets both arrays, even if empty, so code that adds a member or an applicant
        // finds a list there.
        league->set("members", members);
        league->set("applicants", Array::create());
        all->add(league);
    }
    return all;
}

}  // namespace

Array& leagues(Exchange& e) {
    SharedWorld& shared = e.state.world();
    if (!shared.leagues) shared.leagues = seeded(e);
    return *shared.leagues;
}

// Outside every league, with the merit figures the files give.
LeaguePart& standing(Exchange& e) {
    // The started flag makes the files' figures count once; read again on a later call, they would
    // undo the merit spent since.
    LeaguePart& mine = settingsOf(e).league;
    if (mine.started) return mine;
    mine.started = true;
    const Ref<Dictionary> merit = fileReply(e, msg::GroupMeritorious);
    mine.merit = merit->int64Value("meritorious");
    mine.meritAll = merit->int64Value("meritoriousAll");
    mine.flags = merit->int64Value("flagNums");
    mine.moneyExchangesLeft = merit->int64Value("exchangeUseMoneyLeftTimes");
    mine.ticketExchanges = merit->int64Value("exchangeUseTicket");
    return mine;
}

// The text is parsed anew on each call, so a caller may change what it gets. Fields that are
// absent or do not parse give an empty dictionary, not null, though a list looked up in it can
// still be missing.
Ref<Dictionary> fileReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    Ref<Dictionary> parsed = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return parsed ? parsed : Dictionary::create();
}

Dictionary* leagueById(Exchange& e, int64_t groupId) {
    for (Dictionary& league : engine::dictionariesOf(&leagues(e)))
        if (league.int64Value("groupId") == groupId) return &league;
    return nullptr;
}

// Null also comes back when the standing names a league that is no longer in the list.
Dictionary* myLeague(Exchange& e) {
    const int64_t mine = standing(e).mine;
    return mine == 0 ? nullptr : leagueById(e, mine);
}

int64_t playerId(const Exchange& e) {
    std::map<std::string, int64_t>& ids = e.state.world().memberIds;
    if (const auto found = ids.find(e.session.token); found != ids.end()) return found->second;
    const int64_t files = fileReply(e, msg::PlayerGameData)->int64Value("managerId");
    const int64_t first = files != 0 ? files : 1;
    // Counted before the new entry goes in, so the first account sees 0 and takes the files' id,
    // or 1 if they give none. The second account then gets 1000001 and the third 1000002.
    const auto others = static_cast<int64_t>(ids.size());
    return ids[e.session.token] = others == 0 ? first : kOtherMemberIds + others;
}

Dictionary* memberRow(Dictionary& league, int64_t managerId) {
    for (Dictionary& member : engine::dictionariesOf(league.array("members")))
        if (member.int64Value("managerId") == managerId) return &member;
    return nullptr;
}

// A player whose league has no row for him also gets 0.
int myPosition(Exchange& e) {
    Dictionary* league = myLeague(e);
    Dictionary* me = league ? memberRow(*league, playerId(e)) : nullptr;
    return me ? me->intValue("position") : 0;
}

Ref<Dictionary> playerRow(const Exchange& e, int position) {
    const Ref<Dictionary> data = fileReply(e, msg::PlayerGameData);
    auto row = Dictionary::create();
    row->setInt("level", data->int64Value("level"));
    row->setInt("position", position);
    row->setInt("comprehensive", 1350);
    row->setInt("meritorious", 0);
    row->setInt("flagNums", 0);
    row->setInt("lastLoginTime", e.now);
    row->setInt("starLev", 1);
    row->setInt("managerId", playerId(e));
    // The name chosen at role creation wins over the one in the files.
    const std::string name = data->text("managerName");
    row->setText("managerName", e.state.roleOf(e.session.token).value_or(name));
    return row;
}

// The first matching row is removed and the loop left at once, so the shift of the later rows does
// not matter.
bool removeRow(Array& rows, int64_t managerId) {
    for (std::size_t i = 0; i < rows.count(); ++i)
        if (const Dictionary* row = rows.dictAt(i);
            row && row->int64Value("managerId") == managerId)
            return rows.removeAt(i), true;
    return false;
}

}  // namespace practice::league
