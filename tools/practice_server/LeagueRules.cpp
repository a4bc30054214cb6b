/*
 * Handles founding, joining, running and leaving a league. The leagues, with their member and
 * applicant rows, form one list that the handlers change in place, while the player's standing
 * keeps the id of his league and the ids he has applied to. The two sides must change together:
 * join() adds the row and sets the id, and leave() takes both back. Handlers find the player's
 * league through myLeague() and refuse by setting the exchange's result.
 */
#include "LeagueRules.h"

#include <algorithm>
#include <vector>

#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "protocol/ids/guild.h"

namespace practice {

namespace {

using namespace league;

constexpr uint16_t kInALeague = 10401, kNoSuchLeague = 10402, kNoLeague = 10403;
constexpr uint16_t kAppliedBefore = 10405, kNotAMember = 10407, kNotAlone = 10409;
constexpr uint16_t kNameTaken = 10410, kJoinFailed = 10424, kBadName = 10425;
// The lowest id a founded league can get, whatever ids the data uses below it.
constexpr int64_t kFirstNewLeague = 101;

// Puts an empty list in place when the league has none under the key, so callers can add or count
// without a check. The list stays the league's own, and changes through the reference are kept.
Array& rows(Dictionary& league, const char* key) {
    if (!league.array(key)) league.set(key, Array::create());
    return *league.array(key);
}

bool applied(Exchange& e, int64_t groupId) {
    const std::vector<int64_t>& ids = standing(e).applied;
    return std::find(ids.begin(), ids.end(), groupId) != ids.end();
}

void setApplied(Exchange& e, int64_t groupId, bool on) {
    std::vector<int64_t>& ids = standing(e).applied;
    // Erasing first keeps an id from being listed twice, and makes cancelling an application that
    // was never made harmless.
    std::erase(ids, groupId);
    if (on) ids.push_back(groupId);
}

// Callers check beforehand that the player is in no league, since this adds a row without looking
// for an older one. Applications to other leagues lapse on joining.
void join(Exchange& e, Dictionary& league, int position) {
    rows(league, "members").add(playerRow(e, position));
    standing(e).mine = league.int64Value("groupId");
    standing(e).applied.clear();
}

void groupList(Exchange& e) {
    auto groups = Array::create();
    for (const Dictionary& league : engine::dictionariesOf(&leagues(e))) {
        // Works on a copy, because taking the members and applicants off the league's own
        // dictionary would empty the league itself.
        Ref<Dictionary> row = league.shallowCopy();
        row->remove("members");
        row->remove("applicants");
        // Leagues told without their members keep the size the data gives them.
        const Array* members = league.array("members");
        if (members && members->count() > 0)
            row->setInt("groupCount", static_cast<int64_t>(members->count()));
        // Here "myGroup" is a yes or no for each row; in myGroupInfo() the same key carries the
        // league's id.
        row->setInt("myGroup", league.int64Value("groupId") == standing(e).mine);
        row->setInt("apply", applied(e, league.int64Value("groupId")));
        groups->add(row);
    }
    e.reply->set("groups", groups);
}

void myGroupInfo(Exchange& e) {
    Dictionary* league = myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    // Copies the fields the league has and leaves out the others, so that no null goes into the
    // reply.
    for (const char* key :
         {"groupName", "groupShort", "groupLevel", "leaderId", "leaderName", "groupDesc", "camp"})
        if (league->has(key)) e.reply->set(key, Ref<engine::Object>(league->object(key)));
    e.reply->setInt("groupCount", rows(*league, "members").count());
    // This is the league's own list and not a copy, so the reply must not be edited on the way
    // out.
    e.reply->set("members", Ref<Array>(&rows(*league, "members")));
    e.reply->setInt("myGroupPos", myPosition(e));
    e.reply->setInt("myGroup", league->int64Value("groupId"));
    e.reply->setInt("meritoriousAll", standing(e).meritAll);
}

void createLeague(Exchange& e) {
    const std::string name = e.request.text("groupName"), shortName = e.request.text("groupShort");
    if (myLeague(e)) return void(e.result = kInALeague);
    if (name.empty() || shortName.empty()) return void(e.result = kBadName);
    // Either name in use is enough for a refusal, and the comparison is exact, so a difference in
    // case makes another name.
    for (const Dictionary& other : engine::dictionariesOf(&leagues(e)))
        if (other.text("groupName") == name || other.text("groupShort") == shortName)
            return void(e.result = kNameTaken);
    auto league = Dictionary::create();
    // After every league there is: one left empty and gone never gives its id to another.
    int64_t id = kFirstNewLeague;
    // With leagues 3 and 140 the new id is 141; with none above 100 it is 101.
    for (const Dictionary& other : engine::dictionariesOf(&leagues(e)))
        id = std::max(id, other.int64Value("groupId") + 1);
    league->setInt("groupId", id);
    league->setInt("groupLevel", 1);
    league->setText("groupName", name);
    league->setText("groupShort", shortName);
    league->setText("groupDesc", e.request.text("groupDesc"));
    league->setInt("leaderId", playerId(e));
    league->set("leaderName", Ref<engine::Object>(playerRow(e, kLeader)->object("managerName")));
    // A new league starts with the applicants of the data file's answer, so its leader has
    // applications to decide on; without any it starts with an empty list.
    const Ref<Dictionary> applicants = fileReply(e, msg::GroupApplyList);
    Array* waiting = applicants->array("groupApplys");
    league->set("applicants", waiting ? Ref<Array>(waiting) : Array::create());
    leagues(e).add(league);
    join(e, *league, kLeader);
    e.reply->setInt("groupId", id);
}

void applyToLeague(Exchange& e) {
    const int64_t id = e.request.int64Value("groupId");
    Dictionary* league = leagueById(e, id);
    if (!league) return void(e.result = kNoSuchLeague);
    if (myLeague(e)) return void(e.result = kInALeague);
    // A cancel passes over both the check for an earlier application and the joining at once, and
    // ends by erasing the id.
    const bool cancel = e.request.intValue("cancle") == 1;
    if (!cancel && applied(e, id)) return void(e.result = kAppliedBefore);
    // This one league takes the player in at once; for any other the application is just noted in
    // his standing.
    if (!cancel && id == kAcceptingLeague) return join(e, *league, kMember);
    setApplied(e, id, !cancel);
}

void applications(Exchange& e) {
    Dictionary* league = myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    e.reply->set("groupApplys", Ref<Array>(&rows(*league, "applicants")));
}

void verifyApplication(Exchange& e) {
    Dictionary* league = myLeague(e);
    // Any position above a plain member may decide, unlike appoint() and kick(), which ask for the
    // leader.
    if (!league || myPosition(e) == kMember) return void(e.result = kNotAMember);
    const int64_t id = e.request.int64Value("managerId");
    Ref<Dictionary> applicant;
    for (Dictionary& row : engine::dictionariesOf(league->array("applicants")))
        if (row.int64Value("managerId") == id) applicant = row.shallowCopy();
    // The application is taken off whether it passes or not; a "pass" other than 1 ends there as a
    // rejection.
    if (!applicant || !removeRow(rows(*league, "applicants"), id))
        return void(e.result = kJoinFailed);
    if (e.request.intValue("pass") == 1) {
        applicant->setInt("position", kMember);
        applicant->setInt("starLev", 1);
        rows(*league, "members").add(applicant);
    }
}

void appoint(Exchange& e) {
    Dictionary* league = myLeague(e);
    Dictionary* member = league ? memberRow(*league, e.request.int64Value("managerId")) : nullptr;
    // A missing league, an unknown member and a caller who is not the leader all get the same
    // refusal.
    if (!member || myPosition(e) != kLeader) return void(e.result = kNotAMember);
    const int position = e.request.intValue("position");
    member->setInt("position", position);
    // Past this line the leadership is handed over: the caller's row drops to kMember, and the
    // league's leaderId and leaderName are taken from the member's row.
    if (position != kLeader) return;
    memberRow(*league, playerId(e))->setInt("position", kMember);
    league->set("leaderId", Ref<engine::Object>(member->object("managerId")));
    league->set("leaderName", Ref<engine::Object>(member->object("managerName")));
}

void kick(Exchange& e) {
    Dictionary* league = myLeague(e);
    // The order of the conditions matters: removeRow() changes the list, so it runs only after the
    // league and the caller's position are checked. A false from it, with no row removed, is
    // refused as well.
    if (!league || myPosition(e) != kLeader ||
        !removeRow(rows(*league, "members"), e.request.int64Value("managerId")))
        e.result = kNotAMember;
}

// Quitting and disbanding differ in their checks and the reply. Disbanding asks for a leader who
// is the only member; quitting is refused to a leader while others remain, so he has to hand over
// first.
void leave(Exchange& e, bool dismiss) {
    Dictionary* league = myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    const bool alone = rows(*league, "members").count() == 1;
    if (dismiss && (myPosition(e) != kLeader || !alone)) return void(e.result = kNotAlone);
    if (!dismiss && myPosition(e) == kLeader && !alone) return void(e.result = kNotAlone);
    removeRow(rows(*league, "members"), playerId(e));
    // The last member's leaving takes the league off the list, by quitting as well as by
    // disbanding. The list may have held the last reference, so the league is not used after this.
    if (rows(*league, "members").empty()) leagues(e).remove(league);
    standing(e).mine = 0;
    if (dismiss) e.reply->setInt("dismissTime", e.now);
}

}  // namespace

// Also brings in the shop and merit rules, so one call registers all the league's pages. Quitting
// and disbanding share leave() through small lambdas.
void addLeagueRules(RuleTable& rules) {
    rules[msg::GroupList] = groupList;
    rules[msg::MyGroupInfo] = myGroupInfo;
    rules[msg::CreateMyGroup] = createLeague;
    rules[msg::GroupApply] = applyToLeague;
    rules[msg::GroupApplyList] = applications;
    rules[msg::GroupVerifyApply] = verifyApplication;
    rules[msg::GroupAppointOne] = appoint;
    rules[msg::GroupKick] = kick;
    rules[msg::GroupQuit] = [](Exchange& e) { leave(e, false); };
    rules[msg::DisbandGroup] = [](Exchange& e) { leave(e, true); };
    addLeagueShopRules(rules);
    addLeagueMeritRules(rules);
}

}  // namespace practice
