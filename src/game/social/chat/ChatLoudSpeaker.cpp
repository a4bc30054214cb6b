/*
 * Shows queued loudspeaker messages one at a time, each as a pair of name and text labels. A pair
 * from SpeakerAlloc() is queued by PushSpeaker(), which shows nothing by itself; Run() puts up the
 * first one and starts a timer, and Hide() goes on to the next when it fires.
 */
#include "game/social/chat/ChatLoudSpeaker.h"

namespace game {

namespace {

constexpr int kLabelWidth = 220;
constexpr int kFontSize = 24;
constexpr const char* kFont = "Helvetica";
constexpr uint8_t kNameLines = 1, kTextLines = 3;
// The name's line ends where the text's first line begins; a label's lines hang below the
// point it is placed at.
constexpr engine::Vec2 kNamePlace{50, 104}, kTextPlace{35, 75};
constexpr int kLabelZ = 3;

}  // namespace

engine::Ref<ChatLoudSpeaker> ChatLoudSpeaker::create() {
    auto strip = engine::Ref<ChatLoudSpeaker>::adopt(new ChatLoudSpeaker);
    return strip->init() ? strip : nullptr;
}

LoudSpeaker ChatLoudSpeaker::SpeakerAlloc() {
    LoudSpeaker pair{ui::ChatLabel::create(kLabelWidth, kNameLines, kFontSize, kFont),
                     ui::ChatLabel::create(kLabelWidth, kTextLines, kFontSize, kFont)};
    // A pair is whole or empty: if either label fails, the other is let go too.
    if (!pair.name || !pair.text) pair.Clear();
    return pair;
}

void ChatLoudSpeaker::PushSpeaker(LoudSpeaker pair) {
    queue_.push_back(std::move(pair));
}

void ChatLoudSpeaker::Run() {
    // Calling this while a message is up is harmless; the queue is continued from Hide().
    if (isOnShow() || queue_.empty()) return;
    LoudSpeaker next = std::move(queue_.front());
    queue_.pop_front();
    // Hide() leaves the last pair attached to the strip, so it is taken off here before the new
    // one goes on.
    if (shown_.name) shown_.name->removeFromParent();
    if (shown_.text) shown_.text->removeFromParent();
    shown_ = std::move(next);
    if (!shown_.name || !shown_.text) return;
    addChild(shown_.name, kLabelZ);
    shown_.name->setPosition(kNamePlace);
    addChild(shown_.text, kLabelZ);
    shown_.text->setPosition(kTextPlace);
    Show(kSecondsShown);
}

void ChatLoudSpeaker::Show(unsigned seconds) {
    setOnShow(true);
    scheduleOnce(&ChatLoudSpeaker::Hide, static_cast<float>(seconds));
}

void ChatLoudSpeaker::Hide(float) {
    // The flag has to be cleared before Run(), which returns at once while it is set.
    setOnShow(false);
    unschedule(&ChatLoudSpeaker::Hide);
    if (!queue_.empty()) Run();
}

}  // namespace game
