#include "ui/page/InfoPanel.h"

#include "engine/scene/NineSliceSprite.h"

#include "ui/page/LayoutFile.h"
#include "ui/page/PanelPage.h"
#include "ui/page/PanelScale.h"

namespace ui {

using engine::Ref;

namespace {
// The frame stands this much larger than the page it holds.
constexpr float kFrameWider = 5, kFrameTaller = 60;

// A page that draws a window of its own: a nine-slice that spans the whole page.
bool drawsItsOwnFrame(const PanelPage& page) {
    const engine::Size size = page.contentSize();
    for (const auto& child : page.children())
        if (auto* slices = dynamic_cast<const engine::NineSliceSprite*>(child.get());
            slices && slices->isVisible()) {
            const engine::Rect box = slices->boundingBox();
            if (box.minX() <= 0.5f && box.minY() <= 0.5f && box.maxX() >= size.width - 0.5f &&
                box.maxY() >= size.height - 0.5f)
                return true;
        }
    return false;
}

}  // namespace

Ref<InfoPanel> InfoPanel::create(std::string_view layout) {
    auto info = Ref<InfoPanel>::adopt(new InfoPanel);
    return info->init(layout) ? info : nullptr;
}

bool InfoPanel::init(std::string_view layout) {
    if (!AlertPanel::init()) return false;
    if (layout.empty()) return true;
    const Ref<PanelPage> page(dynamic_cast<PanelPage*>(nodeFromCcb(layout).get()));
    if (!page) return true;
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint({0.5f, 0.5f});
    setPage(page);
    addChild(page);
    page->setPosition(contentSize().width / 2, contentSize().height / 2);
    page->setScale(getPanelScale());
    // One frame: the page's own where it draws one, else the alert's round it.
    if (engine::NineSliceSprite* frame = getBgSprite()) {
        const engine::Size size = page->contentSize();
        frame->setContentSize({size.width + kFrameWider, size.height + kFrameTaller});
        frame->setVisible(!drawsItsOwnFrame(*page));
    }
    return true;
}

void InfoPanel::setItem(engine::Dictionary* data) {
    if (PanelPage* page = getPage()) page->reloadControls(data);
}

}  // namespace ui
