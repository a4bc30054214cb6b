// The draft's screens as the player sees them at the design size and on a wide screen,
// written under the build folder for a look: the pool, the player database's first and last
// tabs and the scout exchange.
#include <gtest/gtest.h>

#include "DraftFixture.h"

namespace roster_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class DraftLook : public DraftTest, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override { startAt(GetParam().width, GetParam().height); }
    void shotOf(const char* page) { shot(std::string(page) + "_" + GetParam().name); }
};

TEST_P(DraftLook, EveryScreenWithItsPlayers) {
    ASSERT_TRUE(openDraft());
    ASSERT_TRUE(until([&] { return findText("150") != nullptr; }));
    frames(10);
    shotOf("show_main");

    tap(control(draft(), "database"));
    ASSERT_TRUE(until([&] { return database() && database()->getPage(); }));
    frames(10);
    shotOf("show_datebase_1-30");
    ASSERT_TRUE(database()->selectTab(4));
    frames(10);
    shotOf("show_datebase_70+");
    database()->close(false);
    frames(5);

    tap(control(draft(), "exchange"));
    ASSERT_TRUE(until(
        [&] { return exchange() && shownIds(exchange(), "scoutPlayerNpcInfo").size() == 7; }));
    ASSERT_TRUE(choose(exchange(), "scoutPlayerNpcInfo", "43"));
    frames(10);
    shotOf("show_exchange");
    ASSERT_TRUE(choose(exchange(), "scoutPlayerNpcInfo", "19"));
    frames(10);
    shotOf("show_exchange_locked");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DraftLook,
                         testing::Values(Screen{960, 640, "960x640"},
                                         Screen{1600, 720, "1600x720"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roster_test
