/*
 * Gathers the parser's callbacks into runs, each a stretch of text with the colour, underline and
 * link of the tags opened just before it. Tags that follow one another share a run until text
 * arrives; the next tag or text after that starts a new one, which takes nothing from the tags
 * around it. End tags empty a run's stack of open tags and so mark it closed, and ChatLabel shows
 * runs left open as raw markup.
 */
#include "ui/text/ChatLabelParser.h"

#include <algorithm>
#include <string>

#include "engine/core/TextNumber.h"
#include "transport/ac_base64.h"

namespace ui {

namespace {

constexpr std::string_view kBracketLink = "event:[";
constexpr std::string_view kPlainLink = "event:";

// Where the link's ids start, and whether they stand in brackets.
std::size_t idsStart(std::string_view href, bool& bracketed) {
    // The bracketed form is tried first, because the plain one matches it too and would leave the
    // "[" in front of the ids.
    std::size_t at = href.find(kBracketLink);
    bracketed = at != std::string_view::npos;
    if (bracketed) return at + kBracketLink.size();
    at = href.find(kPlainLink);
    return at == std::string_view::npos ? at : at + kPlainLink.size();
}

}  // namespace

// A name may hold a comma: whichever of "," and "||" comes first separates.
bool readLink(std::string_view href, ButtonEvent& run) {
    bool bracketed = false;
    const std::size_t ids = idsStart(href, bracketed);
    if (ids == std::string_view::npos) return false;
    const std::size_t comma = href.find(',', ids), bars = href.find("||", ids);
    // A separator that is missing is npos, the largest value, and so loses. "event:[12,345]" gives
    // manager 12 and player 345; "event:12||red,blue" gives manager 12 and the name "red,blue".
    const bool byId = comma < bars;
    const std::size_t separator = std::min(comma, bars);
    if (separator == std::string_view::npos) return false;
    const std::size_t second = separator + (byId ? 1 : 2);
    const std::size_t end = bracketed ? href.find(']', second) : href.size();
    if (end == std::string_view::npos) return false;
    // The run is written only from here on, so a link that cannot be read leaves it as it was.
    run.linkManagerId = engine::parseInt(href.substr(ids, separator - ids));
    const std::string_view tail = href.substr(second, end - second);
    if (byId) {
        run.linkPlayerId = engine::parseInt(tail);
    } else {
        run.linkName = tail;
    }
    return true;
}

bool readColour(std::string_view value, int32_t& colour) {
    // The first character is dropped whatever it is, so at least one digit must follow it.
    if (value.size() < 2) return false;
    // The conversion leaves out its text's last character, which the tag's quote fills.
    const std::string digits = std::string(value.substr(1)) + '"';
    const int read = HexStrToInt(digits.c_str());
    if (read < 0) return false;
    colour = read;
    return true;
}

// Holds only for views into the markup, and only while a parse is under way.
std::size_t ChatLabelParser::offsetOf(SZ_STRING view) const {
    return static_cast<std::size_t>(view.data() - markup().data());
}

ButtonEvent& ChatLabelParser::runForTag() {
    if (runs_.empty() || !runs_.back().runText.empty()) runs_.emplace_back();
    return runs_.back();
}

void ChatLabelParser::OnStartTag(SZ_STRING name, const Attributes& attributes) {
    ButtonEvent& run = runForTag();
    // Searches back from the name, since blanks may stand between it and its "<". Only the first
    // tag of a run sets the start.
    if (run.textStart == ButtonEvent::kNoStart) run.textStart = markup().rfind('<', offsetOf(name));
    run.tagStack.emplace_back(name);
    if (name == "u") run.underline = true;
    for (const auto& [attribute, value] : attributes) {
        if (name == "a" && attribute == "href" && value.size() > 2) readLink(value, run);
        if (name == "font" && attribute == "color") readColour(value, run.runColor);
    }
}

void ChatLabelParser::OnData(SZ_STRING text) {
    if (runs_.empty() || !runs_.back().runText.empty()) {
        runs_.emplace_back();
        // Text outside any new tag has no end tag to wait for; left open, it would be taken for
        // raw markup.
        runs_.back().closed = true;
    }
    ButtonEvent& run = runs_.back();
    if (run.textStart == ButtonEvent::kNoStart) run.textStart = offsetOf(text);
    run.runText = text;
}

// A closing tag that does not match the innermost open one is ignored.
void ChatLabelParser::OnEndTag(SZ_STRING name) {
    // Looks back for the last run that still has an open tag. In "<u>a<b>c</u>" that is the "b"
    // run, so "</u>" closes nothing and both runs stay open.
    const auto open = std::ranges::find_if(runs_.rbegin(), runs_.rend(),
                                           [](const auto& run) { return !run.tagStack.empty(); });
    if (open == runs_.rend() || open->tagStack.back() != name) return;
    open->tagStack.pop_back();
    if (open->tagStack.empty()) open->closed = true;
}

}  // namespace ui
