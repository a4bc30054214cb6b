// Takes any text through the whole replay, as a server might send it: reading, the records,
// then every step to the end, either watched (no wait between attacks) or joined so late
// that it all runs at once. Answers whether it ended in time: a refused text has nothing
// to play and counts as ended.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace match_test {

bool playThrough(std::string_view text, bool watched);

// One random damage: bytes changed, cut out, repeated or inserted, or the text cut short.
std::string damaged(std::string text, std::mt19937& random);

}  // namespace match_test
