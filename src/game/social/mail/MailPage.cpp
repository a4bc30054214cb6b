#include "game/social/mail/MailPage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Array.h"
#include "engine/layout/SelectorTable.h"
#include "game/social/mail/MailText.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/mail.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// The ids the page hears for as long as it exists, whoever asked.
constexpr int kStandingIds[] = {msg::PlayerOpenMail, msg::PlayerCheckNewMail,
                                msg::PushSendMailClient, msg::BattleReport, msg::PlayerDelMail};
constexpr const char* kUnread = "0";
constexpr const char* kRead = "1";

// The list reply as the page shows it: a copy of its own, each mail with its shown keys.
Ref<Dictionary> shownList(const Dictionary& reply) {
    Ref<Dictionary> shown = reply.shallowCopy();
    auto mails = Array::create();
    for (const Dictionary& mail : engine::dictionariesOf(reply.array("mails"))) {
        Ref<Dictionary> copy = mail.shallowCopy();
        mail::addShownKeys(*copy);
        mails->add(copy);
    }
    shown->set("mails", mails);
    return shown;
}

// The total that paging counts with: a page short of the last one stands for all pages.
int listTotal(const Dictionary& reply) {
    const Array* mails = reply.array("mails");
    const int count = mails ? static_cast<int>(mails->count()) : 0;
    const int allPage = reply.intValue("allPage");
    if (allPage == reply.intValue("nowPage")) return count;
    // A page count from the server that no list can have counts as none.
    const int64_t total = int64_t{std::max(allPage, 0)} * count;
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace

bool MailPage::init() {
    return PanelPage::init();
}

void MailPage::loadPageData() {
    for (const int id : kStandingIds) ConnectorProxy::Instance()->PushCommand(this, id, id);
    GetMailListIdx(0);
}

void MailPage::GetMailListIdx(int page) {
    // The list starts again from the page asked for: what it showed is dropped first.
    if (Dictionary* root = getRootDict()) root->remove("mails");
    setPageIndex(0);
    requestPage(page);
}

void MailPage::requestPage(int page) {
    auto fields = Dictionary::create();
    fields->setInt("nowPage", page);
    fields->setInt("type", mailType_);
    sendRequest({msg::PlayerGetMailList, fields});
}

void MailPage::onSucceed(int tag, Dictionary* reply) {
    if (!reply) return PanelPage::onSucceed(tag, reply);
    switch (tag) {
        case msg::PlayerGetMailList:
            if (reply->array("mails")) return onMailList(*reply);
            break;
        case msg::PushSendMailClient:
            sendRequest({msg::PlayerCheckNewMail});
            break;
        case msg::PlayerDelMail:
        case msg::PlayerCheckNewMail:
            GetMailListIdx(0);
            break;
        case msg::BattleReport:
            return ui::ScreenHost::current().playMatchReport(reply->text("report"), 0);
        default:
            break;
    }
    PanelPage::onSucceed(tag, reply);
}

void MailPage::onMailList(Dictionary& reply) {
    const Ref<Dictionary> shown = shownList(reply);
    // The base counts a further page once it came: the page the server names is the one
    // that came, not the one before it.
    // Held one short of either end: the page before and the page after it are counted too.
    const int nowPage = std::clamp(reply.intValue("nowPage"), std::numeric_limits<int>::min() + 1,
                                   std::numeric_limits<int>::max() - 1);
    setPageIndex(isLoadingNextPage() ? nowPage - 1 : nowPage);
    shown->setInt("total", listTotal(reply));
    shown->setInt("typeIdx", mailType_);
    PanelPage::onSucceed(msg::PlayerGetMailList, shown);
}

void MailPage::myOpenPanel(engine::Control* list) {
    const Ref<engine::Control> keep(list);
    auto* config = ui::configureOf(list);
    const Ref<Dictionary> mail(config ? config->getDictValue() : nullptr);
    if (!mail) return;
    if (mail->text("status") == kUnread) {
        auto fields = Dictionary::create();
        fields->setText("mailId", mail->text("mailId"));
        // A refused opening leaves the mail unread, as the server keeps it.
        auto undo = [this, mail] {
            if (mail->text("status") == kRead) mail->setText("status", kUnread);
            if (getRootDict()) reloadControls(getRootDict());
        };
        sendRequest({msg::PlayerOpenMail, fields, nullptr, std::move(undo)});
        performMail(mail->text("mailId"), "status", kRead);
    }
    openPanel(list);
}

std::string MailPage::performMail(std::string_view mailId, std::string_view key,
                                  std::string_view value) {
    Dictionary* root = getRootDict();
    const Ref<Array> mails = ui::arrayForKey(root, "mails");
    for (Dictionary& mail : engine::dictionariesOf(mails.get())) {
        if (mail.text("mailId") != mailId) continue;
        if (value.empty()) return mail.text(key);
        mail.setText(std::string(key), std::string(value));
        reloadControls(root);
        return {};
    }
    return {};
}

const engine::SelectorTable<MailPage> MailPage::selectors{
    {"myOpenPanel", &MailPage::myOpenPanel},
};

}  // namespace game
