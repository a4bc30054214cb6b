// Told when a window opened from a page closes: the page that opened it implements this.
#pragma once

namespace ui {

class PanelPage;

class PanelDelegate {
  public:
    virtual ~PanelDelegate() = default;
    virtual void detailPanelDidClose(PanelPage* page) { (void)page; }
};

}  // namespace ui
