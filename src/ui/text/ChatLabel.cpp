/*
 * Lays out rich text piece by piece at a cursor that runs right along a line and then down. A
 * markup is parsed into runs, each run goes through layOutPlain, and layOutPiece takes from its
 * front what fits on the line, makes a text or a button of it and moves the cursor, until nothing
 * is left or the line limit is reached. Links keep their target and action in links_, where a
 * touch finds them by button. The reloads turn page data into a markup and pass it to showText,
 * which clears first, for the cursor otherwise carries on from the last text.
 */
#include "ui/text/ChatLabel.h"

#include <algorithm>
#include <array>

#include "engine/controls/ControlButton.h"
#include "engine/scene/Label.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/ScreenHost.h"
#include "ui/text/TextTemplate.h"

namespace ui {

namespace {

constexpr int kDefaultMaxLines = 10;
constexpr int kDefaultFontSize = 24;
constexpr std::string_view kDefaultFont = "Helvetica";
constexpr engine::Color3B kOutlineColour{221, 221, 221};
constexpr float kOutlineWidth = 0.8f;
constexpr engine::Vec2 kTopLeft{0, 1};

// Takes the low 24 bits as red, green and blue: 0xFF8000 gives 255, 128, 0. The casts cut off
// whatever lies above each byte.
engine::Color3B colourOf(int32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb)};
}

std::string decoded(std::string_view markup) {
    std::string plain(markup);
    CBaseHtmlParser::Relativity2AbsoluteURL(plain);
    return plain;
}

// The outline is four grey copies behind the text, a hair off in each direction.
void addOutline(engine::Label& text) {
    // The copies are children of the text, so these offsets are relative to it and the outline
    // moves with it.
    constexpr std::array<engine::Vec2, 4> kOffsets{
        {{-kOutlineWidth, 0}, {kOutlineWidth, 0}, {0, -kOutlineWidth}, {0, kOutlineWidth}}};
    for (const engine::Vec2 offset : kOffsets) {
        auto copy = engine::Label::create(text.string(), text.fontName(), text.fontSize());
        copy->setColor(kOutlineColour);
        copy->setAnchorPoint({0, 0});
        copy->setPosition(offset);
        text.addChild(copy, -1);
    }
}

}  // namespace

// metrics_ is built from fontName_ and fontSize_, which works because the class declares both
// before it; members are initialised in the order of declaration.
ChatLabel::ChatLabel(int wrapWidth, uint8_t maxLines, int fontSize, std::string fontName)
    : wrapWidth_(wrapWidth),
      maxLines_(maxLines),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      metrics_(&FontMetrics::of(fontName_, fontSize_)) {}

engine::Ref<ChatLabel> ChatLabel::create() {
    return create(0, kDefaultMaxLines, kDefaultFontSize, std::string(kDefaultFont));
}

engine::Ref<ChatLabel> ChatLabel::create(int wrapWidth, uint8_t maxLines, int fontSize,
                                         std::string fontName) {
    auto label = engine::Ref<ChatLabel>::adopt(
        new ChatLabel(wrapWidth, maxLines, fontSize, std::move(fontName)));
    return label->init() ? label : nullptr;
}

bool ChatLabel::init() {
    if (!Node::init()) return false;
    SetFont(fontSize_, fontName_);
    // A wrap width of 0 stands for the node's own width; reloadData asks again, for a width that
    // is set after this.
    if (wrapWidth_ == 0) wrapWidth_ = static_cast<int>(contentSize().width);
    setContentSize({static_cast<float>(wrapWidth_), static_cast<float>(metrics_->lineHeight)});
    return true;
}

// Pieces already laid out keep their old font, and the cursor stays where it was, so the font is
// best set on a cleared label.
void ChatLabel::SetFont(int size, std::string_view name) {
    if (size != 0) fontSize_ = size;
    if (name.size() > 4) fontName_ = name;
    metrics_ = &FontMetrics::of(fontName_, fontSize_);
}

// Counts the line the cursor stands on even if it is still empty: with a line height of 30, one
// line that came out full gives a height of 60, while lineCount gives 1.
engine::Size ChatLabel::laidOutSize() const {
    return {static_cast<float>(maxWidth_), static_cast<float>(cursorY_ + metrics_->lineHeight)};
}

void ChatLabel::newLine() {
    cursorX_ = 0;
    cursorY_ += metrics_->lineHeight;
}

// The wrap width, font and line limit stay. The link data goes, so an owner that wants ids
// recorded sets it again after each clear or reload.
void ChatLabel::Clear() {
    removeAllChildren();
    links_.clear();
    cursorX_ = cursorY_ = maxWidth_ = 0;
    linkData_.reset();
    setContentSize({});
    laidOutText_.clear();
}

