// The random manager name of role creation, from the "rand_names" table.
#include <gtest/gtest.h>

#include "engine/core/String.h"
#include "game/data/JsonData.h"
#include "game/login/CareerSelectPanel.h"

namespace {

// The text becomes the shared table that randomManagerName() is tested against, so it has to be
// loaded before each draw.
void namesTable(const char* json) {
    game::JsonData::curDataJson()->load(engine::String::create(json).get(), "rand_names");
}

TEST(RandomName, AGivenNameFollowedByAFamilyName) {
    namesTable(R"({"name": ["林"], "surname": ["远"]})");
    EXPECT_EQ(game::randomManagerName(), "林远");
    namesTable(R"({"name": ["林", "周"], "surname": ["远", "岩", "川"]})");
    // Picks vary between draws, so these check just that a "name" entry comes first; the one-entry
    // lists above pin the exact text.
    for (int i = 0; i < 20; ++i) {
        const auto name = game::randomManagerName();
        EXPECT_TRUE(name.starts_with("林") || name.starts_with("周")) << name;
    }
}

TEST(RandomName, AnEmptyOrMissingListGivesNoName) {
    // Lists that are empty, absent or plain strings all end in an empty name.
    for (const char* table : {R"({"name": [], "surname": ["远"]})", R"({"name": ["林"]})",
                              R"({"name": "林", "surname": "远"})", R"({})"}) {
        namesTable(table);
        EXPECT_EQ(game::randomManagerName(), "") << table;
    }
}

}  // namespace
