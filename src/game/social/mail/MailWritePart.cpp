#include "game/social/mail/MailWritePart.h"

#include "protocol/ids/mail.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SoonMessage.h"

namespace game {

using engine::Dictionary;

namespace {

constexpr const char* kTitleField = "send_title";
constexpr const char* kNameField = "send_name";
constexpr const char* kFriendId = "friendId";
constexpr const char* kFriendName = "friendName";
constexpr const char* kShortTitle = "标题太短,请重新填写";
constexpr const char* kBadName = "收信人姓名不符合要求,请重新填写";

void refuse(const char* text) {
    if (auto toast = ui::SoonMessage::create())
        toast->Show(text, ui::SoonMessage::GetColor("red"), 0);
}

}  // namespace

void MailWritePart::reloadControls(Dictionary* data) {
    if (data && data != getRootDict()) return PanelPage::reloadControls(data->shallowCopy());
    PanelPage::reloadControls(data);
}

std::optional<std::string> MailWritePart::fieldText(std::string_view name) {
    auto* field = ui::configureOf(getControlByName(name));
    if (!field || !field->getStringValue()) return std::nullopt;
    return *field->getStringValue();
}

void MailWritePart::controlAction(engine::Control* sender) {
    auto* config = ui::configureOf(sender);
    if (config && config->getCommand() == msg::PlayerSendMail) {
        const bool hasTitle = getControlByName(kTitleField) != nullptr;
        const bool hasName = getControlByName(kNameField) != nullptr;
        if (hasTitle && fieldText(kTitleField).value_or("").size() < kShortest)
            return refuse(kShortTitle);
        if (hasName && fieldText(kNameField).value_or("").size() < kShortest)
            return refuse(kBadName);
        forgetFriendRenamed();
    }
    PanelPage::controlAction(sender);
}

// The root is the writer's own copy, so the picker's or the friend menu's data stays as it was.
void MailWritePart::forgetFriendRenamed() {
    Dictionary* root = getRootDict();
    if (!root || !root->has(kFriendId)) return;
    const std::optional<std::string> recipient = fieldText(kNameField);
    if (!recipient || *recipient == root->text(kFriendName)) return;
    root->remove(kFriendId);
    root->remove(kFriendName);
}

// The picker's answer reloads the page: the title typed so far goes with the button's data.
// The picker writes the friend into that data and the page reads its root, so a writer
// opened with nothing makes one dictionary both.
void MailWritePart::openPanel(engine::Control* sender) {
    auto* config = ui::configureOf(sender);
    if (config && !config->getDictValue()) {
        if (!getRootDict()) setRootDict(Dictionary::create());
        config->setDictValue(engine::Ref<Dictionary>(getRootDict()));
    }
    if (Dictionary* data = config ? config->getDictValue() : nullptr)
        data->setText("rtitle", fieldText(kTitleField).value_or(""));
    PanelPage::openPanel(sender);
}

void MailWritePart::detailPanelDidClose(ui::PanelPage*) {
    Dictionary* root = getRootDict();
    if (!root || root->text(kFriendName).size() < kShortest) return;
    root->setText("senderName", root->text(kFriendName));
    reloadControls(root);
}

}  // namespace game
