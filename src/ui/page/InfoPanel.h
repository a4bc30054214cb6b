// An alert that shows a layout page instead of a message: the detail popup of items and
// skills and of a page's "openDetail". It has no buttons of its own; the page's controls
// close it.
#pragma once

#include <string_view>

#include "ui/page/AlertPanel.h"

namespace ui {

class InfoPanel : public AlertPanel {
  public:
    // A layout that does not load gives the bare frame.
    static engine::Ref<InfoPanel> create(std::string_view layout);

    using AlertPanel::init;
    bool init(std::string_view layout) override;
    // Reloads the page's controls with the data; nothing without a page.
    virtual void setItem(engine::Dictionary* data);

  protected:
    InfoPanel() = default;
};

}  // namespace ui
