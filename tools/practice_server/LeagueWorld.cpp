#include "LeagueWorld.h"

#include "engine/io/JsonReader.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/login.h"

namespace practice::league {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// The player's place before he plays: outside every league, with the merit figures the
// files give.
void seed(Exchange& e, Dictionary& kept) {
    auto leagues = Array::create();
    const Ref<Dictionary> list = fileReply(e, msg::GroupList);
    const Ref<Dictionary> detail = fileReply(e, msg::MyGroupInfo);
    for (const Dictionary& group : engine::dictionariesOf(list->array("groups"))) {
        Ref<Dictionary> league = group.shallowCopy();
        const bool described = group.int64Value("groupId") == kAcceptingLeague;
        Array* members = described ? detail->array("members") : nullptr;
        league->set("members", members ? Ref<Array>(members) : Array::create());
        league->set("applicants", Array::create());
        leagues->add(league);
    }
    kept.set("leagues", leagues);
    kept.setInt("mine", 0);
    kept.set("applied", Array::create());
    const Ref<Dictionary> merit = fileReply(e, msg::GroupMeritorious);
    for (const char* key : {"meritorious", "meritoriousAll", "flagNums",
                            "exchangeUseMoneyLeftTimes", "exchangeUseTicket"})
        kept.setInt(key, merit->int64Value(key));
    kept.setInt("seeded", 1);
}

}  // namespace

Dictionary& world(Exchange& e) {
    Dictionary& kept = e.state.kept("league");
    if (kept.intValue("seeded") == 0) seed(e, kept);
    return kept;
}

Ref<Dictionary> fileReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    Ref<Dictionary> parsed = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return parsed ? parsed : Dictionary::create();
}

Dictionary* leagueById(Exchange& e, int64_t groupId) {
    for (Dictionary& league : engine::dictionariesOf(world(e).array("leagues")))
        if (league.int64Value("groupId") == groupId) return &league;
    return nullptr;
}

Dictionary* myLeague(Exchange& e) {
    const int64_t mine = world(e).int64Value("mine");
    return mine == 0 ? nullptr : leagueById(e, mine);
}

int64_t playerId(const Exchange& e) {
    const int64_t id = fileReply(e, msg::PlayerGameData)->int64Value("managerId");
    return id != 0 ? id : 1;
}

Dictionary* memberRow(Dictionary& league, int64_t managerId) {
    for (Dictionary& member : engine::dictionariesOf(league.array("members")))
        if (member.int64Value("managerId") == managerId) return &member;
    return nullptr;
}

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
    const std::string name = data->text("managerName");
    row->setText("managerName", e.state.roleOf(e.session.token).value_or(name));
    return row;
}

bool removeRow(Array& rows, int64_t managerId) {
    for (std::size_t i = 0; i < rows.count(); ++i)
        if (const Dictionary* row = rows.dictAt(i);
            row && row->int64Value("managerId") == managerId)
            return rows.removeAt(i), true;
    return false;
}

}  // namespace practice::league
