// Rich text in a column of lines: a markup text laid out inside a wrap width, each line made
// of text pieces (plain or coloured runs) and link buttons (runs inside links), up to a
// maximum number of lines. It breaks lines itself with cached character widths, so line
// breaking never depends on the text renderer. Chat lines, toasts, alerts and the
// loudspeaker show their texts with it; as a layout widget it shows page data through "key",
// "keys", "format" and "replaces".
//
// Layout accumulates: every ContentParser, CreateLabel or CreateButton continues at the
// cursor, so callers Clear before laying out a new text (the reloads do).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Node.h"
#include "ui/config/ControlConfigure.h"
#include "ui/text/ChatLabelParser.h"
#include "ui/text/FontMetrics.h"

namespace ui {

// What a link in rich text points at.
struct ChatLink {
    int32_t managerId = 0;
    int32_t playerId = 0;  // 0: a name link
    std::string name;
};

class ChatLabel : public engine::Node, public ControlConfigure {
  public:
    // Called on touch-down with the link's button as the sender.
    using LinkAction = std::function<void(engine::Control* button)>;

    static engine::Ref<ChatLabel> create();
    static engine::Ref<ChatLabel> create(int wrapWidth, uint8_t maxLines, int fontSize,
                                         std::string fontName);
    bool init() override;

    // A size of 0 keeps the size, a name of 4 bytes or less keeps the name; then measures.
    void SetFont(int size, std::string_view name);
    // Parses and lays out the markup after what is laid out; -1 for an empty markup.
    int ContentParser(std::string_view markup, const LinkAction& playerLink = {},
                      const LinkAction& nameLink = {});
    // Lay out the next piece of a markup text as a text or a link button and remove it from
    // the text; callers repeat until the text is empty. Null when nothing was laid out.
    engine::Node* CreateLabel(std::string& text, int32_t colour);
    engine::Node* CreateButton(std::string& text, int32_t colour, const LinkAction& action);
    void Clear();

    void reloadData(engine::Dictionary* data) override;
    void reloadData(const std::string& text) override;

    // The link a button of a rich-text label stands for; null for any other control.
    static const ChatLink* linkOf(const engine::Control* button);

    // --- settings
    // A template whose first "&" takes the value; empty: the value is shown as it is.
    const std::string& getFormat() const { return format_; }
    void setFormat(std::string format) { format_ = std::move(format); }
    engine::Dictionary* getReplaces() const { return replaces_; }
    void setReplaces(engine::Ref<engine::Dictionary> map) { replaces_ = std::move(map); }
    int wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(int width) { wrapWidth_ = width; }
    const std::string& breakMarker() const { return breakMarker_; }
    void setBreakMarker(std::string marker) { breakMarker_ = std::move(marker); }
    void setOutline(bool outline) { outline_ = outline; }
    // Where link ids are recorded, for the owner to read on a tap; held weakly, and
    // forgotten by Clear.
    void setLinkData(engine::Dictionary* data) { linkData_ = data; }
    uint8_t maxLines() const { return maxLines_; }
    void setMaxLines(uint8_t lines) { maxLines_ = lines; }
    int fontSize() const { return fontSize_; }
    const std::string& fontName() const { return fontName_; }
    const FontMetrics& metrics() const { return *metrics_; }

    // --- what is laid out
    const std::string& laidOutText() const { return laidOutText_; }
    engine::Size laidOutSize() const;
    int lineCount() const { return cursorY_ / metrics_->lineHeight + (cursorX_ > 0 ? 1 : 0); }

  protected:
    ChatLabel(int wrapWidth, uint8_t maxLines, int fontSize, std::string fontName);

  private:
    struct LinkButton {
        engine::WeakRef<engine::Control> button;
        std::optional<ChatLink> link;  // none for a button laid out directly
        LinkAction action;
    };
    // Lays out the next piece of text whose entities are already decoded.
    engine::Node* layOutPiece(std::string& plain, int32_t colour, const ChatLink* link,
                              const LinkAction* action);
    engine::Ref<engine::Node> makeText(const std::string& piece, int32_t colour);
    engine::Ref<engine::Node> makeLink(const std::string& piece, int width, int32_t colour,
                                       const ChatLink* link, const LinkAction& action);
    void layOutPlain(std::string_view markup, int32_t colour, const ChatLink* link = nullptr,
                     const LinkAction* action = nullptr);
    void layOutRun(const ButtonEvent& run, const LinkAction& playerLink,
                   const LinkAction& nameLink);
    void record(const ChatLink& link);
    void linkTouched(engine::Control* button);
    void newLine();
    void showText(const std::string& text);

    std::string format_;
    engine::Ref<engine::Dictionary> replaces_;
    int wrapWidth_;
    int cursorX_ = 0, cursorY_ = 0, maxWidth_ = 0;
    engine::WeakRef<engine::Dictionary> linkData_;
    uint8_t maxLines_;
    std::string fontName_;
    int fontSize_;
    const FontMetrics* metrics_;
    std::string breakMarker_ = "\n";
    std::string laidOutText_;
    bool outline_ = false;
    std::vector<LinkButton> links_;
};

}  // namespace ui
