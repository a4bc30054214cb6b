#include "ui/page/SoonMessage.h"

#include <cstdio>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Label.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelScale.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/WindowStack.h"
#include "ui/text/ColorNames.h"

namespace ui {

using engine::Ref;

namespace {

// The box is the theme's panel: the window's colour with its outline.
constexpr const char* kBoxPicture = "tongyong/ty_bg_lv3.png";
constexpr engine::Insets kBoxInsets{20, 20, 20, 20};
constexpr int kMaxLines = 10;
constexpr float kStandardRise = 120, kRiseSeconds = 0.5f, kHoldSeconds = 2.0f;
constexpr int kFontSize = 22;
// The text wraps at this width, so a long message makes a few short lines.
constexpr int kMaxTextWidth = 520;
// Steps in which a wrapping text narrows to even out its lines.
constexpr int kBalanceStep = 8;
// Room round the text inside the box, so that the letters do not touch its edge.
constexpr float kPadX = 28, kPadY = 16;
// Where the toast comes to rest, as parts of the screen's height from its foot: the lower
// part of the screen first, where windows keep their buttons and not their titles.
constexpr float kRestingPlaces[] = {0.3f, 0.25f, 0.35f, 0.2f,  0.4f, 0.15f, 0.45f, 0.1f,
                                    0.5f, 0.55f, 0.6f,  0.65f, 0.7f, 0.75f, 0.8f,  0.85f};

engine::Size screenSize() {
    engine::Node* root = ScreenHost::current().rootLayer();
    return root ? root->contentSize() : engine::Director::instance().winSize();
}

// A button that only backs a window, taking the touches that miss the rest.
bool isBacking(const engine::Node& node) {
    return node.tag() == kWindowBackgroundTag || node.tag() == kNoticeBackingTag;
}

// The frame a window draws over those below it, where it shows one.
std::optional<engine::Rect> frameOf(const engine::Node& window, engine::Node& root) {
    auto* panel = dynamic_cast<const Panel*>(&window);
    if (!panel || !panel->isVisible() || panel->isUnderWindows() || !panel->frameNode())
        return std::nullopt;
    return boxOnRoot(*panel->frameNode(), root);
}

bool covers(const engine::Rect& frame, const engine::Rect& box) {
    const engine::Rect both = box.intersection(frame);
    return both.width >= box.width - 0.5f && both.height >= box.height - 0.5f;
}

// A window's title, header rule or button, where the toast must not come to rest; it shows
// only where the frames of the windows above leave it.
struct KeptClear {
    engine::Rect box;
    std::vector<engine::Rect> framesAbove;

    bool isCoveredBy(const engine::Rect& toast) const {
        const engine::Rect both = toast.intersection(box);
        return !both.empty() &&
               std::none_of(framesAbove.begin(), framesAbove.end(),
                            [&](const engine::Rect& frame) { return covers(frame, both); });
    }
};

std::vector<KeptClear> keptClearOnRoot(engine::Node& root) {
    std::vector<KeptClear> found;
    std::vector<engine::Rect> ofWindow;
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        if (!node.isVisible() || dynamic_cast<SoonMessage*>(&node)) return;
        if (node.tag() == kHeaderRuleTag) ofWindow.push_back(boxOnRoot(node, root));
        if (auto* label = dynamic_cast<engine::Label*>(&node);
            label && !label->string().empty() && label->fontSize() >= kTitleFontSize)
            ofWindow.push_back(boxOnRoot(*label, root));
        if (dynamic_cast<engine::ControlButton*>(&node) && !isBacking(node)) {
            ofWindow.push_back(boxOnRoot(node, root));
            return;
        }
        for (const auto& child : node.children()) walk(*child);
    };
    const auto& stack = root.children();
    for (auto window = stack.begin(); window != stack.end(); ++window) {
        ofWindow.clear();
        walk(**window);
        std::vector<engine::Rect> above;
        for (auto upper = std::next(window); upper != stack.end(); ++upper)
            if (const auto frame = frameOf(**upper, root)) above.push_back(*frame);
        for (const engine::Rect& box : ofWindow) found.push_back({box, above});
    }
    return found;
}

// The frames of the windows over the hub, whose edges the toast must not straddle.
std::vector<engine::Rect> framesOnRoot(engine::Node& root) {
    std::vector<engine::Rect> found;
    for (const auto& child : root.children())
        if (const auto frame = frameOf(*child, root)) found.push_back(*frame);
    return found;
}

bool straddles(const engine::Rect& box, const engine::Rect& frame) {
    const engine::Rect both = box.intersection(frame);
    return !both.empty() && (both.width < box.width - 0.5f || both.height < box.height - 0.5f);
}

engine::Rect boxAt(engine::Vec2 centre, engine::Size drawn) {
    return {centre.x - drawn.width / 2, centre.y - drawn.height / 2, drawn.width, drawn.height};
}

}  // namespace

// What the toast keeps clear of on the root layer as the windows stand now.
struct SoonMessage::Surroundings {
    std::vector<KeptClear> kept;
    std::vector<engine::Rect> frames;

    Surroundings() {
        if (engine::Node* root = ScreenHost::current().rootLayer()) {
            kept = keptClearOnRoot(*root);
            frames = framesOnRoot(*root);
        }
    }
    bool coverNothing(const engine::Rect& there) const {
        return std::none_of(kept.begin(), kept.end(),
                            [&](const KeptClear& one) { return one.isCoveredBy(there); });
    }
    bool straddleNone(const engine::Rect& there) const {
        return std::none_of(frames.begin(), frames.end(),
                            [&](const engine::Rect& frame) { return straddles(there, frame); });
    }
};

