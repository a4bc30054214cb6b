#include "ui/page/SoonMessage.h"

#include <cstdio>

#include "engine/scene/Director.h"
#include "engine/scene/Instant.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Sequence.h"
#include "ui/page/PanelScale.h"
#include "ui/page/ScreenHost.h"
#include "ui/text/ColorNames.h"

namespace ui {

using engine::Ref;

namespace {

constexpr const char* kBackdropPicture = "game_pic/guide/guide_alpha.png";
constexpr uint8_t kBackdropOpacity = 100;
constexpr int kMaxLines = 10;
constexpr float kStandardRise = 120, kRiseSeconds = 0.5f, kHoldSeconds = 2.0f;
constexpr int kInitialFontSize = 24, kFontSize = 35;
// Room round the text inside the backdrop, so that the letters do not touch its edge.
constexpr float kPadX = 32, kPadY = 16;

engine::Size screenSize() {
    engine::Node* root = ScreenHost::current().rootLayer();
    return root ? root->contentSize() : engine::Director::instance().winSize();
}

}  // namespace

Ref<SoonMessage> SoonMessage::create() {
    auto toast = Ref<SoonMessage>::adopt(new SoonMessage);
    return toast->init() ? toast : nullptr;
}

bool SoonMessage::init() {
    if (!Node::init()) return false;
    const engine::Size screen = screenSize();
    const int width = static_cast<int>(screen.width);
    setContentSize({static_cast<float>(width), screen.height});
    backdrop_ = engine::Sprite::create(kBackdropPicture);
    if (backdrop_) {
        addChild(backdrop_);
        backdrop_->setAnchorPoint({0.5f, 0.5f});
        backdrop_->setOpacity(kBackdropOpacity);
    }
    label_ = ChatLabel::create(width - width / 6, kMaxLines, kInitialFontSize, "Helvetica");
    if (!label_) return false;
    label_->SetFont(kFontSize, "Helvetica-Bold");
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
    label_->Clear();
    label_->ContentParser(coloredText(text, color));
    const engine::Size laidOut = label_->laidOutSize();
    if (backdrop_) backdrop_->setScale(laidOut.width + kPadX, laidOut.height + kPadY);
    label_->setPosition(-laidOut.width / 2, laidOut.height / 2);
    const engine::Size screen = screenSize();
    setPosition(screen.width / 2, screen.height / 2);
    setVisible(true);
    engine::WeakRef<SoonMessage> self(this);
    runAction(engine::Sequence::create({
        engine::MoveBy::create(riseSeconds, rise),
        engine::DelayTime::create(holdSeconds),
        engine::CallFunc::create([self] {
            if (auto toast = self.lock()) toast->RemoveMe();
        }),
    }));
}

void SoonMessage::RemoveMe() {
    removeFromParent();
}

}  // namespace ui
