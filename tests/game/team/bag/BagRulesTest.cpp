// The bag's rules without a screen: which kind an item id is and what its use page shows,
// the training points of the training cards, the merge tab a card's icon opens, and the
// grade tabs' cards, letters and pictures.
#include <gtest/gtest.h>

#include "game/team/bag/ItemKinds.h"
#include "game/team/bag/StarCardGrades.h"

namespace {

using game::ItemKind;
namespace cards = game::star_cards;

// The second column says whether the item table has a row for the id. Star cards and talent books
// are known by their id even without one, as 60000008 and 60000107 show, while 60000108 without a
// row is unknown and keeps only child 103.
TEST(ItemKinds, AnItemIsToldByItsIdAndTheTable) {
    const struct {
        long long id;
        bool hasRow;
        ItemKind kind;
        const char* type;
        std::vector<int> shown;
    } cases[] = {
        {60000001, true, ItemKind::StarCard, "1", {102, 104}},
        {60000008, false, ItemKind::StarCard, "1", {102, 104}},
        {60001001, true, ItemKind::StarCard, "1", {102, 104}},
        {60000007, true, ItemKind::Ordinary, nullptr, {101, 103}},
        {60000010, true, ItemKind::Loudspeaker, "3", {102}},
        {60000016, true, ItemKind::TalentBook, "2", {102, 105}},
        {60000107, false, ItemKind::TalentBook, "2", {102, 105}},
        {60000108, false, ItemKind::Unknown, nullptr, {103}},
        {30000007, true, ItemKind::Ordinary, nullptr, {101, 103}},
    };
    for (const auto& item : cases) {
        const ItemKind kind = game::itemKindOf(item.id, item.hasRow);
        EXPECT_EQ(kind, item.kind) << item.id;
        const char* type = game::itemTypeOf(kind);
        // Kinds without a type give a null pointer, which must not reach std::string, so both
        // sides turn it into "none" before they are compared.
        EXPECT_EQ(type ? std::string(type) : "none", item.type ? item.type : "none") << item.id;
        EXPECT_EQ(game::childrenShownFor(kind), item.shown) << item.id;
    }
}

TEST(ItemKinds, TrainingCardsGiveTheirPointsAndAStarCardOpensItsGrade) {
    EXPECT_EQ(game::trainPointsPerItem(30000006), 100);
    EXPECT_EQ(game::trainPointsPerItem(30000007), 200);
    EXPECT_EQ(game::trainPointsPerItem(30000008), 500);
    EXPECT_EQ(game::trainPointsPerItem(30000000), 0);
    // The ids ending in 4 and 6 move up by one, because the S card is the fifth grade and the X
    // card the seventh; the other ids here come back unchanged.
    EXPECT_EQ(game::mergeTabStarType(60000004), 60000005);
    EXPECT_EQ(game::mergeTabStarType(60000006), 60000007);
    EXPECT_EQ(game::mergeTabStarType(60000003), 60000003);
    EXPECT_EQ(game::mergeTabStarType(60000008), 60000008);
    EXPECT_EQ(game::mergeTabStarType(60001001), 60001001);
}

// A star type mostly names its tab by its last digit, but 60000008 is the fourth and 60001001
// shares the seventh. Ids beyond the grades, zero and negative numbers give 0, which stands for no
// tab.
TEST(StarCardGrades, EachStarTypeChoosesItsTabAndOthersNone) {
    const struct {
        long long starType;
        int tab;
    } cases[] = {{60000001, 1}, {60000003, 3}, {60000005, 5}, {60000007, 7}, {60000008, 4},
                 {60001001, 7}, {60000009, 0}, {60000000, 0}, {0, 0},        {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(cards::tabOfStarType(c.starType), c.tab) << c.starType;
}

// Grades do not follow the order of the ids: 60000008 is the fourth, between 60000003 and
// 60000004, and 60001001 is the eighth.
TEST(StarCardGrades, GradesHaveTheirCardsLettersAndPictures) {
    const char* ids[] = {"60000001", "60000002", "60000003", "60000008",
                         "60000004", "60000005", "60000006", "60001001"};
    const char* letters[] = {"d", "c", "b", "a", "s", "ss", "x", "xx"};
    for (int grade = 1; grade <= 8; ++grade) {
        EXPECT_EQ(cards::cardIdOf(grade), ids[grade - 1]) << grade;
        EXPECT_EQ(cards::letterOf(grade), letters[grade - 1]) << grade;
    }
    // Past the eighth grade the number itself comes back as the id, and the letter is empty.
    EXPECT_EQ(cards::cardIdOf(9), "9");
    EXPECT_EQ(cards::letterOf(9), "");
    EXPECT_EQ(cards::letterOf(105), "s") << "read by its last digit";
    EXPECT_EQ(cards::letterOf(60000003), "b");
    // A tab is pictured with the letter of the card it makes, so tab 1, which merges D cards,
    // shows c, and tab 7 shows xx. The flag picks the ending, 1 or 2, and the eighth grade has no
    // tab picture.
    EXPECT_EQ(cards::tabImage(1, false), "game_pic/beibao/bb_tab_c1.png");
    EXPECT_EQ(cards::tabImage(7, true), "game_pic/beibao/bb_tab_xx2.png");
    EXPECT_EQ(cards::tabImage(8, true), "");
}

}  // namespace
