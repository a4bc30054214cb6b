/*
 * Translates between grade tabs, card ids, letters and pictures through one table, with gradeOf as
 * the shared range check.
 */
#include "game/team/bag/StarCardGrades.h"

#include <array>

namespace game::star_cards {

namespace {

struct Grade {
    int card;
    const char* letter;
    const char* picture;  // the tab's pictures are named after the next grade's letter
};

// Row order is tab order, not id order: tab 4 holds 60000008 and tab 5 holds 60000004.
constexpr std::array<Grade, kLastTab> kGrades{{
    {60000001, "d", "c"},
    {60000002, "c", "b"},
    {60000003, "b", "a"},
    {kGradeACard, "a", "s"},
    {60000004, "s", "ss"},
    {60000005, "ss", "x"},
    {60000006, "x", "xx"},
}};
// Grade 8 has no tab or row, so cardIdOf and letterOf handle it separately.
constexpr int kTopGrade = kLastTab + 1;

const Grade* gradeOf(int tab) {
    return tab >= kFirstTab && tab <= kLastTab ? &kGrades[static_cast<std::size_t>(tab - 1)]
                                               : nullptr;
}

}  // namespace

std::string cardIdOf(int grade) {
    if (const Grade* known = gradeOf(grade)) return std::to_string(known->card);
    if (grade == kTopGrade) return std::to_string(kTopCard);
    return std::to_string(grade);
}

std::string letterOf(int grade) {
    if (grade > 100) grade %= 10;
    if (const Grade* known = gradeOf(grade)) return known->letter;
    return grade == kTopGrade ? "xx" : "";
}

// Card "a" and the top card fall outside the numbering; a number past the tabs names none.
int tabOfStarType(long long starType) {
    // Both special ids must be matched before the subtraction, which would give 8 and 1001 and so
    // no tab.
    if (starType == kGradeACard) return 4;
    if (starType == kTopCard) return kLastTab;
    const long long tab = starType - kStarTypeBase;
    // The range is checked before narrowing to int.
    return tab >= kFirstTab && tab <= kLastTab ? static_cast<int>(tab) : 0;
}

std::string tabImage(int tab, bool selected) {
    const Grade* grade = gradeOf(tab);
    if (!grade) return "";
    // Tab 1 selected gives "game_pic/beibao/bb_tab_c2.png", with the next grade's letter.
    return std::string("game_pic/beibao/bb_tab_") + grade->picture + (selected ? "2" : "1") +
           ".png";
}

}  // namespace game::star_cards
