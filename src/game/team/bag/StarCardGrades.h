// The grades of star cards as the merge page shows them: seven grade tabs, each with the
// card it merges, that card's letter and the next grade's, and the tab's two pictures. Three
// cards of one grade make one card of the next.
#pragma once

#include <string>

namespace game::star_cards {

inline constexpr int kFirstTab = 1, kLastTab = 7;
// The item ids of star cards are this base plus a small number; the merge page's
// "starType" holds the tab in this form, or a card's own id.
inline constexpr int kStarTypeBase = 60000000;
// The cards outside the plain numbering: grade "a" (tab 4) and the top grade "xx".
inline constexpr int kGradeACard = 60000008, kTopCard = 60001001;
inline constexpr int kCardsPerMerge = 3;

// The card item id a tab merges; any other number gives its own decimal text.
std::string cardIdOf(int grade);
// The card's letter ("d" to "xx"); empty for a number without one. Above 100 a number is
// read by its last digit.
std::string letterOf(int grade);
// The tab a "starType" chooses: 0 when it names no tab.
int tabOfStarType(long long starType);
// The tab's pictures, unselected and selected.
std::string tabImage(int tab, bool selected);

}  // namespace game::star_cards
