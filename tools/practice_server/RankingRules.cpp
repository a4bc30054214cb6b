#include "RankingRules.h"

#include <algorithm>
#include <string>

#include "ChatRules.h"
#include "ManagerInfoRules.h"
#include "engine/core/Array.h"
#include "protocol/ids/rankings.h"

namespace practice {

namespace {

constexpr int kRowsPerPage = 8;

struct RankingList {
    const char* list;
    const char* manager;  // the field of the row's manager id
    const char* name;     // the field of his name
};

// The player's rows carry his own name; the rows of the page asked for stay, in a list of
// their own.
void answerPage(Exchange& e, const RankingList& ranking) {
    const std::string player = playerManagerName(e);
    const int first = std::max(0, e.request.intValue("pageNum")) * kRowsPerPage;
    auto page = Array::create();
    int index = 0;
    for (const Dictionary& row : engine::dictionariesOf(e.reply->array(ranking.list))) {
        if (index++ < first || page->count() >= kRowsPerPage) continue;
        Ref<Dictionary> shown = row.shallowCopy();
        if (shown->intValue(ranking.manager) == kPracticeManagerId)
            shown->setText(ranking.name, player);
        page->add(shown);
    }
    e.reply->setInt("totalcount", index);
    e.reply->set(ranking.list, page);
}

void managerRanking(Exchange& e) {
    answerPage(e, {"managerList", "id", "managerName"});
}
void teamRanking(Exchange& e) {
    answerPage(e, {"teamList", "id", "managerName"});
}
void playerRanking(Exchange& e) {
    answerPage(e, {"playerList", "managerId", "managerName"});
}
void groupRanking(Exchange& e) {
    answerPage(e, {"groupList", "leaderId", "leaderName"});
}

}  // namespace

void addRankingRules(RuleTable& rules) {
    rules[msg::ManagerRank] = managerRanking;
    rules[msg::TeamRank] = teamRanking;
    rules[msg::PlayerRank] = playerRanking;
    rules[msg::GroupRank] = groupRanking;
}

}  // namespace practice
