// The base of the engine's controls: a layer that is enabled or disabled, selected,
// highlighted, and sends control events to the handlers bound to them.
//
// Handlers can be removed, added and fired again from inside a handler: a handler removed
// meanwhile is not called, one added meanwhile first runs on the next event. An event sent
// from code fires whatever the state; only touches skip a disabled or hidden control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/controls/ControlEvent.h"
#include "engine/controls/ControlHandler.h"
#include "engine/scene/Layer.h"

namespace engine {

enum class ControlState { normal, highlighted, disabled, selected };

class Control : public Layer {
  public:
    static Ref<Control> create();
    bool init() override;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // Disabled outranks highlighted, which outranks selected.
    ControlState state() const;

    void addTarget(const ControlHandler& handler, ControlEvent events);
    // Unbinds the handler from those events; an empty handler unbinds all of them.
    void removeTarget(const ControlHandler& handler, ControlEvent events);
    std::size_t targetCount(ControlEvent event) const;
    // Runs the handlers of each event in the mask, in the order they were bound.
    void sendActionsForControlEvents(ControlEvent events);

    // The handler names a layout bound on this control, for the driver.
    void addLayoutSelector(std::string name);
    const std::string& layoutSelector() const { return layoutSelector_; }

    bool acceptsTouches() const override;
    bool isTouchInside(const Touch& touch) const;
    void report(NodeReport& out) const override;

  protected:
    Control() = default;
    // A control changed state: subclasses show it.
    virtual void needsLayout() {}

  private:
    struct Binding {
        ControlHandler handler;
        ControlEvent event;
        bool removed = false;
    };
    void fire(ControlEvent event);

    std::vector<std::shared_ptr<Binding>> bindings_;
    std::string layoutSelector_;
    bool enabled_ = true, selected_ = false, highlighted_ = false;
};

}  // namespace engine
