#include "BagRules.h"
#include "CampRules.h"
#include "ChatRules.h"
#include "CoachRules.h"
#include "CompeteRules.h"
#include "DraftRules.h"
#include "EconomyRules.h"
#include "EquipmentRules.h"
#include "Exchange.h"
#include "FormationRules.h"
#include "GeniusRules.h"
#include "GrowthRules.h"
#include "LoginRules.h"
#include "PlayersRules.h"
#include "ProfileRules.h"
#include "RebirthRules.h"
#include "ReportRules.h"
#include "RoomRules.h"
#include "ScheduleRules.h"
#include "TrainingRules.h"

namespace practice {

// Never destroyed: a server still running while the process ends goes on reading it.
const RuleTable& allRules() {
    static const RuleTable* rules = [] {
        auto* table = new RuleTable;
        addLoginRules(*table);
        addReportRules(*table);
        addFormationRules(*table);
        addChatRules(*table);
        addCompeteRules(*table);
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
        addCoachRules(*table);
        addRoomRules(*table);
        addScheduleRules(*table);
        return table;
    }();
    return *rules;
}

}  // namespace practice
