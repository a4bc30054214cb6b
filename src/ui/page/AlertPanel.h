// The modal message box: a framed box in the middle of the screen with a message, an OK
// button and, on request, a cancel button. Closing it calls the accept or the cancel action
// on its target. A page asks with it before a control's command goes out, keeping the
// command in a CommandInfo until the player accepts:
//
//     auto alert = AlertPanel::create("确定放弃本场比赛？", true);
//     alert->setTarget(this);
//     alert->setAcceptAction(&MatchPanel::giveUp);
//     alert->show();
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "ui/page/CommandInfo.h"
#include "ui/page/Panel.h"

namespace ui {

// A method of the alert's target that takes the closing alert as its sender.
class AlertAction {
  public:
    AlertAction() = default;
    template <class T>
    AlertAction(void (T::*method)(engine::Object* sender))
        : call_([method](engine::Object* target, engine::Object* sender) {
              if (auto* typed = dynamic_cast<T*>(target)) (typed->*method)(sender);
          }) {}
    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(engine::Object* target, engine::Object* sender) const {
        if (call_ && target) call_(target, sender);
    }

  private:
    std::function<void(engine::Object*, engine::Object*)> call_;
};

// Z-orders of alerts on the root layer: below the tutorial's overlay while it runs.
inline constexpr int kAlertZOrder = 100;
inline constexpr int kAlertZOrderInTutorial = 5;

class AlertPanel : public Panel {
  public:
    static engine::Ref<AlertPanel> create(std::string_view message, bool withCancel = false);

    // The frame and the modal backing, as large as the running scene.
    bool init() override;
    // Lays out the message and the buttons; the dictionary is not used.
    virtual bool initWithTitle(std::string_view message, engine::Dictionary* unused,
                               bool withCancel);

    void show() override;
    // The frame picture while it shows, else the page.
    const engine::Node* frameNode() const override;
    // An alert's frame has no header rule; a page's own window frame has.
    const engine::Node* windowFrame() const override;
    // Runs the accept action (accept and one set), else the cancel action; then closes.
    void close(bool accept) override;
    virtual void acceptButtonAction(engine::Control*) { close(true); }
    virtual void cancelButtonAction(engine::Control*) { close(false); }

    // Held weakly: a target that went away is not called.
    engine::Object* getTarget() const { return target_.get(); }
    void setTarget(engine::Object* target) { target_ = target; }
    const AlertAction& getAcceptAction() const { return acceptAction_; }
    void setAcceptAction(AlertAction action) { acceptAction_ = std::move(action); }
    const AlertAction& getCancelAction() const { return cancelAction_; }
    void setCancelAction(AlertAction action) { cancelAction_ = std::move(action); }
    // A text label slot for callers; the alert never sets it.
    engine::Label* getTextLabel() const { return textLabel_; }
    void setTextLabel(engine::Label* label) { textLabel_ = label; }
    CommandInfo* getCommand() const { return command_; }
    void setCommand(engine::Ref<CommandInfo> command) { command_ = std::move(command); }
    engine::NineSliceSprite* getBgSprite() const { return bgSprite_; }
    void setBgSprite(engine::NineSliceSprite* frame) { bgSprite_ = frame; }
    // Free data the creator attaches for its actions.
    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Ref<engine::Dictionary> data) { rootDict_ = std::move(data); }

  protected:
    AlertPanel() = default;

  private:
    void addMessage(std::string_view message);
    void addButtons(bool withCancel);

    engine::WeakRef<engine::Object> target_;
    AlertAction acceptAction_, cancelAction_;
    engine::Ref<engine::Label> textLabel_;
    engine::Ref<CommandInfo> command_;
    engine::Ref<engine::NineSliceSprite> bgSprite_;
    engine::Ref<engine::Dictionary> rootDict_;
};

}  // namespace ui
