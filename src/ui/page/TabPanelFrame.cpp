// The tab window's frame: the window picture, the close button and the title in the band
// above the tabs.
#include <cmath>

#include "engine/scene/NineSliceSprite.h"
#include "ui/page/TabItem.h"
#include "ui/page/TabPanel.h"

namespace ui {

using engine::ControlButton;

namespace {

constexpr engine::Insets kWindowInsets{53, 18, 103, 103};
constexpr float kCloseX = 941, kCloseYOverStandard = 623;
constexpr int kCloseZ = 10;
// The title stands in the middle of the band between the frame's top edge and the tabs
// (56 points), its left edge over the first tab's caption. Type and colour are the theme's
// "title".
constexpr float kTitleLeft = 40, kTitleBelowTop = 28, kTitleSize = 26;
constexpr engine::Color3B kTitleColour{0xF3, 0xF6, 0xFB};

}  // namespace

void TabPanel::addBackground(engine::Size size) {
    auto background = ControlButton::create(
        engine::NineSliceSprite::create("tongyong/ty_window_bg.png", kWindowInsets));
    if (!background) return;
    background->setZoomOnTouchDown(false);
    background->setIgnoreAnchorPointForPosition(false);
    background->setAnchorPoint({0, 0});
    background->setPreferredSize(size);
    addChild(background, 0, kWindowBackgroundTag);
    setFramedWindow(true);
}

void TabPanel::addTabCloseButton(float height) {
    auto close = createButton("tongyong/ty_button_close1.png", "tongyong/ty_button_close2.png");
    if (!close) return;
    close->setIgnoreAnchorPointForPosition(false);
    close->setAnchorPoint({1, 1});
    close->setTouchPriority(0);
    close->setPosition({kCloseX, (std::trunc(height) - kHeight) + kCloseYOverStandard});
    close->addTarget({static_cast<Panel*>(this), &TabPanel::closeFromButton},
                     engine::ControlEvent::touchUpInside);
    addChild(close, kCloseZ, kCloseButtonTag);
    setCloseButton(close);
}

void TabPanel::addTitle(float height) {
    titleLabel_ = engine::Label::create("", "Helvetica", kTitleSize);
    titleLabel_->setColor(kTitleColour);
    titleLabel_->setIgnoreAnchorPointForPosition(false);
    titleLabel_->setAnchorPoint({0, 0.5f});
    titleLabel_->setPosition({kTitleLeft, height - kTitleBelowTop});
    // Under the tabs and the page: a search for a tab's caption meets the tab first.
    addChild(titleLabel_, 0, kTitleTag);
}

void TabPanel::setTitle(std::string title) {
    title_ = std::move(title);
    showTitle();
}

void TabPanel::showTitle() {
    if (!titleLabel_) return;
    std::string shown = title_;
    if (shown.empty() && currentTab_.lock() && tabItems_ && numCurTab_ >= 0 &&
        static_cast<std::size_t>(numCurTab_) < tabItems_->count())
        if (auto* item = tabItems_->at<TabItem>(static_cast<std::size_t>(numCurTab_)))
            shown = item->getTitle();
    titleLabel_->setString(shown);
}

}  // namespace ui
