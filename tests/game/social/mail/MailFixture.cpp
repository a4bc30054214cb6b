/*
 * Prepares a hub for each test and drives the mail window the way a player does, by finding
 * controls in the scene and tapping them. Steps that ask the server count its requests first, then
 * wait for one more and for the page to hold the answer. The searches run on the live scene at
 * each call and give null or false when nothing matches, so tests can poll them or stop on them.
 */
#include "MailFixture.h"

#include <functional>
#include "game/social/friends/FriendLoaders.h"
#include "game/social/mail/MailLoaders.h"
#include "game/social/profile/ManagerInfoLoaders.h"

#include "engine/scene/Label.h"
#include "protocol/ids/mail.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SoonMessage.h"
#include "ui/widgets/TextField.h"

namespace mail_test {

void MailTest::SetUp() {
    start(960, 640);
    game::registerMailLoaders();
    game::registerManagerInfoLoaders();
    game::registerFriendLoaders();
    server->forgetAccounts();
    // After a fatal failure in SetUp, GoogleTest skips the test's body, so the tests can count on
    // an open hub.
    ASSERT_TRUE(openHub());
}

engine::Node* MailTest::hubButton(std::string_view name) const {
    return findFirst([&](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == name && node->isVisible();
    });
}

game::MailTabPanel* MailTest::mailWindow() const {
    return dynamic_cast<game::MailTabPanel*>(findFirst(
        [](engine::Node* node) { return dynamic_cast<game::MailTabPanel*>(node) != nullptr; }));
}

game::MailPage* MailTest::listPage() const {
    game::MailTabPanel* window = mailWindow();
    return window ? dynamic_cast<game::MailPage*>(window->getPage()) : nullptr;
}

bool MailTest::openMail() {
    const std::size_t asked = server->count(msg::PlayerGetMailList);
    tap(hubButton("mail"));
    // The request reaching the server is not enough: the page is ready once the answer has put
    // typeIdx into its data.
    return arrived(msg::PlayerGetMailList, asked + 1) && until([&] {
               return listPage() && listPage()->getRootDict() &&
                      listPage()->getRootDict()->has("typeIdx");
           });
}

bool MailTest::chooseTab(int tab) {
    const std::size_t asked = server->count(msg::PlayerGetMailList);
    if (!mailWindow() || !mailWindow()->selectTab(tab)) return false;
    // Comparing typeIdx with the tab keeps the old list from passing: coming from tab 1 to tab 2,
    // the wait lasts until "1" has become "2".
    return arrived(msg::PlayerGetMailList, asked + 1) && until([&] {
               return listPage() && listPage()->getRootDict() &&
                      listPage()->getRootDict()->text("typeIdx") == std::to_string(tab);
           });
}

bool MailTest::toastSays(std::string_view words) const {
    std::string said;
    // Everything below a toast inherits inToast, however deep, and the labels found are joined in
    // tree order with nothing between them. Words split over two labels, or coloured in parts, are
    // therefore still found as one phrase.
    const std::function<void(engine::Node*, bool)> walk = [&](engine::Node* node, bool inToast) {
        inToast = inToast || dynamic_cast<ui::SoonMessage*>(node) != nullptr;
        if (auto* label = dynamic_cast<engine::Label*>(node); label && inToast)
            said += label->string();
        for (const auto& child : node->children()) walk(child.get(), inToast);
    };
    walk(scene.get(), false);
    return said.find(words) != std::string::npos;
}

bool MailTest::tapText(std::string_view text) {
    if (!until([&] { return shows(text); })) return false;
    tap(findText(text));
    // Gives the tap time to take effect before the caller looks at the result.
    frames(2);
    return true;
}

ui::PanelPage* MailTest::pageOf(std::string_view layout) const {
    ui::Panel* open = window(layout);
    return open ? open->getPage() : nullptr;
}

bool MailTest::typeInto(std::string_view field, const std::string& text) {
    auto* input = dynamic_cast<ui::TextField*>(findFirst([&](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return dynamic_cast<ui::TextField*>(node) && config && config->getName() == field;
    }));
    if (!input) return false;
    input->setText(text);
    return true;
}

engine::Ref<engine::Dictionary> MailTest::lastBody(int id) const {
    const auto asked = server->received(static_cast<uint16_t>(id));
    // With no such request yet, an empty dictionary is given instead of null, so a test reading a
    // field fails its comparison and does not crash.
    return asked.empty() ? engine::Dictionary::create() : asked.back().fields;
}

}  // namespace mail_test
