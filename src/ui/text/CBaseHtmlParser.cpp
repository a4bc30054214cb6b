/*
 * Cuts markup into tokens in one forward walk and hands each to a callback. Parse looks at the
 * byte under its offset and picks the reader for text, comment or tag; the reader reports its
 * token and returns the offset where the next one begins, which must lie further on or the walk
 * would not end. The views given to the callbacks point into the caller's markup. Text is reported
 * with its entities still in it; the two static functions at the end, which encode and decode
 * them, work apart from the walk.
 */
#include "ui/text/CBaseHtmlParser.h"

#include <algorithm>

namespace {

using SZ_STRING = CBaseHtmlParser::SZ_STRING;
constexpr auto npos = SZ_STRING::npos;
// Stops before the ">", so that "</script >" ends a body too.
constexpr SZ_STRING kScriptEnd = "</script";

struct Entity {
    SZ_STRING text;
    char stands;
};
// No entity is the start of another, so the order of the table decides nothing.
constexpr Entity kEntities[] = {{"&amp;", '&'}, {"&gt;", '>'}, {"&lt;", '<'}, {"&nbsp;", ' '}};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::size_t skipSpace(SZ_STRING text, std::size_t at) {
    while (at < text.size() && isSpace(text[at])) ++at;
    return at;
}

SZ_STRING trimRight(SZ_STRING text) {
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Only ASCII letters change, so the bytes of multi-byte characters pass untouched whatever the
// locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(SZ_STRING a, SZ_STRING b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

// A quoted value ends at its quote, an unquoted one at a blank; any value at the tag's end.
std::size_t valueEnd(SZ_STRING tag, std::size_t at, char stop) {
    // A line break ends even a quoted value.
    while (at < tag.size() && tag[at] != stop && tag[at] != '>' && tag[at] != '\r' &&
           tag[at] != '\n')
        ++at;
    return at;
}

// The attributes of a start tag, read from `at` within the tag (its "<" up to its ">"). A name
// without "=" ends the list; so does a blank that never comes after a value.
CBaseHtmlParser::Attributes readAttributes(SZ_STRING tag, std::size_t at) {
    CBaseHtmlParser::Attributes attributes;
    while (true) {
        at = skipSpace(tag, at);
        const std::size_t equals = tag.find('=', at);
        // An "=" that ends the tag has no value; leaving here also keeps the read of the next byte
        // and the start of the value within the tag.
        if (equals == npos || equals + 1 >= tag.size()) break;
        const SZ_STRING name = trimRight(tag.substr(at, equals - at));
        const char quote = tag[equals + 1];
        const bool quoted = quote == '"' || quote == '\'';
        const std::size_t start = equals + (quoted ? 2 : 1);
        const std::size_t end = valueEnd(tag, start, quoted ? quote : ' ');
        if (!name.empty()) attributes.push_back({name, tag.substr(start, end - start)});
        // The search for the next blank also steps over the closing quote.
        at = tag.find(' ', end);
        if (at == npos) break;
    }
    return attributes;
}

}  // namespace

bool CBaseHtmlParser::Parse(const char* base, const char* markup) {
    // A string_view must not be built from a null pointer.
    return Parse(SZ_STRING(base ? base : ""), SZ_STRING(markup ? markup : ""));
}

bool CBaseHtmlParser::Parse(SZ_STRING /*base*/, SZ_STRING markup) {
    markup_ = markup;
    for (std::size_t at = 0; at < markup_.size();) {
        if (markup_[at] != '<') {
            at = readText(at);
        } else if (opensComment(at)) {
            at = readComment(at);
        } else {
            at = readTag(at);
        }
    }
    // The caller's text may go once Parse returns, so the view of it is dropped.
    markup_ = {};
    return true;
}

std::size_t CBaseHtmlParser::after(char c, std::size_t from) const {
    const std::size_t found = markup_.find(c, std::min(from, markup_.size()));
    return found == npos ? markup_.size() : found + 1;
}

std::size_t CBaseHtmlParser::readText(std::size_t at) {
    const std::size_t start = skipSpace(markup_, at);
    const std::size_t end = std::min(markup_.find('<', start), markup_.size());
    const SZ_STRING text = trimRight(markup_.substr(start, end - start));
    // Blanks alone between two tags report nothing. A blank that must survive at an edge is
    // written "&nbsp;", which is not trimmed here.
    if (!text.empty()) OnData(text);
    return end;
}

bool CBaseHtmlParser::opensComment(std::size_t at) const {
    // The size is tested first because size() - 4 would wrap round on a shorter markup. At least
    // one byte must follow "<!--", else it is read as a tag.
    return markup_.size() > 4 && at < markup_.size() - 4 && markup_.substr(at + 1, 3) == "!--";
}

// An unterminated comment gives its last three bytes back to the markup.
std::size_t CBaseHtmlParser::readComment(std::size_t at) {
    const std::size_t body = at + 4;
    const std::size_t end = markup_.find("-->", body);
    // For "<!--a" the last three bytes begin at 2, before the body at 4; max keeps the walk from
    // going back.
    if (end == npos) return std::max(body, markup_.size() - 3);
    OnComment(markup_.substr(body, end - body));
    return end + 3;
}

std::size_t CBaseHtmlParser::readTag(std::size_t at) {
    std::size_t nameStart = at + 1;
    while (nameStart < markup_.size() && markup_[nameStart] == ' ') ++nameStart;
    if (nameStart >= markup_.size()) return markup_.size();  // a bare "<" at the end names nothing
    // The name takes at least one byte, which front() below relies on.
    std::size_t nameEnd = nameStart + 1;
    while (nameEnd < markup_.size() && markup_[nameEnd] != ' ' && markup_[nameEnd] != '>')
        ++nameEnd;
    const SZ_STRING name = markup_.substr(nameStart, nameEnd - nameStart);
    // The first ">" closes the tag, even one inside a quoted value; without any the tag runs to
    // the end.
    const std::size_t close = std::min(markup_.find('>', nameEnd), markup_.size());
    const std::size_t next = std::min(close + 1, markup_.size());
    if (equalsIgnoringCase(name, "script")) return readScript(name, next);
    if (name.front() == '/') {
        OnEndTag(name.substr(1));
        return next;
    }
    OnStartTag(name, readAttributes(markup_.substr(at, close - at), name.size() + 1));
    return next;
}

// A script's body is reported as a comment between its tags, never as markup.
std::size_t CBaseHtmlParser::readScript(SZ_STRING name, std::size_t bodyStart) {
    const std::size_t size = markup_.size();
    // The last offset where the end tag's text fits, itself left out, since a ">" should follow.
    // "<script>x</script>" has 18 bytes, so this is 10 and the end tag is found at 9.
    const std::size_t lastStart = size >= kScriptEnd.size() ? size - kScriptEnd.size() : 0;
    for (std::size_t end = bodyStart; end < lastStart; ++end) {
        if (!equalsIgnoringCase(markup_.substr(end, kScriptEnd.size()), kScriptEnd)) continue;
        OnStartTag(name, {});
        OnComment(markup_.substr(bodyStart, end - bodyStart));
        OnEndTag(name);
        return after('>', end + kScriptEnd.size());
    }
    // Without an end tag no callback is made, and nearly all the rest is skipped.
    return after('>', std::max(bodyStart, lastStart));
}

// Writes into a second string, so that the "&" of an entity just added is not escaped again.
void CBaseHtmlParser::AbsoluteURL2Relativity(std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto* entity = std::ranges::find(kEntities, c, &Entity::stands);
        if (entity == std::end(kEntities)) {
            escaped += c;
        } else {
            escaped += entity->text;
        }
    }
    text = std::move(escaped);
}

void CBaseHtmlParser::Relativity2AbsoluteURL(std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Cuts the view and not the string, whose substr would be a temporary that the view
        // outlives.
        const SZ_STRING rest = SZ_STRING(text).substr(at);
        const auto* entity = std::ranges::find_if(
            kEntities, [&](const Entity& e) { return rest.starts_with(e.text); });
        if (text[at] != '&' || entity == std::end(kEntities)) {
            plain += text[at++];
        } else {
            plain += entity->stands;
            at += entity->text.size();
        }
    }
    text = std::move(plain);
}
