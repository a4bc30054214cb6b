// The window with a row of tabs along its top edge. Choosing a tab builds that tab's page
// afresh from its layout and starts its data; only one page exists at a time. The feature
// tab windows derive from it and set up each new page for its tab in loadDataForPage.
//
//     TabPanel::create(TabItem::list({{"竞技场", "arena"}, {"竞技场排名", "arena_rank"}}))->show();
//
// The tab at index i has a button tagged 9 - i, drawn at z-order 9 - i. The band of the
// frame above the tabs carries the window's title: its own when it has one, else the
// chosen tab's caption.
#pragma once

#include <string>

#include "engine/controls/ControlButton.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/scene/Label.h"
#include "ui/page/Panel.h"

namespace ui {

class PanelPage;

class TabPanel : public Panel {
  public:
    static constexpr float kWidth = 922, kHeight = 606;
    // The button of the tab at index i is tagged kFirstTabTag - i.
    static constexpr int kFirstTabTag = 9;
    // The title in the band above the tabs.
    static constexpr int kTitleTag = 98;

    static engine::Ref<TabPanel> create(engine::Array* tabItems);
    using Panel::init;
    virtual bool init(engine::Array* tabItems, float width, float height);

    // Replaces the tabs (and drops the page) with these; the first tab is chosen.
    virtual void setTabs(engine::Array* tabItems);
    // As a tap on the tab; false when there is no such tab.
    virtual bool selectTab(int index);

    engine::Array* getTabBtnArr() const { return tabBtnArr_; }
    void setTabBtnArr(engine::Array* buttons) { tabBtnArr_ = buttons; }
    int getNumCurTab() const { return numCurTab_; }
    void setNumCurTab(int index) { numCurTab_ = index; }
    engine::Array* getTabItems() const { return tabItems_; }
    void setTabItems(engine::Array* items) { tabItems_ = items; }

    // The window's own title; empty gives the band back to the chosen tab's caption.
    void setTitle(std::string title);
    const std::string& getTitle() const { return title_; }
    engine::Label* getTitleLabel() const { return titleLabel_; }

  protected:
    TabPanel() = default;
    virtual void tabButtonTapped(engine::Control* button);
    // Every new page passes here; a subclass sets it up for the tab numCurTab, then loads.
    virtual void loadDataForPage(PanelPage* page);

  private:
    void addBackground(engine::Size size);
    void addTabCloseButton(float height);
    void addTitle(float height);
    void showTitle();
    void removeTabs();
    void addTab(engine::Object* element, int index);
    void dropPage();
    void openTabPage();

    engine::Ref<engine::Array> tabBtnArr_;
    engine::WeakRef<engine::ControlButton> currentTab_;
    int numCurTab_ = 0;
    engine::Ref<engine::Array> tabItems_;
    std::string title_;
    engine::Ref<engine::Label> titleLabel_;
};

}  // namespace ui