// Only a break marker left over at the end is dropped: it ended the line already.
engine::Node* ChatLabel::layOutPiece(std::string& plain, int32_t colour, const ChatLink* link,
                                     const LinkAction* action) {
    if (plain.empty()) return nullptr;
    // The quotient is the number of lines already ended. Past the limit the rest is emptied, not
    // just left, because callers loop until the text is empty.
    if (cursorY_ / metrics_->lineHeight >= maxLines_) {
        plain.clear();
        return nullptr;
    }
    // A text that is nothing but the break marker moves down a line and makes no node; this is how
    // a break of its own between two runs works.
    if (!action && plain == breakMarker_) {
        newLine();
        plain.clear();
        return nullptr;
    }
    // Only the room left on this line is offered: with a wrap width of 300 and the cursor at 120,
    // that is 180. The last argument tells whether the line is still empty.
    const Piece piece =
        measurePiece(*metrics_, plain, wrapWidth_ - cursorX_, breakMarker_, cursorX_ == 0);
    const std::string text = plain.substr(piece.start, piece.end - piece.start);
    laidOutText_ += text;
    // Erases from the front, not from piece.start, so what the measuring left out before the piece
    // goes too.
    plain.erase(0, piece.end);
    if (plain == breakMarker_) plain.clear();
    engine::Ref<engine::Node> node;
    if (!text.empty())
        node = action ? makeLink(text, piece.width, colour, link, *action) : makeText(text, colour);
    if (node) {
        node->setAnchorPoint(kTopLeft);
        // Lines go down from the label's origin, so y is negative: at a line height of 30 the
        // third line stands at -60.
        node->setPosition(static_cast<float>(cursorX_), static_cast<float>(-cursorY_));
        addChild(node);
        cursorX_ += static_cast<int>(node->contentSize().width);
    }
    // The width must be noted before newLine sets the cursor back to 0.
    maxWidth_ = std::max(maxWidth_, cursorX_);
    if (piece.lineFull) newLine();
    return node;
}

engine::Ref<engine::Node> ChatLabel::makeText(const std::string& piece, int32_t colour) {
    auto text = engine::Label::create(piece, fontName_, static_cast<float>(fontSize_));
    if (!text) return nullptr;
    // 0 means that no colour was given, so a run that asks for pure black keeps the default colour
    // as well.
    if (colour != 0) text->setColor(colourOf(colour));
    if (outline_) addOutline(*text);
    return text;
}

// The button is exactly as wide as its piece, so that a link flows with the text around it.
engine::Ref<engine::Node> ChatLabel::makeLink(const std::string& piece, int width, int32_t colour,
                                              const ChatLink* link, const LinkAction& action) {
    auto button = engine::ControlButton::create(piece, fontName_, static_cast<float>(fontSize_));
    if (!button) return nullptr;
    if (colour != 0) button->setTitleColorForState(colourOf(colour), engine::ControlState::normal);
    button->setPreferredSize({static_cast<float>(width), static_cast<float>(metrics_->lineHeight)});
    button->setZoomOnTouchDown(false);
    button->addTarget(engine::ControlHandler(this, &ChatLabel::linkTouched),
                      engine::ControlEvent::touchDown);
    // The button is held weakly and serves as the key in linkTouched and linkOf; the action is
    // copied, since the caller's may not last until the touch.
    links_.push_back({button.get(), link ? std::optional(*link) : std::nullopt, action});
    return button;
}

engine::Node* ChatLabel::CreateLabel(std::string& text, int32_t colour) {
    // The caller's text is markup, but measuring and breaking need the characters themselves. What
    // remains is escaped again on the way out, so the next call can decode it without harm, and
    // its blanks come back as "&nbsp;".
    std::string plain = decoded(text);
    engine::Node* node = layOutPiece(plain, colour, nullptr, nullptr);
    CBaseHtmlParser::AbsoluteURL2Relativity(plain);
    text = std::move(plain);
    return node;
}

// Works as CreateLabel does, but the button carries no link, so linkOf gives null for it.
engine::Node* ChatLabel::CreateButton(std::string& text, int32_t colour, const LinkAction& action) {
    std::string plain = decoded(text);
    engine::Node* node = layOutPiece(plain, colour, nullptr, &action);
    CBaseHtmlParser::AbsoluteURL2Relativity(plain);
    text = std::move(plain);
    return node;
}

// The loop counts on each call either to shorten the text or to move down a line, towards the
// limit where the rest is dropped.
void ChatLabel::layOutPlain(std::string_view markup, int32_t colour, const ChatLink* link,
                            const LinkAction* action) {
    std::string plain = decoded(markup);
    while (!plain.empty()) layOutPiece(plain, colour, link, action);
}

