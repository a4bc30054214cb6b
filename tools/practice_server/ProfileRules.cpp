/*
 * Checks, keeps and shows the pictures a manager picks for his club and himself. Both save rules
 * go through saveChoice(), which writes the number into the account's ProfilePart; the show
 * functions and clubEmblem() read it back when other replies are built. A kept 0 means that
 * nothing was chosen, and then the data files' picture stands.
 */
#include "ProfileRules.h"

#include <cstdlib>
#include <string>

#include "engine/core/Array.h"
#include "protocol/MessageIds.h"

namespace practice {

namespace {

using engine::Dictionary;

constexpr uint16_t kBadChoice = 10001;  // "参数错误"
constexpr int64_t kLogos = 20;
// Both ends are included: 31000013 and 31000015 are offered, 31000014 between them is not.
constexpr struct {
    int64_t first, last;
} kPortraits[] = {{31000006, 31000013}, {31000015, 31000019}, {22000001, 22000005}};

// The number a text of digits stands for, or 0 for anything else.
int64_t idOf(const std::string& text) {
    // Nine digits hold every offered id and keep the conversion far from overflow. The 0 for other
    // text lies in no offered range, so saveChoice() refuses it.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos)
        return 0;
    return std::atoll(text.c_str());
}

bool offeredLogo(int64_t id) {
    return id >= 1 && id <= kLogos;
}

bool offeredPortrait(int64_t id) {
    for (const auto& range : kPortraits)
        if (id >= range.first && id <= range.last) return true;
    return false;
}

// The choice in the request is kept and echoed; none keeps the one before; another refuses.
bool saveChoice(Exchange& e, int64_t ProfilePart::*kept, bool (*offered)(int64_t)) {
    const std::string& icon = e.request.text("icon");
    // Echoed before the check, so a refused reply carries the icon too.
    e.reply->setText("icon", icon);
    if (icon.empty()) return true;
    const int64_t id = idOf(icon);
    if (!offered(id)) {
        e.result = kBadChoice;
        return false;
    }
    // The member pointer picks the logo or the portrait, so one check serves both.
    clubOf(e).profile.*kept = id;
    return true;
}

void saveClub(Exchange& e) {
    // After a refusal the texts below are not echoed; after a good save they are echoed only, not
    // kept.
    if (!saveChoice(e, &ProfilePart::logo, offeredLogo)) return;
    for (const char* key : {"teamName", "playerStarName", "teamDesc"})
        e.reply->setText(key, e.request.text(key));
}

void savePortrait(Exchange& e) {
    saveChoice(e, &ProfilePart::portrait, offeredPortrait);
}

}  // namespace

std::string clubEmblem(const Exchange& e) {
    if (const int64_t logo = clubOf(e).profile.logo) return std::to_string(logo);
    const auto role = dataReply(e, msg::PlayerGameData);
    return role ? role->text("icon") : std::string();
}

void showChosenPictures(Exchange& e) {
    if (const int64_t logo = clubOf(e).profile.logo) e.reply->setText("icon", std::to_string(logo));
    if (const int64_t portrait = clubOf(e).profile.portrait)
        e.reply->setText("icon2", std::to_string(portrait));
}

// Changes the reply in place, and leaves it alone when no portrait was chosen or the list is
// missing or empty.
void showPortrait(const Exchange& e, Dictionary& reply) {
    const int64_t portrait = clubOf(e).profile.portrait;
    engine::Array* managers = reply.array("managerPlayer");
    Dictionary* first = managers && !managers->empty() ? managers->dictAt(0) : nullptr;
    if (portrait && first) first->setText("icon", std::to_string(portrait));
}

void addProfileRules(RuleTable& rules) {
    rules[msg::managerSetInfo] = saveClub;
    rules[msg::managerSetInfoPlayerIcon] = savePortrait;
}

}  // namespace practice
