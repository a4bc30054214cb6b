#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "ReportGenerator.h"

namespace court_test {
namespace {

TEST_F(CourtTest, AGeneratedMatchShowsOnTheCourt) {
    ASSERT_TRUE(show(practice::generateReport(7)));
    ASSERT_NE(court(), nullptr);
    play(6.3);
    shot("court_early");
    play(20);
    shot("court_later");
}

}  // namespace
}  // namespace court_test
