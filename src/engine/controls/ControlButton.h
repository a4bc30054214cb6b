// A button: a nine-slice background and a title for each control state, a title colour
// per state, a preferred size, and a press that highlights it (and zooms it, unless told
// not to). It swallows the touches it takes. A state without a title, colour or
// background of its own shows the normal state's.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"

namespace engine {

class ControlButton : public Control {
  public:
    static Ref<ControlButton> create();
    static Ref<ControlButton> create(std::string_view title, std::string_view font, float size);
    static Ref<ControlButton> create(NineSliceSprite* background);
    bool init() override;

    void setTitleForState(std::string_view title, ControlState state);
    const std::string& titleForState(ControlState state) const;
    void setTitleColorForState(Color3B colour, ControlState state);
    Color3B titleColorForState(ControlState state) const;
    void setTitleSizeForState(float size, ControlState state);
    float titleSizeForState(ControlState state) const;
    void setTitleFont(std::string_view font);
    void setBackgroundForState(NineSliceSprite* background, ControlState state);
    NineSliceSprite* backgroundForState(ControlState state) const;

    // A zero size lets the title and the background decide.
    void setPreferredSize(Size size);
    Size preferredSize() const { return preferred_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool zoomsOnTouchDown() const { return zoomOnTouchDown_; }
    Label* titleLabel() const { return label_; }

    void setHighlighted(bool highlighted) override;
    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;
    void report(NodeReport& out) const override;

  protected:
    ControlButton() = default;
    void needsLayout() override;

  private:
    template <class Map>
    static auto lookUp(const Map& map, ControlState state) -> decltype(&map.begin()->second);
    Size naturalSize() const;
    void showBackground(NineSliceSprite* shown, Size size);
    void endTouch();

    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color3B> colours_;
    std::map<ControlState, float> sizes_;
    std::map<ControlState, Ref<NineSliceSprite>> backgrounds_;
    Ref<Label> label_;
    Size preferred_;
    float restingScale_ = 1;
    int touchId_ = -1;
    bool zoomOnTouchDown_ = true, touchInside_ = false;
};

}  // namespace engine
