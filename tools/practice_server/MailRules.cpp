/*
 * Answers the mail messages from the copies that MailBox gives and records what the player did as
 * marks. The marks steer later requests: taking an attachment frees a mail for deletion, and
 * answering an invitation closes it. Sending stores the mail in the sent box and makes another
 * arrive at once, an answer from a practice manager or the player's own mail to himself. Notices
 * and battle reports go into e.after, apart from the reply.
 */
#include "MailRules.h"

#include <algorithm>

#include "ChatRules.h"
#include "MailBox.h"
#include "ManagerInfoRules.h"
#include "ReportGenerator.h"
#include "ReportRules.h"
#include "engine/core/Array.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/mail.h"

namespace practice {

namespace {

using namespace mail;

constexpr uint16_t kItemsLeft = 10201, kNoRecipient = 10202, kSystemMail = 10203,
                   kNoSuchMail = 10204, kAlreadyTaken = 10206, kLongTitle = 10207,
                   kLongText = 10208, kNoInvitation = 10211;
// Both text limits count bytes before the Base64 encoding, so a title of Chinese characters at 3
// bytes each in UTF-8 may have 20 of them.
constexpr std::size_t kPageSize = 6, kLongestTitle = 60, kLongestText = 600;
constexpr const char* kAnswerText = "来信收到，下次竞技场见！";

void list(Exchange& e) {
    const int kind = e.request.intValue("type");
    Mails mails = kind == kSent ? sent(e) : received(e);
    if (kind != kAll && kind != kSent)
        std::erase_if(mails, [&](const auto& mail) { return mail->intValue("type") != kind; });
    // Rounded up, so 13 mails make 3 pages. Pages count from 0, and a nowPage past the end gives
    // the last one; with no mail, allPage is 0 and the page stays 0.
    const int pages = static_cast<int>((mails.size() + kPageSize - 1) / kPageSize);
    const int page = std::clamp(e.request.intValue("nowPage"), 0, std::max(pages - 1, 0));
    auto shown = Array::create();
    for (std::size_t i = page * kPageSize; i < mails.size() && i < (page + 1) * kPageSize; ++i)
        shown->add(mails[i]);
    e.reply->set("mails", shown);
    e.reply->setInt("type", kind);
    e.reply->setInt("nowPage", page);
    e.reply->setInt("allPage", pages);
}

void open(Exchange& e) {
    mark(e, kRead, e.request.int64Value("mailId"));
}

// A mail with an attachment still to take, or from the system, stays.
uint16_t deletion(Exchange& e, const Dictionary& mail) {
    if (mail.intValue("type") == kSystem) return kSystemMail;
    // Once the attachment is taken, the kTaken mark empties this text and the same mail can be
    // deleted.
    if (!mail.text("attachment").empty()) return kItemsLeft;
    mark(e, kDeleted, mail.int64Value("mailId"));
    return 0;
}

void remove(Exchange& e) {
    const Ref<Dictionary> mail = findMail(e, e.request.int64Value("mailId"));
    e.result = mail ? deletion(e, *mail) : kNoSuchMail;
}

void removeAll(Exchange& e) {
    const int kind = e.request.intValue("type");
    // What deletion returns is dropped here, so a mail that has to stay is passed over and the
    // rest still go.
    for (const Ref<Dictionary>& mail : received(e))
        if (kind == kAll || mail->intValue("type") == kind) deletion(e, *mail);
}

void takeItems(Exchange& e) {
    const int64_t id = e.request.int64Value("mailId");
    const Ref<Dictionary> mail = findMail(e, id);
    if (!mail) return void(e.result = kNoSuchMail);
    if (mail->text("attachment").empty()) return void(e.result = kAlreadyTaken);
    // The mark goes into the account's set, not into the copy in hand, so the attachment can still
    // be read below. The next request sees it empty and gets kAlreadyTaken.
    mark(e, kTaken, id);
    const Ref<engine::Object> parsed = engine::JsonReader::parse(mail->text("attachment"));
    auto items = Array::create();
    for (const Dictionary& item : engine::dictionariesOf(dynamic_cast<Array*>(parsed.get()))) {
        auto taken = Dictionary::create();
        taken->setInt("itemId", item.int64Value("itemInfoId"));
        taken->setInt("nums", item.int64Value("nums"));
        items->add(taken);
    }
    e.reply->setInt("mailId", id);
    e.reply->set("items", items);
}

void checkNew(Exchange& e) {
    // Deleted mail is already left out and opened mail has status 1, so neither raises the sign
    // for new mail.
    const Mails mails = received(e);
    const bool unread = std::any_of(mails.begin(), mails.end(),
                                    [](const auto& mail) { return mail->intValue("status") == 0; });
    e.reply->setInt("haveNewMail", unread ? 1 : 0);
}

// An accepted invitation is played at once, as a match the mail's id always gives the same.
void answerFight(Exchange& e) {
    const int64_t id = e.request.int64Value("mailId");
    const Ref<Dictionary> mail = findMail(e, id);
    if (!mail) return void(e.result = kNoSuchMail);
    if (mail->intValue("mark") != 1) return void(e.result = kNoInvitation);
    // Refusing uses up the invitation as well: the kAnswered mark makes `mark` read 0, and a
    // second answer gets kNoInvitation.
    mark(e, kAnswered, id);
    e.reply->setInt("mailId", id);
    e.reply->setInt("isFight", e.request.intValue("isFight"));
    if (e.request.intValue("isFight") != 1) return;
    auto report = Dictionary::create();
    report->setInt("reportType", 1);
    report->setInt("fresh", 1);
    // The seed comes from the mail's id alone, as in "mail-12" for mail 12.
    report->setText("report", generateReport(seedOfReportName("mail-" + std::to_string(id))));
    e.after.push_back({msg::BattleReport, report});
}

void arrives(Exchange& e, Ref<Dictionary> mail) {
    deliver(e, std::move(mail), false);
    auto notice = Dictionary::create();
    notice->setInt("managerId", kPracticeManagerId);
    e.after.push_back({msg::PushSendMailClient, notice});
}

void send(Exchange& e) {
    const std::string to = e.request.text("receiverName"), title = e.request.text("title");
    const std::string me = playerManagerName(e);
    const PracticeManager* other = practiceManagerNamed(to);
    // The recipient has to be a practice manager or the player himself. All the checks come before
    // compose, so a refused mail uses up no id and leaves nothing in the sent box.
    if (to != me && !other) return void(e.result = kNoRecipient);
    if (title.size() > kLongestTitle) return void(e.result = kLongTitle);
    if (e.request.text("content").size() > kLongestText) return void(e.result = kLongText);
    Ref<Dictionary> written = compose(e, kSent, title, e.request.text("content"));
    // His own mail counts as read from the start.
    written->setInt("status", 1);
    written->setText("senderName", me);
    written->setText("receiverName", to);
    deliver(e, written, true);
    // A practice manager answers with a new mail under its own id. Mail to himself comes back as a
    // copy, so the type and status set below do not touch the sent one.
    Ref<Dictionary> answer =
        other ? compose(e, kPrivate, "[回复]" + title, kAnswerText) : written->shallowCopy();
    answer->setInt("type", kPrivate);
    answer->setInt("status", 0);
    answer->setInt("senderId", other ? other->id : kPracticeManagerId);
    answer->setText("senderName", other ? std::string(other->name) : me);
    answer->setText("receiverName", me);
    // Marks go by id alone, so with the same id, deleting the received copy would hide the sent
    // mail too. A sent mail 5 arrives as 1005.
    if (!other) answer->setInt("mailId", written->int64Value("mailId") + 1000);
    arrives(e, answer);
}

}  // namespace

void addMailRules(RuleTable& rules) {
    rules[msg::PlayerGetMailList] = list;
    rules[msg::PlayerOpenMail] = open;
    rules[msg::PlayerDelMail] = remove;
    rules[msg::PlayerDelAllMail] = removeAll;
    rules[msg::PlayerGetMailItem] = takeItems;
    rules[msg::PlayerCheckNewMail] = checkNew;
    rules[msg::PlayerMailFightAccept] = answerFight;
    rules[msg::PlayerSendMail] = send;
}

}  // namespace practice
