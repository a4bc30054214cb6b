// The league's merit and the rest of its pages: the player's merit and star, flags given
// to the league, money and tickets exchanged for merit, members held as caddies and freed
// by a rescue fight, and group mail, which lands in every member's mailbox.
#include <algorithm>
#include <cstdint>
#include <string>

#include "LeagueRules.h"
#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/guild.h"
#include "protocol/ids/mail.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using namespace league;

constexpr uint16_t kNoLeague = 10403, kTooFewFlags = 10416, kNoExchangesLeft = 10437;
constexpr uint16_t kNoRight = 27014, kFiveMailsSent = 27016, kTooManyFlags = 27017;
constexpr uint16_t kNoContent = 27018;
constexpr int kRescueFight = 3, kMailsADay = 5, kTopStar = 9;
// Merit ever earned for each star above the first.
constexpr int64_t kMeritPerStar = 1000;

Rule arenaFightRule = nullptr, mailListRule = nullptr;

int64_t starOf(int64_t meritAll) {
    const int64_t star = 1 + meritAll / kMeritPerStar;
    return star < kTopStar ? star : kTopStar;
}

void earn(Exchange& e, int64_t merit) {
    Dictionary& w = world(e);
    w.setInt("meritorious", w.int64Value("meritorious") + merit);
    w.setInt("meritoriousAll", w.int64Value("meritoriousAll") + merit);
    e.reply->setInt("meritorious", w.int64Value("meritorious"));
}

void meritorious(Exchange& e) {
    Dictionary* league = myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    const Dictionary& w = world(e);
    for (const char* key : {"meritorious", "meritoriousAll", "flagNums",
                            "exchangeUseMoneyLeftTimes", "exchangeUseTicket"})
        e.reply->setInt(key, w.int64Value(key));
    const int64_t all = w.int64Value("meritoriousAll"), star = starOf(all);
    e.reply->setInt("starLev", star);
    e.reply->setInt("nowMeritorious", all - (star - 1) * kMeritPerStar);
    e.reply->setInt("nextMeritorious", kMeritPerStar);
    e.reply->setInt("groupLevel", league->int64Value("groupLevel"));
}

void contribute(Exchange& e) {
    const int64_t flags = e.request.int64Value("contributeflagNums");
    const Ref<Dictionary> files = fileReply(e, msg::GroupMeritorious);
    if (flags < 1) return void(e.result = kTooFewFlags);
    if (flags > world(e).int64Value("flagNums")) return void(e.result = kTooManyFlags);
    world(e).setInt("flagNums", world(e).int64Value("flagNums") - flags);
    earn(e, flags * files->int64Value("flagConvertContribution"));
    e.reply->setInt("contributeflagNums", flags);
    e.reply->setInt("starLev", starOf(world(e).int64Value("meritoriousAll")));
}

void exchangeMoney(Exchange& e) {
    const int64_t left = world(e).int64Value("exchangeUseMoneyLeftTimes");
    if (left < 1) return void(e.result = kNoExchangesLeft);
    world(e).setInt("exchangeUseMoneyLeftTimes", left - 1);
    earn(e, fileReply(e, msg::GroupMeritorious)->int64Value("exchangeUseMoneyGMNum"));
    e.reply->setInt("exchangeUseMoneyLeftTimes", left - 1);
}

void exchangeTickets(Exchange& e) {
    world(e).setInt("exchangeUseTicket", world(e).int64Value("exchangeUseTicket") + 1);
    earn(e, fileReply(e, msg::GroupMeritorious)->int64Value("exchangeUseTicketGMNum"));
}

bool freed(Exchange& e, int64_t managerId) {
    const Dictionary* rescued = world(e).dict("rescued");
    return rescued && rescued->has(std::to_string(managerId));
}

void caddies(Exchange& e) {
    if (!myLeague(e)) return void(e.result = kNoLeague);
    auto held = Array::create();
    for (Dictionary& row : engine::dictionariesOf(e.reply->array("slaveList")))
        if (!freed(e, row.int64Value("managerId"))) held->add(Ref<Dictionary>(&row));
    e.reply->set("slaveList", held);
}

// A rescue is a caddy fight of its own type: the member it frees stays free.
void fight(Exchange& e) {
    if (e.request.intValue("type") != kRescueFight) {
        if (arenaFightRule) arenaFightRule(e);
        return;
    }
    if (!world(e).dict("rescued")) world(e).set("rescued", Dictionary::create());
    world(e).dict("rescued")->setInt(e.request.text("slaveId"), 1);
}

// Mail texts travel Base64-encoded.
std::string base64(const std::string& text) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, text.size() - i);
        uint32_t bits = 0;
        for (std::size_t j = 0; j < 3; ++j)
            bits = bits << 8 | (j < n ? static_cast<unsigned char>(text[i + j]) : 0u);
        for (std::size_t j = 0; j < 4; ++j)
            out += j <= n ? kDigits[(bits >> (18 - 6 * j)) & 63] : '=';
    }
    return out;
}

Ref<Dictionary> mailFrom(Exchange& e, const std::string& content) {
    auto mail = Dictionary::create();
    mail->setInt("mailId", 9000 + world(e).int64Value("mails sent"));
    mail->setInt("type", 3);
    mail->setInt("senderId", playerId(e));
    mail->set("senderName", Ref<engine::Object>(playerRow(e, kMember)->object("managerName")));
    mail->setText("title", base64("联盟群发邮件"));
    mail->setText("content", base64(content));
    mail->setText("addTime", std::to_string(e.now));
    return mail;
}

// The player's mail ends with what his league sent him.
void mailList(Exchange& e) {
    if (mailListRule) mailListRule(e);
    const Dictionary* boxes = world(e).dict("mailboxes");
    const Array* mine = boxes ? boxes->array(std::to_string(playerId(e))) : nullptr;
    if (!mine || mine->empty()) return;
    if (!e.reply->array("mails")) e.reply->set("mails", Array::create());
    for (const auto& mail : engine::itemsOf(mine)) e.reply->array("mails")->add(mail);
}

void groupMail(Exchange& e) {
    Dictionary* league = myLeague(e);
    if (!league) return void(e.result = kNoLeague);
    if (myPosition(e) == kMember) return void(e.result = kNoRight);
    const int64_t sent = world(e).int64Value("mails sent");
    e.reply->setInt("num", kMailsADay - sent);
    if (e.request.intValue("isSend") != 1) return;
    const std::string content = e.request.text("content");
    if (content.empty()) return void(e.result = kNoContent);
    if (sent >= kMailsADay) return void(e.result = kFiveMailsSent);
    world(e).setInt("mails sent", sent + 1);
    if (!world(e).dict("mailboxes")) world(e).set("mailboxes", Dictionary::create());
    Dictionary& boxes = *world(e).dict("mailboxes");
    for (const Dictionary& member : engine::dictionariesOf(league->array("members"))) {
        const std::string id = member.text("managerId");
        if (!boxes.array(id)) boxes.set(id, Array::create());
        boxes.array(id)->add(mailFrom(e, content));
    }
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
    arenaFightRule = rules[msg::ArenaFight];
    rules[msg::ArenaFight] = fight;
    rules[msg::SendGroupMail] = groupMail;
    mailListRule = rules[msg::PlayerGetMailList];
    rules[msg::PlayerGetMailList] = mailList;
}

}  // namespace practice
