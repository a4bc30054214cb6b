/*
 * Shows one mail straight from the root dictionary and writes the outcome of its commands back
 * into it. Taking the attachment sends only the mail's id; the fields change once the success
 * reply arrives. Each handled reply updates the mail first, then reloads the controls, and the
 * base gets the reply last. If the root is gone by then, those two replies end without reaching
 * the base.
 */
#include "game/social/mail/MailInfoPart.h"

#include <string>

#include "engine/layout/SelectorTable.h"
#include "game/social/mail/MailText.h"
#include "protocol/ids/mail.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/CBaseHtmlParser.h"

namespace game {

using engine::Dictionary;

namespace {

constexpr const char* kReplyPrefix = "[回复]";
constexpr const char* kTakenText = "附件领取成功, 恭喜您获得 ";

}  // namespace

bool MailInfoPart::init() {
    return PanelPage::init();
}

void MailInfoPart::loadPageData() {
    // No request is sent here, since the mail is already in the root; only the reply prefix is
    // added.
    if (Dictionary* mail = getRootDict()) mail->setText("rtitle", kReplyPrefix);
}

void MailInfoPart::btn_GetItems(engine::Control* button) {
    Dictionary* mail = getRootDict();
    if (!mail) return;
    auto fields = Dictionary::create();
    fields->setText("mailId", mail->text("mailId"));
    sendRequest({msg::PlayerGetMailItem, fields, engine::Ref<engine::Control>(button)});
}

void MailInfoPart::onSucceed(int tag, Dictionary* reply) {
    // A counted reference holds the mail while the toast is shown and the controls reload.
    const engine::Ref<Dictionary> mail(getRootDict());
    if (tag == msg::PlayerGetMailItem) {
        if (!mail) return;
        // The names are the senders' own: the toast shows them as text, never as markup.
        std::string names = mail->text("itemsName");
        CBaseHtmlParser::AbsoluteURL2Relativity(names);
        if (auto toast = ui::SoonMessage::create())
            toast->Show(kTakenText + names, ui::SoonMessage::GetColor("green"), 0);
        // The raw attachment, the item list and the flag are cleared together, so none of them
        // still tells of something to take. The names were read for the toast beforehand, and
        // itemsName itself stays.
        mail->setText("attachment", "");
        mail->setText("items", "");
        mail->setText(mail::kHasItems, "0");
        reloadControls(mail);
    } else if (tag == msg::PlayerMailFightAccept) {
        if (!mail) return;
        // Changed before the reload, so the controls are filled from the new value.
        mail->setText("mark", "0");
        reloadControls(mail);
    }
    PanelPage::onSucceed(tag, reply);
}

const engine::SelectorTable<MailInfoPart> MailInfoPart::selectors{
    {"GetItems", &MailInfoPart::btn_GetItems},
};

}  // namespace game
