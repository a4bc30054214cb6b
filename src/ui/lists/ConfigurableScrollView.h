// What the scroll grid and the map view share: a plain scroll view that carries the layout
// configuration, and the settings their layouts give them ("ccb", "cells per row",
// "my key", "dir"). Children added to it go into its scrolling content.
#pragma once

#include <string>

#include "engine/controls/ScrollView.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "ui/config/ControlConfigure.h"

namespace ui {

class ConfigurableScrollView : public engine::ScrollView, public ControlConfigure {
  public:
    int getNumbersOfCellsPerRow() const { return numbersOfCellsPerRow_; }
    void setNumbersOfCellsPerRow(int count) { numbersOfCellsPerRow_ = count; }
    // A key path that replaces the control's key.
    const std::string& getMyKey() const { return myKey_; }
    void setMyKey(std::string key) { myKey_ = std::move(key); }
    const std::string& getCcb() const { return ccb_; }
    void setCcb(std::string ccb) { ccb_ = std::move(ccb); }
    float getNumScale() const { return numScale_; }
    void setNumScale(float scale) { numScale_ = scale; }
    // 0 sideways, 1 up and down (the default), 2 both.
    int getDir() const { return dir_; }
    void setDir(int dir) { dir_ = dir; }
    engine::Array* getItems() const { return items_; }
    void setItems(engine::Array* items) { items_ = items; }

    virtual void reloadCells();

  protected:
    ConfigurableScrollView() = default;
    bool initWithTouchPriority(int priority);

  private:
    int numbersOfCellsPerRow_ = 5;
    std::string myKey_, ccb_;
    float numScale_ = 1;
    int dir_ = 1;
    engine::Ref<engine::Array> items_;
};

}  // namespace ui
