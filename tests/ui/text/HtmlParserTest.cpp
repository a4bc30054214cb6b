/*
 * Pins down how the markup parser cuts text into callbacks, and how the two escape functions undo
 * each other. A recorder turns the callbacks into one line of tokens in the order they arrive, and
 * tables compare that line with the expected one. Many rows hold malformed markup, so they fix
 * what the parser does with it and not what HTML would ask for.
 */
#include "ui/text/CBaseHtmlParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes every callback as one token: start(name|key=value...), end(name), data(text),
// comment(text).
class Recorder : public CBaseHtmlParser {
  public:
    using CBaseHtmlParser::Parse;
    std::string tokens;

    // An attribute list that is empty leaves just the name, as in start(b). The views are copied
    // into the token, so the record does not depend on the markup staying alive.
    void OnStartTag(SZ_STRING name, const Attributes& attributes) override {
        std::string token = "start(" + std::string(name);
        for (const auto& [key, value] : attributes)
            token += "|" + std::string(key) + "=" + std::string(value);
        add(token + ")");
    }
    void OnEndTag(SZ_STRING name) override { add("end(" + std::string(name) + ")"); }
    void OnData(SZ_STRING text) override { add("data(" + std::string(text) + ")"); }
    void OnComment(SZ_STRING text) override { add("comment(" + std::string(text) + ")"); }

  private:
    // Tokens are joined by one blank and their content is not escaped, so blanks inside data(a  b)
    // are the text's own.
    void add(const std::string& token) { tokens += (tokens.empty() ? "" : " ") + token; }
};

// Uses a fresh recorder for each markup, and also expects Parse to report success, even for broken
// markup.
std::string tokensOf(std::string_view markup) {
    Recorder recorder;
    EXPECT_TRUE(recorder.Parse("", markup));
    return recorder.tokens;
}

// The escape tests reuse this pair as input and expected output.
struct Case {
    const char* markup;
    const char* tokens;
};

TEST(HtmlParser, ReportsTagsTextAndComments) {
    // A line break after a value ends the attribute list, so c=2 is not reported. A closing slash
    // stays part of the name and brings no end tag, as start(br/) shows.
    const Case cases[] = {
        {"hello", "data(hello)"},
        {"  <b>  \n </b>", "start(b) end(b)"},  // blank text between tags is no data
        {" a  b \t<u>x</u>", "data(a  b) start(u) data(x) end(u)"},
        {"<font color=\"#ff0000\">红</font>", "start(font|color=#ff0000) data(红) end(font)"},
        {"<font color='#ff0000'>", "start(font|color=#ff0000)"},
        {"<font color=#ff0000>", "start(font|color=#ff0000)"},
        {"<a href=\"event:[1,2]\" class=x>", "start(a|href=event:[1,2]|class=x)"},
        {"<a href>x</a>", "start(a) data(x) end(a)"},  // no "=": the list ends
        {"<a x y=1>", "start(a|x y=1)"},               // so a name merges with the next
        {"<a b=>", "start(a)"},
        {"<a b=1\nc=2>", "start(a|b=1)"},
        {"<font color='#f 0'>", "start(font|color=#f 0)"},
        {"< b>x", "start(b) data(x)"},
        {"<br/>", "start(br/)"},
        {"</b extra>tail", "end(b) data(tail)"},
        {"<b", "start(b)"},                // an unclosed tag runs to the end
        {"&amp;&lt;", "data(&amp;&lt;)"},  // entities stay in the data
    };
    for (const auto& c : cases) EXPECT_EQ(tokensOf(c.markup), c.tokens) << c.markup;
}

TEST(HtmlParser, CommentsAndScripts) {
    // A script's content arrives as one comment, with its "<" left unread. The closing tag is
    // matched whatever its case and reported in the opening tag's spelling. A script that is never
    // closed reports no start tag at all.
    const Case cases[] = {
        {"<!--note-->", "comment(note)"},
        {"<p>a<!--x-->", "start(p) data(a) comment(x)"},  // ends with the markup
        {"<!-- a <b> -->c", "comment( a <b> ) data(c)"},
        {"<!--abcdef", "data(def)"},  // unterminated: its last three bytes are markup again
        {"<!--", "start(!--)"},
        {"<SCRIPT>if (a<b) x();</script>tail",
         "start(SCRIPT) comment(if (a<b) x();) end(SCRIPT) data(tail)"},
        {"<script>x", ""},
        {"<script>abcdefghijk<b>zz", "data(zz)"},
    };
    for (const auto& c : cases) EXPECT_EQ(tokensOf(c.markup), c.tokens) << c.markup;
}

TEST(HtmlParser, AStrayOpeningBracketAtTheEndReadsNothing) {
    const Case cases[] = {{"ab<", "data(ab)"}, {"ab<   ", "data(ab)"}, {"<", ""}, {"< ", ""}};
    for (const auto& c : cases) {
        // The markup sits at the end of its own allocation, so AddressSanitizer sees any read past
        // it.
        const std::string markup(c.markup);
        auto exact = std::make_unique<char[]>(markup.size());
        std::copy(markup.begin(), markup.end(), exact.get());
        // The copy has no terminating zero, so the parser has only the view's length to go by.
        EXPECT_EQ(tokensOf({exact.get(), markup.size()}), c.tokens) << c.markup;
    }
}

TEST(HtmlParser, NullMarkupIsEmpty) {
    Recorder recorder;
    // Null markup still counts as a successful parse, with no callback made.
    EXPECT_TRUE(recorder.Parse(nullptr, nullptr));
    EXPECT_EQ(recorder.tokens, "");
}

TEST(HtmlEscape, EscapesAndUnescapesEachMarkOnce) {
    const Case escapes[] = {
        {"a&b&c", "a&amp;b&amp;c"},
        {"a b", "a&nbsp;b"},
        {"<b>&</b>", "&lt;b&gt;&amp;&lt;/b&gt;"},
        {"球队", "球队"},
    };
    for (const auto& c : escapes) {
        std::string text = c.markup;
        // Escapes in place. The "&" of a new entity is not escaped again: "<b>" gives "&lt;b&gt;"
        // and not "&amp;lt;b&amp;gt;".
        CBaseHtmlParser::AbsoluteURL2Relativity(text);
        EXPECT_EQ(text, c.tokens);
        CBaseHtmlParser::Relativity2AbsoluteURL(text);
        EXPECT_EQ(text, c.markup) << "round trip";
    }
    // An "&" that comes out of "&amp;" must not join the letters after it: "&amp;lt;" stops at
    // "&lt;" and does not go on to "<". Entities outside the escaped set, such as "&quot;", are
    // left as they are.
    const Case unescapes[] = {
        {"&amp;lt;b&amp;gt;", "&lt;b&gt;"},  // escaped markup stays text
        {"&amp;amp;", "&amp;"},
        {"x#y#z", "x#y#z"},  // all of the text is shown
        {"&quot;&am&", "&quot;&am&"},
        {"a&nbsp;&nbsp;b", "a  b"},
    };
    for (const auto& c : unescapes) {
        std::string text = c.markup;
        CBaseHtmlParser::Relativity2AbsoluteURL(text);
        EXPECT_EQ(text, c.tokens) << c.markup;
    }
}

}  // namespace
