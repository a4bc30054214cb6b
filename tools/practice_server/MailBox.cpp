#include "MailBox.h"

#include <algorithm>

#include "LeagueWorld.h"
#include "engine/core/Array.h"
#include "protocol/ids/mail.h"
#include "transport/ac_base64.h"

namespace practice::mail {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int64_t kFirstWrittenId = 5001;

// What this account was written and wrote: "received", "sent", and the last id given.
Dictionary& account(Exchange& e) {
    Dictionary& kept = e.state.kept("mail");
    if (!kept.dict(e.session.token)) {
        auto box = Dictionary::create();
        box->set("received", Array::create());
        box->set("sent", Array::create());
        box->setInt("next id", kFirstWrittenId);
        kept.set(e.session.token, box);
    }
    return *kept.dict(e.session.token);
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
    for (const Ref<Dictionary>& mail : mails)
        if (const int64_t time = mail->int64Value("addTime"); time < 0)
            mail->setText("addTime", std::to_string(e.now + time));
}

}  // namespace

Mails received(Exchange& e) {
    Mails mails;
    addCopies(mails, league::fileReply(e, msg::PlayerGetMailList)->array("mails"));
    dateFromNow(e, mails);
    if (const Dictionary* boxes = league::world(e).dict("mailboxes"))
        addCopies(mails, boxes->array(std::to_string(league::playerId(e))));
    addCopies(mails, account(e).array("received"));
    return shown(e, std::move(mails));
}

Mails sent(Exchange& e) {
    Mails mails;
    addCopies(mails, account(e).array("sent"));
    return shown(e, std::move(mails));
}

Ref<Dictionary> findMail(Exchange& e, int64_t mailId) {
    for (const Mails& mails : {received(e), sent(e)})
        for (const Ref<Dictionary>& mail : mails)
            if (mail->int64Value("mailId") == mailId) return mail;
    return nullptr;
}

void mark(Exchange& e, const char* what, int64_t mailId) {
    e.state.addMark(e.session.token, what, mailId);
}

bool marked(const Exchange& e, const char* what, int64_t mailId) {
    return e.state.marks(e.session.token, what).contains(mailId);
}

Ref<Dictionary> compose(Exchange& e, int kind, const std::string& title,
                        const std::string& content) {
    Dictionary& box = account(e);
    const int64_t id = box.int64Value("next id");
    box.setInt("next id", id + 1);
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
    account(e).array(sentBox ? "sent" : "received")->add(std::move(mail));
}

std::string base64(std::string_view text) {
    std::string out((text.size() + 2) / 3 * 4, '\0');
    std::size_t count = 0;
    base64_encode(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data(),
                  &count);
    out.resize(count);
    return out;
}

}  // namespace practice::mail
