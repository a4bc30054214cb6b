// Turns rich-text markup into runs of text for the rich-text label. Three tags mean
// something: a link (`a` with an href of the form event:[manager,player] or
// event:manager||name), `u` (underline, recorded) and `font` (a color "#RRGGBB"). Tags
// that follow each other directly share one run and combine their effects; text after an
// inner closing tag starts a new plain run. A run whose tags are never closed is shown as
// the raw markup it came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ui/text/CBaseHtmlParser.h"

namespace ui {

// One run of the markup: its text and what its tags made of it.
struct ButtonEvent {
    static constexpr std::size_t kNoStart = static_cast<std::size_t>(-1);

    int32_t linkManagerId = 0;  // 0: no link
    int32_t linkPlayerId = 0;
    int32_t runColor = 0;  // 0xRRGGBB; 0 is no colour
    std::string linkName;
    bool underline = false;
    std::deque<std::string> tagStack;  // the tags still open in this run
    // Where the run begins in the markup: its first tag's "<", or its text's first byte.
    std::size_t textStart = kNoStart;
    std::string runText;  // as written, entities not yet decoded
    bool closed = false;  // all its tags are closed, or it is plain text
};

class ChatLabelParser final : public CBaseHtmlParser {
  public:
    const std::vector<ButtonEvent>& runs() const { return runs_; }

    void OnStartTag(SZ_STRING name, const Attributes& attributes) override;
    void OnEndTag(SZ_STRING name) override;
    void OnData(SZ_STRING text) override;

  private:
    // The last run while it has no text yet, else a new one.
    ButtonEvent& runForTag();
    std::size_t offsetOf(SZ_STRING view) const;

    std::vector<ButtonEvent> runs_;
};

// The link of an href value, read from that value alone: event:[12,34] is manager 12 and
// player 34, event:12||Bob manager 12 and the name Bob. False when the value holds no link.
bool readLink(std::string_view href, ButtonEvent& run);
// The colour of a font tag's color value "#RRGGBB"; false when it is not hexadecimal.
bool readColour(std::string_view value, int32_t& colour);

}  // namespace ui
