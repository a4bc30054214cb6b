// Rectangles joined into the box round both.
#include <gtest/gtest.h>

#include "engine/scene/Geometry.h"

namespace {

using engine::Rect;

TEST(Rect, UnionHoldsBothAndAnEmptyOneAddsNothing) {
    struct Case {
        Rect a, b, both;
    };
    const Case cases[] = {
        Case{{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}},    // overlapping
        Case{{20, 30, 5, 5}, {-10, 0, 4, 2}, {-10, 0, 35, 35}},  // apart
        Case{{0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}},      // one inside
        Case{{40, 40, 0, 10}, {1, 2, 3, 4}, {1, 2, 3, 4}},       // empty first
        Case{{1, 2, 3, 4}, {-50, -50, 10, 0}, {1, 2, 3, 4}},     // empty second
        Case{{7, 8, 0, 0}, {-5, -5, -2, 3}, {7, 8, 0, 0}},       // both empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.unionWith(c.b), c.both) << c.b.x << "," << c.b.y;
        if (!c.both.empty()) EXPECT_EQ(c.b.unionWith(c.a), c.both) << "either way round";
    }
}

}  // namespace
