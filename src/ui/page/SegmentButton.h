// What the page asks of a button that belongs to a segment (a row of radio-style buttons of
// which one is selected). The configurable button implements it; the page drives the
// selection (PanelPage::segmentedButtonAction).
#pragma once

#include <string>

namespace ui {

class SegmentButton {
  public:
    virtual ~SegmentButton() = default;
    // Empty: the button belongs to no segment.
    virtual const std::string& getSegmentName() const = 0;
    // The segment's selection when the page is first shown.
    virtual bool getDefaultSelect() const = 0;
    // A selected button of the segment is drawn above its siblings (z-order 5).
    virtual bool getAutoLayout() const = 0;
};

}  // namespace ui
