/*
 * Builds the one table that maps a message id to the rule answering it, with each feature adding
 * its own entries, and reads the data's fields for rules that need them. RequestHandler looks up
 * the table for requests that have no answer set; an id without an entry is answered from the data
 * alone.
 */
#include "ActivityRules.h"
#include "BagRules.h"
#include "CaddyRules.h"
#include "CampRules.h"
#include "ChatRules.h"
#include "ChipRules.h"
#include "CoachRules.h"
#include "CompeteRules.h"
#include "DraftRules.h"
#include "EconomyRules.h"
#include "EliteInstanceRules.h"
#include "EliteRules.h"
#include "EquipmentRules.h"
#include "EscortRules.h"
#include "Exchange.h"
#include "FormationRules.h"
#include "FriendRules.h"
#include "GeniusRules.h"
#include "GrowthRules.h"
#include "KingRules.h"
#include "LeagueRules.h"
#include "LoginRules.h"
#include "MailRules.h"
#include "ManagerInfoRules.h"
#include "MarketRules.h"
#include "MascotRules.h"
#include "PlanRules.h"
#include "PlayersRules.h"
#include "ProfileRules.h"
#include "RankingRules.h"
#include "RebirthRules.h"
#include "ReportRules.h"
#include "RoleDataRules.h"
#include "RoomRules.h"
#include "SponsorRules.h"
#include "StaminaRules.h"
#include "StrengthenRules.h"
#include "TrainingRules.h"
#include "WarRules.h"
#include "WelfareRules.h"
#include "engine/io/JsonReader.h"

namespace practice {

// Gives the data's fields for any message id, not just that of the request. Missing data, missing
// fields and text that does not parse all come back as an empty dictionary, so callers need no
// null check. The text is parsed on each call, so a caller may change the result without affecting
// the next one.
engine::Ref<engine::Dictionary> dataReply(const Exchange& e, uint16_t id) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    engine::Ref<engine::Dictionary> parsed =
        fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    return parsed ? parsed : engine::Dictionary::create();
}

// Never destroyed: a server still running while the process ends goes on reading it.
const RuleTable& allRules() {
    // The lambda runs once, on the first call, and C++ guards the initialisation of a local static
    // against threads arriving together. Later calls get the finished table, const from then on.
    static const RuleTable* rules = [] {
        auto* table = new RuleTable;
        // Where two features assign the same id, the later call replaces the earlier rule, so
        // reordering these lines can change which one answers.
        addLoginRules(*table);
        addReportRules(*table);
        addFormationRules(*table);
        addChatRules(*table);
        addCompeteRules(*table);
        addArenaRules(*table);
        addEliteInstanceRules(*table);
        addEconomyRules(*table);
        addPlayersRules(*table);
        addGrowthRules(*table);
        addRebirthRules(*table);
        addTrainingRules(*table);
        addCampRules(*table);
        addGeniusRules(*table);
        addDraftRules(*table);
        addProfileRules(*table);
        addBagRules(*table);
        addEquipmentRules(*table);
        addStrengthenRules(*table);
        addChipRules(*table);
        addCoachRules(*table);
        addKingRules(*table);
        addCaddyRules(*table);
        addEliteRules(*table);
        addLeagueRules(*table);
        // Also brings in the auto battle and the fights inside a room, which need no call here.
        addRoomRules(*table);
        addActivityRules(*table);
        addWelfareRules(*table);
        addManagerInfoRules(*table);
        addMailRules(*table);
        addFriendRules(*table);
        addWarRules(*table);
        addEscortRules(*table);
        addMascotRules(*table);
        addMarketRules(*table);
        addSponsorRules(*table);
        addStaminaRules(*table);
        addPlanRules(*table);
        addRankingRules(*table);
        addRoleDataRules(*table);
        return table;
    }();
    return *rules;
}

}  // namespace practice