int ChatLabel::ContentParser(std::string_view markup, const LinkAction& playerLink,
                             const LinkAction& nameLink) {
    if (markup.empty()) return -1;
    ChatLabelParser parser;
    parser.Parse(std::string_view(), markup);
    const auto& runs = parser.runs();
    std::size_t rawFrom = ButtonEvent::kNoStart;  // where markup left open begins
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const ButtonEvent& run = runs[i];
        if (rawFrom != ButtonEvent::kNoStart) {
            // A run whose tags were not closed is shown as it was typed, tags included, up to
            // where the next run starts. In "<u>a<b>c</b>" the first run is open, so "<u>a"
            // appears as plain text and then "c" as its own run. max keeps the unsigned length
            // from wrapping.
            layOutPlain(markup.substr(rawFrom, std::max(run.textStart, rawFrom) - rawFrom), 0);
            rawFrom = ButtonEvent::kNoStart;
        }
        if (run.closed) {
            layOutRun(run, playerLink, nameLink);
            continue;
        }
        rawFrom = run.textStart;
        // The last run has no successor to end it, so its raw markup goes on to the end of the
        // text.
        if (i + 1 == runs.size()) layOutPlain(markup.substr(rawFrom), 0);
    }
    return 0;
}

// A link with neither a player nor a name shows nothing.
void ChatLabel::layOutRun(const ButtonEvent& run, const LinkAction& playerLink,
                          const LinkAction& nameLink) {
    // A manager id of 0 marks a run without a link, so "event:[0,5]" shows as plain text.
    if (run.linkManagerId == 0) return layOutPlain(run.runText, run.runColor);
    const ChatLink link{run.linkManagerId, run.linkPlayerId, run.linkName};
    record(link);
    if (link.playerId != 0) return layOutPlain(run.runText, run.runColor, &link, &playerLink);
    if (!link.name.empty()) layOutPlain(run.runText, run.runColor, &link, &nameLink);
}

void ChatLabel::record(const ChatLink& link) {
    engine::Dictionary* data = linkData_.get();
    // There is no data when none was set, after a clear, or once its owner has let it go.
    if (!data) return;
    data->setInt("manager_id", link.managerId);
    if (link.playerId != 0) {
        data->setInt("player_id", link.playerId);
    } else if (!link.name.empty()) {
        data->setText("manager_name", link.name);
    }
}

// The tapped link's own ids go into the link data first, so that every link of a text opens
// its own player, whichever was laid out last.
void ChatLabel::linkTouched(engine::Control* button) {
    const auto found = std::ranges::find_if(
        links_, [&](const LinkButton& entry) { return entry.button.get() == button; });
    if (found == links_.end()) return;
    if (found->link) record(*found->link);
    const LinkAction action = found->action;  // the action may clear the label
    if (action) action(button);
}

// The result points into the label's list: it is good only until that label is cleared or lays out
// another link.
const ChatLink* ChatLabel::linkOf(const engine::Control* button) {
    const auto* label = button ? dynamic_cast<const ChatLabel*>(button->parent()) : nullptr;
    if (!label) return nullptr;
    for (const LinkButton& entry : label->links_)
        if (entry.button.get() == button && entry.link) return &*entry.link;
    return nullptr;
}

// The actions look up the current screen when the link is touched, not when the text is laid out.
void ChatLabel::showText(const std::string& text) {
    Clear();
    ContentParser(
        text, [](engine::Control* button) { ScreenHost::current().playerLinkTapped(button); },
        [](engine::Control* button) { ScreenHost::current().managerLinkTapped(button); });
}

void ChatLabel::reloadData(engine::Dictionary* data) {
    ControlConfigure::reloadData(data);
    if (!isVisible()) return;
    // Must come before showText, whose Clear sets the content size to zero.
    if (wrapWidth_ == 0) wrapWidth_ = static_cast<int>(contentSize().width);
    if (!getKey().empty()) {
        reloadData(textForKeyPath(data, getKey()));
    } else if (getKeys()) {
        // A template with a placeholder still open is not shown half filled. The single blank is
        // trimmed by the parser and yields no run, so the label ends up empty.
        const TextTemplate filled = filledText(format_, getKeys(), dataScope(data), replaces_);
        showText(filled.hasOpenPlaceholder() ? " " : filled.text());
    }
    if (!data) Clear();
}

// Unlike the dictionary form, the text form applies no conditions.
void ChatLabel::reloadData(const std::string& text) {
    if (text.empty()) return Clear();
    if (format_.empty()) return showText(text);
    // The replacement is looked up by the raw value, before the template is filled; with the
    // format "Lv. &" a value of 7 shows as "Lv. 7".
    std::string value = text;
    const engine::Dictionary* table = replaces_ ? replaces_->dict(getKey()) : nullptr;
    if (!getKey().empty() && table) value = table->text(value);
    showText(TextTemplate(format_).replaceNextFormat(value).text());
}

}  // namespace ui
