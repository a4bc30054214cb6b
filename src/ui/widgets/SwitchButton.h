// A two-state button (a check box) with a title for each state. A tap flips it, offers
// "1" or "0" as the control's value and sends a value-changed event.
#pragma once

#include <string>

#include "ui/widgets/CcbButton.h"

namespace ui {

class SwitchButton : public CcbButton {
  public:
    static engine::Ref<SwitchButton> create();
    bool init() override;

    bool isChecked() const { return checked_; }
    // An empty title leaves the shown title as it is.
    const std::string& getCheckedTitle() const { return checkedTitle_; }
    void setCheckedTitle(std::string title) { checkedTitle_ = std::move(title); }
    const std::string& getNormalTitle() const { return normalTitle_; }
    void setNormalTitle(std::string title) { normalTitle_ = std::move(title); }

    void buttonTapped(engine::Control* sender);
    // Sets the state and shows its title.
    void updateStatus(bool checked);

    // The state is the value at the key, read as a truth; the switch takes no part in
    // conditions or segments. A key path through missing data keeps the state.
    using CcbButton::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    SwitchButton() = default;

  private:
    bool checked_ = false;
    std::string checkedTitle_, normalTitle_;
};

}  // namespace ui
