/*
 * Answers the connector's requests with alerts and with the tutorial's running state. For a
 * reconnect prompt, the two callbacks are moved into a hidden node that is both child and target
 * of the alert, so a button press travels from the alert through that node to the matching
 * callback.
 */
#include "game/shell/ShellProxyHost.h"

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "game/tutorial/GuideManager.h"
#include "ui/page/AlertPanel.h"

namespace game {

namespace {

// The prompt's two endings. The alert holds its target weakly, so the endings ride on the
// alert as a child and go with it.
class PromptEndings final : public engine::Node {
  public:
    PromptEndings(std::function<void()> ok, std::function<void()> cancel)
        : ok_(std::move(ok)), cancel_(std::move(cancel)) {}
    void accept(engine::Object*) { run(ok_); }
    void cancel(engine::Object*) { run(cancel_); }

  private:
    void run(std::function<void()>& ending) {
        // The ending is emptied before it is called, so a second press of the same button does
        // nothing. The local copy also keeps the function alive if the call takes down the alert
        // and this node with it.
        if (auto call = std::exchange(ending, nullptr)) call();
    }
    std::function<void()> ok_, cancel_;
};

}  // namespace

void ShellProxyHost::showReconnectPrompt(const std::string& text, std::function<void()> onOk,
                                         std::function<void()> onCancel) {
    auto alert = ui::AlertPanel::create(text, true);
    auto endings = engine::make<PromptEndings>(std::move(onOk), std::move(onCancel));
    endings->setVisible(false);
    // Being a child is what keeps the node alive after this method returns, as the target link
    // does not.
    alert->addChild(endings);
    alert->setTarget(endings);
    alert->setAcceptAction(&PromptEndings::accept);
    alert->setCancelAction(&PromptEndings::cancel);
    alert->show();
}

void ShellProxyHost::showNotice(const std::string& text) {
    ui::AlertPanel::create(text)->show();
}

bool ShellProxyHost::tutorialRunning() const {
    return GuideManager::sharedInstance()->isRunning();
}

}  // namespace game
