// The hub's loudspeaker strip: loudspeaker messages, one after another in the order they
// came, each for six seconds with the sender's name above the text, where no window above
// meets it (ui::PassingLine).
#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "ui/page/PassingLine.h"
#include "ui/text/ChatLabel.h"

namespace game {

// One message of the strip: its name and its text.
struct LoudSpeaker {
    engine::Ref<ui::ChatLabel> name;
    engine::Ref<ui::ChatLabel> text;
    void Clear() {
        name = nullptr;
        text = nullptr;
    }
};

class ChatLoudSpeaker : public ui::PassingLine {
  public:
    inline static constexpr unsigned kSecondsShown = 6;

    static engine::Ref<ChatLoudSpeaker> create();

    // Two empty labels to draw a message into; both null when either cannot be made.
    LoudSpeaker SpeakerAlloc();
    void PushSpeaker(LoudSpeaker pair);
    // Shows the next message, unless one is on show or none waits.
    void Run();
    void Show(unsigned seconds);
    void Hide(float unused = 0);

    std::size_t queued() const { return queue_.size(); }
    const LoudSpeaker& shown() const { return shown_; }

  private:
    ChatLoudSpeaker() = default;

    LoudSpeaker shown_;
    std::deque<LoudSpeaker> queue_;
};

using ChatLoudSpeakerLoader = engine::LoaderFor<ChatLoudSpeaker, engine::NodeLoader>;

}  // namespace game
