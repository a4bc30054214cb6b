/*
 * Follows chat markup from parsing to pressing. The parser tests check how tags become runs with a
 * colour and link ids. The label tests check how those runs are laid out in lines, how links
 * become child buttons, and how a press reports its player through a shared dictionary, a callback
 * or the host. The last tests call the line-breaking function alone, with made-up character
 * widths, so that each expected break can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/controls/ControlButton.h"
#include "support/TextDictionary.h"
#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/text/ChatLabel.h"
#include "ui/text/ChatLabelParser.h"

namespace {

using ui::ButtonEvent;
using ui::ChatLabel;

// Returns the runs by value, since the parser ends with this call.
std::vector<ButtonEvent> runsOf(std::string_view markup) {
    ui::ChatLabelParser parser;
    parser.Parse(std::string_view(), markup);
    return parser.runs();
}

TEST(ChatLabelParser, TagsMakeRunsOfColouredTextAndLinks) {
    struct Case {
        const char* markup;
        const char* text;
        int32_t colour, manager, player;
        const char* name;
    };
    // Two link forms are read: event:[manager,player] gives two ids, and event:manager||name gives
    // one id and a name, with the player left at 0. A colour that is absent or unreadable, like
    // #zz, gives 0. Nested font, u and a tags around one text still make one run. Attribute quotes
    // may be double, single or absent. Tag names are matched by case, so a capital A makes no
    // link, though its text stays.
    const Case cases[] = {
        {R"(<font color="#ff8800">abc</font>)", "abc", 0xff8800, 0, 0, ""},
        {R"(<font color='#ff8800'>abc</font>)", "abc", 0xff8800, 0, 0, ""},
        {R"(<font color=#ff8800>abc</font>)", "abc", 0xff8800, 0, 0, ""},
        {R"(<font color="#zz">abc</font>)", "abc", 0, 0, 0, ""},
        {R"(<font color="#3f8cff"><u><a href="event:[12,34]">Bob</a></u></font>)", "Bob", 0x3f8cff,
         12, 34, ""},
        {R"(<a href="event:12||Bob">Bob</a>)", "Bob", 0, 12, 0, "Bob"},
        // A name may hold a comma; the link is read from its own attribute only.
        {R"(<a href="event:12||Bo,b">x</a>)", "x", 0, 12, 0, "Bo,b"},
        {R"(<a title="event:[1,2]" href="none">x</a>)", "x", 0, 0, 0, ""},
        {R"(<a title="x" href="event:[3,4]">x</a>)", "x", 0, 3, 4, ""},
        {R"(<A href="event:[3,4]">x</A>)", "x", 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const auto runs = runsOf(c.markup);
        // Stops the test here if the count is wrong, because the lines below read the first run.
        ASSERT_EQ(runs.size(), 1u) << c.markup;
        EXPECT_EQ(runs[0].runText, c.text) << c.markup;
        EXPECT_EQ(runs[0].runColor, c.colour) << c.markup;
        EXPECT_EQ(runs[0].linkManagerId, c.manager) << c.markup;
        EXPECT_EQ(runs[0].linkPlayerId, c.player) << c.markup;
        EXPECT_EQ(runs[0].linkName, c.name) << c.markup;
        EXPECT_TRUE(runs[0].closed) << c.markup;
    }
}

TEST(ChatLabelParser, TextAfterAnInnerClosingTagIsAPlainRun) {
    const auto runs =
        runsOf(R"(<font color="#ff0000">abc<font color="#00ff00">def</font>ghi</font>)");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].runColor, 0xff0000);
    EXPECT_EQ(runs[1].runColor, 0x00ff00);
    EXPECT_EQ(runs[2].runText, "ghi");
    // The outer red does not come back after the inner tag closes: abc is red, def is green and
    // ghi has colour 0. Colours are not restored from a stack.
    EXPECT_EQ(runs[2].runColor, 0);
    for (const auto& run : runs) EXPECT_TRUE(run.closed) << run.runText;
}

class ChatLabelTest : public testing_widgets::WidgetFixture {
  protected:
    // The defaults are wide and tall enough that short texts break only at their own markers. The
    // size 24 and the name Helvetica matter to the font test, which expects the name to survive a
    // refused change.
    engine::Ref<ChatLabel> label(int wrap = 600, uint8_t lines = 10) {
        auto made = ChatLabel::create(wrap, lines, 24, "Helvetica");
        scene->addChild(made);
        made->setPosition(20, 600);
        return made;
    }
    // Link buttons are found by type among the label's direct children, in child order, which the
    // tests take as the order of the links in the text. The pointers are borrowed: the label owns
    // the buttons.
    static std::vector<engine::ControlButton*> links(const ChatLabel& label) {
        std::vector<engine::ControlButton*> found;
        for (const auto& child : label.children())
            if (auto* button = dynamic_cast<engine::ControlButton*>(child.get()))
                found.push_back(button);
        return found;
    }
};

TEST_F(ChatLabelTest, ShowsTextWholeDecodedOnceDroppingOnlyABreakMarker) {
    struct Case {
        const char* markup;
        const char* shown;
        int lines;
    };
    // A break marker vanishes from the text but counts as a line, except at the very end, where it
    // opens none. Entities are decoded once, so &amp;lt; ends as &lt; and not as <. A tag the
    // parser doesn't know, such as <b>, is shown as text. A link whose player id is 0 shows
    // nothing at all, so the label has no lines.
    const Case cases[] = {
        {"abc\ndef", "abcdef", 2},
        {"第1名#2", "第1名#2", 1},
        {"abc\n", "abc", 1},
        {"&amp;lt;b&amp;gt;", "&lt;b&gt;", 1},
        {"&lt;b&gt;x", "<b>x", 1},
        {R"(<b>abc<font color="#ff0000">red</font>)", "<b>abcred", 1},
        {R"(<a href="event:[5,0]">nobody</a>)", "", 0},
    };
    for (const Case& c : cases) {
        auto shown = label();
        shown->ContentParser(c.markup);
        EXPECT_EQ(shown->laidOutText(), c.shown) << c.markup;
        EXPECT_EQ(shown->lineCount(), c.lines) << c.markup;
    }
}

TEST_F(ChatLabelTest, ACharacterThatNoLongerFitsMovesToTheNextLine) {
    // The Ref returned here is gone after this line, but the label remains a child of the scene,
    // so its metrics can still be read.
    const auto& widths = label()->metrics().charWidths;
    // The wrap width is exactly that of abc, so four letters can't share one line. The checks ask
    // for a second line and for no letter lost, whichever letters go down.
    auto narrow = label(widths['a'] + widths['b'] + widths['c']);
    narrow->ContentParser("abcd");
    EXPECT_EQ(narrow->laidOutText(), "abcd");
    EXPECT_EQ(narrow->lineCount(), 2);
    EXPECT_EQ(narrow->laidOutSize().height, 2.f * narrow->metrics().lineHeight);
}

TEST_F(ChatLabelTest, TextBeyondTheLastLineIsDropped) {
    // With room for two lines the third text, c, is left out without any mark in its place.
    auto twoLines = label(600, 2);
    twoLines->ContentParser("a\nb\nc");
    EXPECT_EQ(twoLines->laidOutText(), "ab");
}

TEST_F(ChatLabelTest, EveryLinkOpensItsOwnPlayer) {
    auto chat = label();
    auto data = engine::Dictionary::create();
    // One dictionary serves all links of the label. A press writes the pressed link's player into
    // it before the callback runs, so the callback can read the id from there: 11 for the first
    // button, 22 for the second.
    chat->setLinkData(data);
    std::vector<std::string> opened;
    chat->ContentParser(R"(<a href="event:[1,11]">甲</a>和<a href="event:[2,22]">乙</a>)",
                        [&](engine::Control*) { opened.push_back(data->text("player_id")); });
    const auto buttons = links(*chat);
    ASSERT_EQ(buttons.size(), 2u);
    buttons[0]->sendActionsForControlEvents(engine::ControlEvent::touchDown);
    buttons[1]->sendActionsForControlEvents(engine::ControlEvent::touchDown);
    EXPECT_EQ(opened, (std::vector<std::string>{"11", "22"}));
    // The ids can also be read from the button itself, without the shared dictionary.
    EXPECT_EQ(ChatLabel::linkOf(buttons[0])->managerId, 1);
    EXPECT_EQ(ChatLabel::linkOf(buttons[1])->playerId, 22);
}

TEST_F(ChatLabelTest, ANameLinkRecordsTheManagersName) {
    auto chat = label();
    auto data = engine::Dictionary::create();
    chat->setLinkData(data);
    chat->ContentParser(R"(<a href="event:7||青岚飞鹤">青岚飞鹤</a>说：你好)");
    // No button has been pressed: a link with a name is recorded in the dictionary while the
    // content is parsed.
    EXPECT_EQ(data->text("manager_id"), "7");
    EXPECT_EQ(data->text("manager_name"), "青岚飞鹤");
    EXPECT_EQ(chat->laidOutText(), "青岚飞鹤说：你好");
}

TEST_F(ChatLabelTest, ALinkInAReloadedLabelGoesToTheHost) {
    auto shown = label();
    // A reload has no callback argument, so the press has to reach the host, which counts it.
    shown->reloadData(std::string(R"(<a href="event:[3,4]">林远</a>)"));
    ASSERT_EQ(links(*shown).size(), 1u);
    links(*shown)[0]->sendActionsForControlEvents(engine::ControlEvent::touchDown);
    EXPECT_EQ(host.playerTaps, 1);
}

TEST_F(ChatLabelTest, SetFontTakesASizeAndALongEnoughName) {
    auto shown = label();
    // Size and name are judged separately. The first call changes the size to 30 but its
    // three-letter name is too short to be taken; the second has a usable name, but its size of 0
    // leaves the 30 alone.
    shown->SetFont(30, "abc");
    EXPECT_EQ(shown->fontSize(), 30);
    EXPECT_EQ(shown->fontName(), "Helvetica");
    shown->SetFont(0, "WenQuanYi");
    EXPECT_EQ(shown->fontSize(), 30);
    EXPECT_EQ(shown->fontName(), "WenQuanYi");
}

TEST_F(ChatLabelTest, ReloadsFillItsFormatFromData) {
    auto shown = label();
    shown->setKey("rank");
    shown->setFormat("第&名");
    shown->setReplaces(ui::replaceMapFromConfigString("rank=1:冠军"));
    shown->reloadData(support::textDictionary({{"rank", "1"}}).get());
    EXPECT_EQ(shown->laidOutText(), "第冠军名");
    // An empty value blanks the whole label. Neither the old text nor the bare format 第&名 may stay
    // on show.
    shown->reloadData(support::textDictionary({{"rank", ""}}).get());
    EXPECT_EQ(shown->laidOutText(), "");

    auto keyed = label();
    keyed->setKeys(ui::componentsOfString("name,level", ","));
    keyed->setFormat("& Lv.&");
    // The values fill the places in the order of the keys. The & inside A&B is not taken for the
    // second place, so the level still lands after Lv.
    keyed->reloadData(support::textDictionary({{"name", "A&B"}, {"level", "5"}}).get());
    EXPECT_EQ(keyed->laidOutText(), "A&B Lv.5");
    keyed->reloadData(support::textDictionary({{"name", "A&B"}}).get());
    EXPECT_EQ(keyed->laidOutText(), "") << "a place left open blanks the label";
}

// A piece that ended at 0 would leave a caller that moves on by its end stuck at the same byte
// forever. So at a line's start something is always taken, even from broken UTF-8 or with too
// little room.
TEST(FontMetrics, BrokenTextStillMakesProgress) {
    ui::FontMetrics metrics;
    metrics.charWidths.fill(10);
    metrics.wideCharWidth = 20;
    struct Case {
        const char* text;
        int room;
        std::size_t end;
    };
    // Ends are byte offsets: 我 takes three bytes, so its piece ends at 3 although the room of 5 is
    // less than its width of 20. The break marker itself is not part of the piece. The literal
    // with \x80 is split in two because a and b are hex digits and would otherwise be read as part
    // of the escape.
    const Case cases[] = {
        {"\xE6\x88", 100, 2},  // a character cut short
        {"\x80\x80"
         "ab",
         100, 4},                 // continuation bytes where a character should start
        {"\xE6\x88\x91x", 5, 3},  // too wide for the room, taken at the line's start
        {"ab\ncd", 100, 2},       // up to the break marker
    };
    for (const Case& c : cases) {
        const ui::Piece piece = ui::measurePiece(metrics, c.text, c.room, "\n", true);
        EXPECT_EQ(piece.end, c.end) << c.text;
    }
}

// The rich-text label breaks its own lines by the text layout's rule: a number or Latin word
// (with its sign and signs like "%", "/", ":", "×") moves to the next line whole, a closing
// mark goes down with the character before it, and a lone last character gets company.
TEST(FontMetrics, APieceEndsWhereALineMayBreak) {
    ui::FontMetrics metrics;
    metrics.charWidths.fill(10);
    metrics.wideCharWidth = 20;
    struct Case {
        const char* text;
        int room;
        bool atLineStart;
        const char* piece;
    };
    // With 10 for a narrow and 20 for a wide character, 获得300 needs 40 + 30 = 70. A room of 60
    // can't hold it, and since 300 may not be split, the line ends after 获得. In 全能小。 three
    // characters fill the 60, so the mark would start the next line; 小 goes down with it. The
    // space after play stays on the upper line.
    const Case cases[] = {
        {"获得300球券", 60, true, "获得"},
        {"获得-1.5%球券", 70, true, "获得"},
        {"获得3/5:2×4球", 100, true, "获得"},
        {"加入VIP俱乐部", 60, true, "加入"},
        {"300球券", 20, false, ""},            // after another piece: the run begins the next line
        {"1234567", 30, true, "123"},          // wider than the line on its own: cut
        {"全能小。前锋中", 60, true, "全能"},  // 小。 goes down together
        {"全，", 20, true, "全，"},            // nothing to go down with: the mark hangs
        {"全能小前", 60, true, "全能"},        // 前 alone would end the text
        {"全能小前锋中", 60, true, "全能小"},
        {"全能小前\n", 60, true, "全能小"},  // the line after is broken by hand
        {"play ball", 60, true, "play "},
    };
    for (const Case& c : cases) {
        const ui::Piece piece = ui::measurePiece(metrics, c.text, c.room, "\n", c.atLineStart);
        const std::string_view text = c.text;
        // Both offsets count bytes from the start of the text, so the length is their difference.
        EXPECT_EQ(text.substr(piece.start, piece.end - piece.start), c.piece) << c.text;
        // Every case here stops for want of room, not at the end of the text or at a marker, and
        // the piece must say so, even when it is empty.
        EXPECT_TRUE(piece.lineFull) << c.text;
    }
}

}  // namespace
