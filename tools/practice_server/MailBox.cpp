/*
 * Puts the player's mail together afresh on each request, from the data files, the shared group
 * mail and his own boxes. The stored mails are not changed by what he does: mark() notes the
 * mail's id in a set of his account, and shown() applies those sets to the copies. A lasting
 * change therefore has to go through mark() or deliver(), as an edit to a mail from received(),
 * sent() or findMail() is lost.
 */
#include "MailBox.h"

#include <algorithm>

#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "protocol/ids/mail.h"
#include "transport/ac_base64.h"

namespace practice::mail {

namespace {

MailPart& box(const Exchange& e) {
    return settingsOf(e).mail;
}

void addCopies(Mails& into, const Array* mails) {
    for (const Dictionary& mail : engine::dictionariesOf(mails)) into.push_back(mail.shallowCopy());
}

// The mail as the player left it.
void applyMarks(const Exchange& e, Dictionary& mail) {
    const int64_t id = mail.int64Value("mailId");
    if (marked(e, kRead, id)) mail.setInt("status", 1);
    if (marked(e, kTaken, id)) mail.setText("attachment", "");
    if (marked(e, kAnswered, id)) mail.setInt("mark", 0);
}

// Deleted mails go first, then the marks are applied and the newest put on top. The sort is
// stable, so mails of the same second keep the order in which they were gathered.
Mails shown(Exchange& e, Mails mails) {
    std::erase_if(mails, [&](const Ref<Dictionary>& mail) {
        return marked(e, kDeleted, mail->int64Value("mailId"));
    });
    for (const Ref<Dictionary>& mail : mails) applyMarks(e, *mail);
    std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) {
        return a->int64Value("addTime") > b->int64Value("addTime");
    });
    return mails;
}

// The data files date their mail in seconds before now, so that it always reads as recent.
void dateFromNow(const Exchange& e, Mails& mails) {
    // With now at 1000000, an addTime of -3600 becomes 996400. This runs before the sort, which
    // would otherwise put the files' mail below everything dated in full.
    for (const Ref<Dictionary>& mail : mails)
        if (const int64_t time = mail->int64Value("addTime"); time < 0)
            mail->setText("addTime", std::to_string(e.now + time));
}

}  // namespace

Mails received(Exchange& e) {
    Mails mails;
    addCopies(mails, league::fileReply(e, msg::PlayerGetMailList)->array("mails"));
    dateFromNow(e, mails);
    const auto& groupMail = e.state.world().groupMail;
    if (const auto mine = groupMail.find(league::playerId(e)); mine != groupMail.end())
        for (const Ref<Dictionary>& mail : mine->second) mails.push_back(mail->shallowCopy());
    addCopies(mails, box(e).received.get());
    return shown(e, std::move(mails));
}

Mails sent(Exchange& e) {
    Mails mails;
    addCopies(mails, box(e).sent.get());
    return shown(e, std::move(mails));
}

// The search runs over the mail as shown, so a deleted mail is not found and a taken attachment
// reads as empty.
Ref<Dictionary> findMail(Exchange& e, int64_t mailId) {
    for (const Mails& mails : {received(e), sent(e)})
        for (const Ref<Dictionary>& mail : mails)
            if (mail->int64Value("mailId") == mailId) return mail;
    return nullptr;
}

void mark(Exchange& e, Done what, int64_t mailId) {
    (box(e).*what).insert(mailId);
}

bool marked(const Exchange& e, Done what, int64_t mailId) {
    return (box(e).*what).contains(mailId);
}

Ref<Dictionary> compose(Exchange& e, int kind, const std::string& title,
                        const std::string& content) {
    // The id is used up here, even if the mail is not delivered afterwards.
    const int64_t id = box(e).nextId++;
    auto mail = Dictionary::create();
    mail->setInt("mailId", id);
    mail->setInt("type", kind);
    mail->setInt("status", 0);
    mail->setInt("mark", 0);
    mail->setText("attachment", "");
    mail->setText("title", base64(title));
    mail->setText("content", base64(content));
    mail->setText("addTime", std::to_string(e.now));
    return mail;
}

void deliver(Exchange& e, Ref<Dictionary> mail, bool sentBox) {
    (sentBox ? box(e).sent : box(e).received)->add(std::move(mail));
}

std::string base64(std::string_view text) {
    // Base64 makes 4 characters of every 3 bytes begun: 4 bytes need 8 characters, and an empty
    // text needs none. The string is then cut to the count the encoder reports.
    std::string out((text.size() + 2) / 3 * 4, '\0');
    std::size_t count = 0;
    base64_encode(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data(),
                  &count);
    out.resize(count);
    return out;
}

}  // namespace practice::mail