engine::Size SoonMessage::drawnBox() const {
    return {box_.width * scaleX(), box_.height * scaleY()};
}

// The first of the resting places where the box covers no title, header rule or button and
// lies inside or outside each window; else the first that covers none; the first of all when
// every one would.
engine::Vec2 SoonMessage::restingPlace(const Surroundings& around) const {
    const engine::Size screen = screenSize();
    std::optional<engine::Vec2> clearOfTitles;
    for (const float part : kRestingPlaces) {
        const engine::Vec2 centre{screen.width / 2, screen.height * part};
        const engine::Rect there = boxAt(centre, drawnBox());
        if (!around.coverNothing(there)) continue;
        if (around.straddleNone(there)) return centre;
        if (!clearOfTitles) clearOfTitles = centre;
    }
    return clearOfTitles.value_or(
        engine::Vec2{screen.width / 2, screen.height * kRestingPlaces[0]});
}

// A window that opened, closed or filled in round the toast since it found its place can
// leave a title or a button under it: it then moves to the place it would take now, its
// motion carried along.
void SoonMessage::followWindows(float) {
    const Surroundings around;
    const engine::Rect there = boxAt(rest_, drawnBox());
    if (around.coverNothing(there) && around.straddleNone(there)) return;
    const engine::Vec2 rest = restingPlace(around);
    setPosition(position().x + rest.x - rest_.x, position().y + rest.y - rest_.y);
    rest_ = rest;
}

Ref<SoonMessage> SoonMessage::create() {
    auto toast = Ref<SoonMessage>::adopt(new SoonMessage);
    return toast->init() ? toast : nullptr;
}

bool SoonMessage::init() {
    if (!Node::init()) return false;
    const engine::Size screen = screenSize();
    const int width = static_cast<int>(screen.width);
    setContentSize({static_cast<float>(width), screen.height});
    backdrop_ = engine::NineSliceSprite::create(kBoxPicture, kBoxInsets);
    if (backdrop_) {
        addChild(backdrop_);
        backdrop_->setAnchorPoint({0.5f, 0.5f});
    }
    label_ = ChatLabel::create(textWidth(), kMaxLines, kFontSize, "Helvetica");
    if (!label_) return false;
    label_->setAnchorPoint({0, 0});
    addChild(label_);
    setScale(getPanelScale());
    return true;
}

int SoonMessage::GetColor(std::string_view name) {
    return colorFromName(name);
}

std::string SoonMessage::coloredText(std::string_view text, int color) {
    if (color == kNoToastColor) return std::string(text);
    char open[32];
    std::snprintf(open, sizeof open, "<font color='#%x'>", static_cast<unsigned>(color));
    return open + std::string(text) + "</font>";
}

void SoonMessage::Show(std::string_view text, int color, int fontSize) {
    Show(text, {0, kStandardRise * getPanelScale()}, kRiseSeconds, kHoldSeconds, color, fontSize);
}

void SoonMessage::Show(std::string_view text, engine::Vec2 rise, float riseSeconds,
                       float holdSeconds, int color, int fontSize) {
    const Ref<SoonMessage> keep(this);
    if (engine::Node* root = ScreenHost::current().rootLayer()) root->addChild(this, kToastZOrder);
    if (fontSize != 0) label_->SetFont(fontSize, "Helvetica");
    label_->setOutline(true);
    layOut(coloredText(text, color));
    const engine::Size laidOut = label_->laidOutSize();
    box_ = {laidOut.width + 2 * kPadX, laidOut.height + 2 * kPadY};
    if (backdrop_) backdrop_->setContentSize(box_);
    label_->setPosition(-laidOut.width / 2, laidOut.height / 2);
    rest_ = restingPlace(Surroundings());
    setPosition(rest_.x - rise.x, rest_.y - rise.y);
    setVisible(true);
    schedule(&SoonMessage::followWindows);
    engine::WeakRef<SoonMessage> self(this);
    runAction(engine::Sequence::create({
        engine::MoveBy::create(riseSeconds, rise),
        engine::DelayTime::create(holdSeconds),
        engine::CallFunc::create([self] {
            if (auto toast = self.lock()) toast->RemoveMe();
        }),
    }));
}

// A text that wraps is laid out as narrow as it goes in as many lines, so that its last
// line is no stray word.
void SoonMessage::layOut(const std::string& markup) {
    const int widest = textWidth();
    const auto lay = [&](int width) {
        label_->setWrapWidth(width);
        label_->Clear();
        label_->ContentParser(markup);
        return label_->laidOutSize().height;
    };
    const float oneLine = lay(widest * kMaxLines);
    const float height = lay(widest);
    if (height <= oneLine + 0.5f) return;
    int width = widest;
    while (width > kBalanceStep && lay(width - kBalanceStep) <= height + 0.5f)
        width -= kBalanceStep;
    lay(width);
}

int SoonMessage::textWidth() {
    const int screen = static_cast<int>(screenSize().width);
    return std::min(kMaxTextWidth, screen - 2 * static_cast<int>(kPadX));
}

void SoonMessage::RemoveMe() {
    removeFromParent();
}

}  // namespace ui
