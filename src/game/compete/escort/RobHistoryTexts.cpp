/*
 * Turns a raw rob history entry into markup texts, in place. The flag decides which of the two
 * names becomes the player's, and "state" decides whether the result lists gems or tells of a
 * failed robbery.
 */
#include "game/compete/escort/RobHistoryTexts.h"

#include "engine/core/Format.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

namespace {

constexpr const char* kYou = "<font color='#27408B'>您</font>";
constexpr const char* kManager = "<font color='#27408B'>%s经理</font>";
constexpr const char* kWon = "获取了蓝宝石X%d,紫宝石X%d,红宝石X%d,钻石X%d";
constexpr const char* kBeaten = "无奈技不如人,被<font color='#27408B'>%s</font>狠揍了一顿。";
// The server reports a robbed player's losses in the same fields as a robber's gains.
constexpr const char* kLost = "您失去了蓝宝石X%d,紫宝石X%d,红宝石X%d,钻石X%d";
constexpr const char* kHeldOff = "可耻的失败了，球场上只有两个 字实力";

// Taken by value, so the helper works on a copy and the entry's own text is untouched until it is
// set again.
std::string escaped(std::string name) {
    CBaseHtmlParser::AbsoluteURL2Relativity(name);
    return name;
}

// The numbers go in as blue, purple, red, diamond; both formats must keep that order.
std::string gems(bool won, const engine::Dictionary& entry) {
    const int blue = entry.intValue("blueGem"), purple = entry.intValue("purpleGem");
    const int red = entry.intValue("redGem"), diamond = entry.intValue("diamond");
    return won ? engine::format(kWon, blue, purple, red, diamond)
               : engine::format(kLost, blue, purple, red, diamond);
}

}  // namespace

// Call it once per entry: the names are read and overwritten under the same keys, so a second call
// would wrap markup in markup.
void decorateRobEvent(engine::Dictionary& entry, bool ownRobbery) {
    const bool won = entry.intValue("state") != 0;
    if (ownRobbery) {
        const std::string opponent =
            engine::format(kManager, escaped(entry.text("opponentName")).c_str());
        entry.setText("managerName", kYou);
        entry.setText("opponentName", opponent);
        entry.setText("result",
                      won ? gems(true, entry) : engine::format(kBeaten, opponent.c_str()));
    } else {
        entry.setText("managerName",
                      engine::format(kManager, escaped(entry.text("managerName")).c_str()));
        entry.setText("opponentName", kYou);
        entry.setText("result", won ? gems(false, entry) : std::string(kHeldOff));
    }
}

}  // namespace game
