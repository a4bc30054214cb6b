// The league's merit and the rest of its pages: the player's merit and star, flags given
// to the league, money and tickets exchanged for merit, members held as caddies and freed
// by a rescue fight, and group mail, which lands in every member's mailbox.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LeagueRules.h"
#include "LeagueWorld.h"
#include "MailBox.h"
#include "engine/core/Array.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/mail.h"

namespace practice {

namespace {

using namespace league;

constexpr uint16_t kNoLeague = 10403, kTooFewFlags = 10416, kNoExchangesLeft = 10437;
constexpr uint16_t kNoRight = 27014, kFiveMailsSent = 27016, kTooManyFlags = 27017;
constexpr uint16_t kNoContent = 27018;
constexpr int kMailsADay = 5, kTopStar = 9;
// Merit ever earned for each star above the first.
constexpr int64_t kMeritPerStar = 1000;

// Merit of 2500 gives 1 + 2 = 3 stars; from 8000 on the result stays at 9.
int64_t starOf(int64_t meritAll) {
    const int64_t star = 1 + meritAll / kMeritPerStar;
    return star < kTopStar ? star : kTopStar;
}

// Raises the balance and the lifetime total together; the total is what starOf() is worked out
// from. The reply gets the new balance, so the handlers that call this need not set it.
void earn(Exchange& e, int64_t merit) {
    LeaguePart& mine = standing(e);
    mine.merit += merit;
    mine.meritAll += merit;
    e.reply->setInt("meritorious", mine.merit);
}

void meritorious(Exchange& e) {
    Dictionary* league = myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    const LeaguePart& mine = standing(e);
    e.reply->setInt("meritorious", mine.merit);
    e.reply->setInt("meritoriousAll", mine.meritAll);
    e.reply->setInt("flagNums", mine.flags);
    e.reply->setInt("exchangeUseMoneyLeftTimes", mine.moneyExchangesLeft);
    e.reply->setInt("exchangeUseTicket", mine.ticketExchanges);
    const int64_t star = starOf(mine.meritAll);
    e.reply->setInt("starLev", star);
    // The part earned since the present star began: with 2500 in all and star 3, 2500 - 2 * 1000 =
    // 500 of the 1000 to the next.
    e.reply->setInt("nowMeritorious", mine.meritAll - (star - 1) * kMeritPerStar);
    e.reply->setInt("nextMeritorious", kMeritPerStar);
    e.reply->setInt("groupLevel", league->int64Value("groupLevel"));
}

// The merit for one flag is read from the data file's answer to GroupMeritorious: at a rate of 10,
// giving 3 flags earns 30.
void contribute(Exchange& e) {
    const int64_t flags = e.request.int64Value("contributeflagNums");
    const Ref<Dictionary> files = fileReply(e, msg::GroupMeritorious);
    LeaguePart& mine = standing(e);
    // Refusing counts below 1 also keeps a negative number from adding flags at the subtraction
    // below.
    if (flags < 1) return void(e.result = kTooFewFlags);
    if (flags > mine.flags) return void(e.result = kTooManyFlags);
    mine.flags -= flags;
    earn(e, flags * files->int64Value("flagConvertContribution"));
    e.reply->setInt("contributeflagNums", flags);
    // Read after earn(), so that a star gained by this gift already shows.
    e.reply->setInt("starLev", starOf(mine.meritAll));
}

// Each exchange uses up one of those left and earns a fixed amount from the data file; at none
// left it is refused before anything changes.
void exchangeMoney(Exchange& e) {
    LeaguePart& mine = standing(e);
    if (mine.moneyExchangesLeft < 1) return void(e.result = kNoExchangesLeft);
    --mine.moneyExchangesLeft;
    earn(e, fileReply(e, msg::GroupMeritorious)->int64Value("exchangeUseMoneyGMNum"));
    e.reply->setInt("exchangeUseMoneyLeftTimes", mine.moneyExchangesLeft);
}

// Has no limit of its own: the count goes up with each exchange, and the merit page shows it as
// "exchangeUseTicket".
void exchangeTickets(Exchange& e) {
    ++standing(e).ticketExchanges;
    earn(e, fileReply(e, msg::GroupMeritorious)->int64Value("exchangeUseTicketGMNum"));
}

void caddies(Exchange& e) {
    if (!myLeague(e)) return void(e.result = kNoLeague);
    // The reply already holds a list when this runs. The rows not freed are gathered into a new
    // array, so nothing is removed from the old one while it is walked.
    const std::set<int64_t>& freed = standing(e).rescued;
    auto held = Array::create();
    for (Dictionary& row : engine::dictionariesOf(e.reply->array("slaveList")))
        if (!freed.contains(row.int64Value("managerId"))) held->add(Ref<Dictionary>(&row));
    e.reply->set("slaveList", held);
}

}  // namespace

// A rescue frees the member it names for good.
void rescueFight(Exchange& e) {
    // Kept as a set, so naming the same member twice changes nothing; caddies() leaves out every
    // id found here.
    standing(e).rescued.insert(e.request.int64Value("slaveId"));
}

namespace {

Ref<Dictionary> mailFrom(Exchange& e, const std::string& content) {
    auto mail = Dictionary::create();
    // Built from the count of mails sent, which groupMail() raises first: the first mail is 9001.
    // One mailing has the same id in every member's box.
    mail->setInt("mailId", 9000 + standing(e).mailsSent);
    mail->setInt("type", 3);
    mail->setInt("senderId", playerId(e));
    mail->set("senderName", Ref<engine::Object>(playerRow(e, kMember)->object("managerName")));
    mail->setText("title", mail::base64("联盟群发邮件"));
    mail->setText("content", mail::base64(content));
    mail->setText("addTime", std::to_string(e.now));
    return mail;
}

// Serves two requests: without "isSend" at 1 it just tells how many mails are left, and with it
// the mail is sent. The number left is set before the later checks, so a refusal for content or
// count carries it too.
void groupMail(Exchange& e) {
    Dictionary* league = myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    // Any position but kMember may send, and a plain member is not told the number left either.
    if (myPosition(e) == kMember) return void(e.result = kNoRight);
    const int64_t sent = standing(e).mailsSent;
    e.reply->setInt("num", kMailsADay - sent);
    if (e.request.intValue("isSend") != 1) return;
    const std::string content = e.request.text("content");
    if (content.empty()) return void(e.result = kNoContent);
    if (sent >= kMailsADay) return void(e.result = kFiveMailsSent);
    // Has to come before the loop, as mailFrom() takes the mail's id from this count.
    standing(e).mailsSent = sent + 1;
    std::map<int64_t, std::vector<Ref<Dictionary>>>& boxes = e.state.world().groupMail;
    // The boxes belong to the shared world and not to this account, so mail can reach other
    // players. A member without a box gets one here, each receives a dictionary of his own, and
    // the sender, being a member, is mailed as well.
    for (const Dictionary& member : engine::dictionariesOf(league->array("members")))
        boxes[member.int64Value("managerId")].push_back(mailFrom(e, content));
    // Replaces the number set above, now with this mail counted: with 2 sent before, 5 - 2 - 1 = 2
    // are left.
    e.reply->setInt("num", kMailsADay - sent - 1);
    e.reply->setInt("isSend", 1);
}

}  // namespace

void addLeagueMeritRules(RuleTable& rules) {
    rules[msg::GroupMeritorious] = meritorious;
    rules[msg::GroupContribute] = contribute;
    rules[msg::GroupExchangeUseMoney] = exchangeMoney;
    rules[msg::GroupExchangeUseTicket] = exchangeTickets;
    rules[msg::GroupSlaveList] = caddies;
    rules[msg::SendGroupMail] = groupMail;
}

}  // namespace practice
