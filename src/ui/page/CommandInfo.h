// A command kept for later: the message id and parameters that a confirmation alert holds
// until the player accepts.
#pragma once

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace ui {

class CommandInfo final : public engine::Object {
  public:
    static engine::Ref<CommandInfo> create(int commandId,
                                           engine::Ref<engine::Dictionary> parameters) {
        auto info = engine::Ref<CommandInfo>::adopt(new CommandInfo);
        info->commandID_ = commandId;
        info->parameters_ = std::move(parameters);
        return info;
    }

    int getCommandID() const { return commandID_; }
    void setCommandID(int id) { commandID_ = id; }
    engine::Dictionary* getParameters() const { return parameters_; }
    void setParameters(engine::Ref<engine::Dictionary> parameters) {
        parameters_ = std::move(parameters);
    }
    // The control that waits, disabled, for the answer; held weakly.
    engine::Control* getControl() const { return control_.get(); }
    void setControl(engine::Control* control) { control_ = control; }

  private:
    CommandInfo() = default;
    int commandID_ = 0;
    engine::Ref<engine::Dictionary> parameters_;
    engine::WeakRef<engine::Control> control_;
};

}  // namespace ui
