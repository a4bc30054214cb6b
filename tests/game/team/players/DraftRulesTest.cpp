// The draft's rules on small tables: the pool as the draft shows it, the questions before a
// refresh and a signing, the database's tabs by level area and the scout offers.
#include "game/team/players/DraftRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "support/TextDictionary.h"

namespace {

using engine::Dictionary;
using engine::Ref;
using support::textDictionary;

// The level also serves as the level area, so one argument drives both the excitation cap and the
// database tab. The price of 1229999 is just short of 123 ten-thousands, which shows whether it is
// cut or rounded.
Ref<Dictionary> npc(const char* id, const char* appraise, const char* level, const char* first = "",
                    const char* last = "某人") {
    return textDictionary({{"npcId", id},
                           {"appraise", appraise},
                           {"level", level},
                           {"levelArea", level},
                           {"npcFirstName", first},
                           {"npcLastName", last},
                           {"npcPrice", "1229999"}});
}

// Keys each template by its own npcId, as the rules look them up.
Ref<Dictionary> table(std::initializer_list<Ref<Dictionary>> templates) {
    auto all = Dictionary::create();
    for (const Ref<Dictionary>& t : templates) all->set(t->text("npcId"), t);
    return all;
}

// The reply's players are bare ids as texts, not dictionaries; everything else shown has to come
// from the templates.
Ref<Dictionary> poolReply(std::initializer_list<const char*> ids) {
    auto reply = Dictionary::create();
    auto list = engine::Array::create();
    for (const char* id : ids) list->addText(id);
    reply->set("players", list);
    return reply;
}

// Gives one value for each entry, with an empty text where the key is absent, so positions in two
// columns refer to the same player.
std::vector<std::string> column(const Dictionary& root, const char* list, const char* key) {
    std::vector<std::string> values;
    for (const Dictionary& entry : engine::dictionariesOf(root.array(list)))
        values.push_back(entry.text(key));
    return values;
}

TEST(DraftRules, ThePoolShowsEachIdAsItsTemplateHighestGradeFirst) {
    auto templates = table({npc("1", "3", "1"), npc("2", "7", "13", "安德烈", "霍克"),
                            npc("3", "5", "65", "卢卡", "")});
    // Three skills of two, three and one parts: in the pool only the first, with exactly two, is
    // taken.
    templates->dict("1")->setText("skill", "1:301,2:302:1,3");
    templates->dict("1")->setText("missionItem", "5001:2,5002:1");
    const Ref<Dictionary> reply = poolReply({"1", "99", "2", "3"});
    const Ref<Dictionary> pool = game::draftPool(*reply, templates);

    EXPECT_EQ(pool->text("empty"), "0");
    EXPECT_EQ(column(*pool, "players", "npcId"), (std::vector<std::string>{"2", "3", "1", ""}))
        << "by grade; the unknown id an empty entry, which sorts as grade 0";
    // The dot joins the names only when both are there: 卢卡 has no last name and 某人 no first name,
    // so each stands alone.
    EXPECT_EQ(column(*pool, "players", "name"),
              (std::vector<std::string>{"安德烈•霍克", "卢卡", "某人", ""}));
    // Levels 13, 65 and 1 in the sorted order, capped at 45, 100 and 35.
    EXPECT_EQ(column(*pool, "players", "maxExciting"),
              (std::vector<std::string>{"45", "100", "35", ""}));
    EXPECT_EQ(column(*pool, "players", "appraise2"), (std::vector<std::string>{"7", "5", "3", ""}));
    // 1229999 / 10000 is cut to 122, not rounded up to 123.
    EXPECT_EQ(column(*pool, "players", "npcPriceW"),
              (std::vector<std::string>{"122", "122", "122", ""}));
    const Dictionary& third = *pool->array("players")->dictAt(2);
    // Items are numbered from 0, skills from 1. Only the part before the colon is kept: 5001:2
    // becomes 5001.
    EXPECT_EQ(third.text("item0"), "5001");
    EXPECT_EQ(third.text("item1"), "5002");
    ASSERT_TRUE(third.dict("skill1")) << "an item of exactly two parts";
    EXPECT_EQ(third.dict("skill1")->text("icon"), "301");
    EXPECT_FALSE(third.dict("skill1")->has("enabled"));
    EXPECT_FALSE(third.has("skill2")) << "three parts";
    EXPECT_FALSE(third.has("skill3")) << "one part";
    EXPECT_EQ(reply->array("players")->textAt(0), "1") << "the reply itself keeps its ids";
    EXPECT_FALSE(templates->dict("1")->has("name")) << "the table stays as it was";

    // A reply with an empty list and one with no list at all must both count as an empty pool.
    for (const Ref<Dictionary>& empty : {poolReply({}), Dictionary::create()})
        EXPECT_EQ(game::draftPool(*empty, templates)->text("empty"), "1");
}

TEST(DraftRules, TheExcitationCapGrowsByFivesEveryFiveLevelsUpToAHundred) {
    // The cap is 35 plus 5 for each full five levels, at most 100. Level 13 has two full steps,
    // giving 45; 64 has twelve, giving 95; 90 would give 125 and is held at 100.
    for (auto [level, cap] :
         {std::pair{0, 35}, {1, 35}, {10, 45}, {13, 45}, {64, 95}, {65, 100}, {90, 100}})
        EXPECT_EQ(game::maxExcitingFor(level), cap) << level;
}

TEST(DraftRules, OnlyAPoolWithAnSSOrXPlayerMakesARefreshAsk) {
    // Grades 5, 6 and 1: the question starts at 6, so the pair on either side of that edge is
    // tested.
    auto templates = table({npc("1", "5", "1"), npc("2", "6", "1"), npc("3", "1", "1")});
    EXPECT_FALSE(game::poolHoldsTopGrade(game::draftPool(*poolReply({"1", "3"}), templates)));
    EXPECT_TRUE(game::poolHoldsTopGrade(game::draftPool(*poolReply({"1", "2", "3"}), templates)));
    // With no pool there is nothing to lose, so the answer is no.
    EXPECT_FALSE(game::poolHoldsTopGrade(nullptr));
}

TEST(DraftRules, SigningAsksThePriceInTensOfThousandsOrOffersTheStarCard) {
    const Ref<Dictionary> player = game::draftEntry(*npc("16", "6", "50"));
    // The second argument lists the NPC ids already owned. 16 is not among these, but is in the
    // next call, which changes the question while the price stays 122.
    EXPECT_EQ(game::signQuestion(*player, {1, 2}), "是否花费122w签约该球员?");
    EXPECT_EQ(game::signQuestion(*player, {1, 16}), "您已经拥有该球员，是否花费122w转为球星卡?");
}

TEST(DraftRules, EachLevelAreaHasItsTab) {
    // Both ends of a range belong to it: 30 is still tab 0 and 31 is tab 1. Areas from 71 go to
    // tab 4, but from 200 on they return to tab 3, so the order of the checks matters.
    for (auto [area, tab] : {std::pair{1, 0},
                             {30, 0},
                             {31, 1},
                             {40, 1},
                             {41, 2},
                             {50, 2},
                             {51, 3},
                             {70, 3},
                             {71, 4},
                             {199, 4},
                             {200, 3},
                             {250, 3}})
        EXPECT_EQ(game::databaseTab(area), tab) << area;
}

// The database's players are copies: the table, which the roster's preview merges from,
// gets no name and no skills.
TEST(DraftRules, TheDatabaseSortsCopiesOfTheTemplatesIntoTabs) {
    // Areas 45 and 42 share tab 2, 72 goes to tab 4 and 250 to tab 3. In tab 2 player 3 has the
    // higher grade, so he must come before player 1.
    auto templates = table({npc("1", "3", "45"), npc("2", "7", "72", "安德烈", "霍克"),
                            npc("3", "5", "42"), npc("4", "2", "250")});
    // Parts of three, two and one again, but here three parts are accepted, unlike in the draft's
    // pool.
    templates->dict("3")->setText("skill", "1:301:0,2:302,3");
    const Ref<Dictionary> tabs = game::databaseTabs(templates);

    ASSERT_EQ(tabs->count(), 5u);
    EXPECT_EQ(column(*tabs->dict(2), "players", "npcId"), (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(column(*tabs->dict(3), "players", "npcId"), (std::vector<std::string>{"4"}));
    EXPECT_EQ(column(*tabs->dict(4), "players", "name"), (std::vector<std::string>{"安德烈•霍克"}));
    // A tab without players still has its list, empty rather than absent.
    EXPECT_TRUE(tabs->dict(0)->array("players")->empty());
    const Dictionary& withSkills = *tabs->dict(2)->array("players")->dictAt(0);
    for (const char* skill : {"skill1", "skill2"}) {
        ASSERT_TRUE(withSkills.dict(skill)) << skill << ": two parts or more";
        EXPECT_EQ(withSkills.dict(skill)->text("enabled"), "1") << skill;
    }
    EXPECT_FALSE(withSkills.has("skill3"));
    for (const char* id : {"1", "2", "3", "4"})
        EXPECT_FALSE(templates->dict(id)->has("name") || templates->dict(id)->has("skill1")) << id;
    // Without a table there are still five tabs, so a caller can index them as usual.
    EXPECT_EQ(game::databaseTabs(nullptr)->count(), 5u);
}

TEST(DraftRules, ScoutOffersAreLockedBelowTheirLevelAndMarkedWhenOwned) {
    auto templates = table({npc("1", "8", "80"), npc("2", "7", "60"), npc("3", "8", "70")});
    templates->dict("1")->setText("scoutLevel", "80");
    templates->dict("1")->setText("skill", "1:305");
    auto data = textDictionary({{"scoutPoint", "150"}});
    auto offers = engine::Array::create();
    // Against the level of 65 passed below, offer 1 needs 80 and is locked, offer 2 needs 60 and
    // is open, and offer 3 needs 70 but has status 1, so it is not locked. Offer 9 has no
    // template.
    for (auto [id, level, status] :
         {std::tuple{"1", "80", "0"}, {"2", "60", "0"}, {"3", "70", "1"}, {"9", "10", "0"}})
        offers->add(textDictionary({{"npcId", id},
                                    {"scoutPoint", "100"},
                                    {"scoutLevel", level},
                                    {"scoutStatus", status}}));
    data->set("scoutPlayerNpcInfo", offers);

    // The last two arguments are the owned ids and the level compared with each offer's
    // scoutLevel. The result runs by rising scoutLevel, 10, 60, 70, 80, and not in the reply's
    // order.
    const Ref<Dictionary> shown = game::scoutOffers(*data, templates, {2}, 65);
    EXPECT_EQ(column(*shown, "scoutPlayerNpcInfo", "npcId"),
              (std::vector<std::string>{"9", "2", "3", "1"}));
    EXPECT_EQ(column(*shown, "scoutPlayerNpcInfo", "locked"),
              (std::vector<std::string>{"0", "0", "0", "1"}))
        << "a status other than 0 is never locked";
    EXPECT_EQ(column(*shown, "scoutPlayerNpcInfo", "has"),
              (std::vector<std::string>{"0", "1", "0", "0"}));
    // Grade and name are taken from the template; offer 9 has none, so both stay empty, yet it
    // keeps its place in the list.
    EXPECT_EQ(column(*shown, "scoutPlayerNpcInfo", "appraise"),
              (std::vector<std::string>{"", "7", "8", "8"}));
    EXPECT_EQ(column(*shown, "scoutPlayerNpcInfo", "name"),
              (std::vector<std::string>{"", "某人", "某人", "某人"}));
    // Row 3 is offer 1 after sorting. Its skill stands only in the template, so this shows that
    // the template's skills are read for offers too.
    EXPECT_EQ(shown->array("scoutPlayerNpcInfo")->dictAt(3)->dict("skill1")->text("icon"), "305");
    EXPECT_EQ(shown->text("scoutPoint"), "150");
    // The first offer of the reply is the one locked in the result, so a missing flag here shows
    // that the result holds copies.
    EXPECT_FALSE(offers->dictAt(0)->has("locked")) << "the reply's offers stay as they came";
    EXPECT_FALSE(templates->dict("1")->has("locked"));
}

}  // namespace
