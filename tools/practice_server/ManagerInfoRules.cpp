/*
 * Answers a role request in one of three ways, chosen by the asked id: the player's own profile,
 * the profile of a manager from a fixed table, or a refusal. The player's profile is put together
 * from the replies for his game data, arena and club, plus his league. A table manager's profile
 * is worked out from his row, so asking twice gives the same figures. Both profiles carry a list
 * of players and a separate one-card list for the manager himself.
 */
#include "ManagerInfoRules.h"

#include "ChatRules.h"
#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/login.h"
#include "protocol/ids/players.h"
#include "protocol/ids/role.h"

namespace practice {

namespace {

constexpr uint16_t kNoSuchRole = 13001;  // "角色ID错误"
constexpr const char* kNoLeague = "未加入";
// The ids feed arithmetic further down: arena rank, card and player ids and the choice of names
// all come from them. A new row needs an id above 8950 to keep its rank positive. An empty league
// means the manager belongs to none.
constexpr PracticeManager kManagers[] = {
    {9001, "赤岩猛犸", "赤岩猛犸队", "烈焰", 58}, {9002, "银湾海燕", "银湾海燕队", "蔚蓝", 61},
    {9003, "墨谷山猫", "墨谷山猫队", "烈焰", 55}, {9004, "金沙旋风", "金沙旋风队", "沙海", 63},
    {9005, "翠岭角鹿", "翠岭角鹿队", "", 47},
};
// The other clubs' players: five of these names each, from the manager's own offset.
constexpr std::string_view kOtherPlayers[] = {"高天佑", "白景行", "罗子墨", "江予安", "唐一帆",
                                              "陆星河", "顾北辰", "沈听澜", "秦朗",   "宋知远"};
// Two offsets of five use up the ten names exactly; with a larger number the odd ids would read
// past the end of the names.
constexpr int kPlayersEach = 5;

using league::fileReply;

// The manager's own card: his name on it.
Ref<Array> managerCard(int managerId, std::string_view name, int level) {
    auto card = Dictionary::create();
    card->setInt("managerId", managerId);
    card->setInt("playerId", managerId * 100);
    card->setText("icon", "1");
    card->setInt("level", level);
    card->setInt("appraise", 6);
    card->setInt("suit1", 1);
    card->setInt("comprehensive", 80 + level / 10);
    card->setText("npcLastName", std::string(name));
    auto cards = Array::create();
    cards->add(card);
    return cards;
}

// The league the league window shows the player in, none at the start.
void showOwnLeague(Exchange& e) {
    const Dictionary* league = league::myLeague(e);
    e.reply->setText("groupShort", league ? league->text("groupShort") : "");
    e.reply->setText("groupName", league ? league->text("groupName") : kNoLeague);
}

void ownRole(Exchange& e) {
    const Ref<Dictionary> data = fileReply(e, msg::PlayerGameData);
    // Keys that the game data lacks are skipped, so no null is put into the reply for them.
    for (const char* key :
         {"userId", "managerId", "level", "enslavedState", "teamName", "teamDesc", "camp"})
        if (engine::Object* value = data->object(key))
            e.reply->set(key, Ref<engine::Object>(value));
    const std::string name = playerManagerName(e);
    e.reply->setText("managerName", name);
    showOwnLeague(e);
    // The arena's standing as the arena window shows it.
    const Ref<Dictionary> arena = fileReply(e, msg::ArenaLogin);
    const Array* standing = arena->array("my");
    // With no standing row, neither arena figure is written here.
    if (const Dictionary* mine = standing ? standing->dictAt(0) : nullptr) {
        e.reply->setInt("arenaLevel", mine->int64Value("arenaLevel"));
        e.reply->setInt("arenaRank", mine->int64Value("rank"));
    }
    const Ref<Dictionary> club = fileReply(e, msg::PlayerList);
    // A missing player list becomes an empty array, so the key is set either way.
    e.reply->set("players",
                 club->array("players") ? Ref<Array>(club->array("players")) : Array::create());
    e.reply->set("managerPlayer", managerCard(kPracticeManagerId, name, data->intValue("level")));
}

void otherRole(Exchange& e, const PracticeManager& manager) {
    e.reply->setInt("userId", 10000 + manager.id);
    e.reply->setInt("managerId", manager.id);
    e.reply->setInt("level", manager.level);
    e.reply->setText("managerName", std::string(manager.name));
    e.reply->setText("teamName", std::string(manager.team));
    e.reply->setText("groupShort", std::string(manager.league));
    // Without the check, manager 9005, who has no league, would show the bare suffix as a league
    // name.
    e.reply->setText("groupName",
                     manager.league.empty() ? kNoLeague : std::string(manager.league) + "联盟");
    e.reply->setText("teamDesc", std::string(manager.name) + "的球队，欢迎切磋。");
    e.reply->setInt("comprehensive", 900 + manager.level * 5);
    e.reply->setInt("arenaRank", manager.id - 8950);
    e.reply->setInt("arenaLevel", 2);
    auto players = Array::create();
    // Odd ids start at index 5 and even ids at 0, so 9001 takes names 5 to 9 and 9002 takes 0 to
    // 4. Managers of the same parity share names; their player ids still differ.
    const int first = manager.id % 2 * kPlayersEach;
    for (int i = 0; i < kPlayersEach; ++i) {
        auto player = Dictionary::create();
        player->setInt("managerId", manager.id);
        // Each manager has ten ids to himself: 9001 uses 90010 to 90014, and 9002 starts at 90020.
        player->setInt("playerId", manager.id * 10 + i);
        player->setText("icon", std::to_string(1 + (manager.id + i) % 14));
        player->setText("npcLastName", std::string(kOtherPlayers[first + i]));
        // Each player is three levels below the one before: a manager of level 58 gives 58, 55,
        // 52, 49 and 46.
        player->setInt("level", manager.level - i * 3);
        player->setInt("appraise", 6 - i % 3);
        player->setInt("suit1", 1 + i);
        player->setInt("comprehensive", 88 - i * 2);
        players->add(player);
    }
    e.reply->set("players", players);
    e.reply->set("managerPlayer", managerCard(manager.id, manager.name, manager.level));
}

void roleInfo(Exchange& e) {
    const int id = e.request.intValue("roleId");
    if (id == 0 || id == kPracticeManagerId) return ownRole(e);
    if (const PracticeManager* manager = practiceManager(id)) return otherRole(e, *manager);
    e.result = kNoSuchRole;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not the
// caller's to free. Null means no such manager.
const PracticeManager* practiceManager(int id) {
    for (const PracticeManager& manager : kManagers)
        if (manager.id == id) return &manager;
    return nullptr;
}

const PracticeManager* practiceManagerNamed(std::string_view name) {
    for (const PracticeManager& manager : kManagers)
        if (manager.name == name) return &manager;
    return nullptr;
}

// A session whose token has no role yet gets the default name, so callers need no check for an
// empty optional.
std::string playerManagerName(const Exchange& e) {
    return e.state.roleOf(e.session.token).value_or("练习经理");
}

void addManagerInfoRules(RuleTable& rules) {
    rules[msg::RoleInfo] = roleInfo;
}

}  // namespace practice
