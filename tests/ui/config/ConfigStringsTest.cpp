/*
 * Checks the two config string parsers by dumping each result to text and comparing it with a
 * literal, so one table row covers keys, values and nesting at once. Both tests go through the
 * local dump, which turns a null result into the word null.
 */
#include "ui/config/ConfigStrings.h"

#include <gtest/gtest.h>

#include "ui/config/ValueDump.h"

namespace {

std::string dump(const engine::Dictionary* dict) {
    return dict ? ui::describeObject(dict) : "null";
}

TEST(DictFromConfigString, KeepsOnlyPiecesWithOneColon) {
    struct Case {
        const char* text;
        const char* dump;
    } cases[] = {
        {"a:b,c,d:e:f", "{\n    a: b\n}"},
        {"id:teamId,id:playerId", "{\n    id: playerId\n}"},  // a later key replaces
        {" x : y ", "{\n     x :  y \n}"},                    // nothing is trimmed
        {"", "{}"},
        {":", "{\n    : \n}"},
    };
    for (const auto& c : cases) EXPECT_EQ(dump(ui::dictFromConfigString(c.text)), c.dump) << c.text;
}

// One piece with an equals sign is enough for a map: "junk;empty=" gives a map with one empty
// table, while "junk" alone gives null.
TEST(ReplaceMapFromConfigString, MapsKeyNamesToValueTables) {
    struct Case {
        const char* text;
        const char* dump;
    } cases[] = {
        {"state=0:off,1:on;grade=1:A",
         "{\n    state: {\n        0: off\n        1: on\n    }\n    grade: {\n        1: A\n    "
         "}\n}"},
        {"junk;empty=", "{\n    empty: {}\n}"},
        {"k=1:a=ignored", "{\n    k: {\n        1: a\n    }\n}"},
        {"junk", "null"},
        {"", "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dump(ui::replaceMapFromConfigString(c.text)), c.dump) << c.text;
}

}  // namespace
