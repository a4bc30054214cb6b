/*
 * Checks the codec by round trips: fields given as JSON or as a dictionary are encoded into a
 * message body, which the client's own message classes then decode into a dictionary to compare.
 * Some tests fix single rules, such as defaults, conversions and the wording of problems. Another
 * probes the shape of each reply and push class, fills all its fields and expects them back. The
 * last goes the other way and decodes request bodies.
 */
#include "MessageCodec.h"

#include <gtest/gtest.h>

#include "GameClient.h"
#include "MessageShape.h"
#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/io/JsonReader.h"
#include "protocol/InboundMessages.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/classic_boss.h"
#include "protocol/ids/login.h"
#include "protocol/ids/players.h"
#include "protocol/ids/system.h"

namespace {

using practice::MessageCodec;

// The reply of the id built from the JSON, as the client's dictionary of it.
struct Built {
    // Null when nothing was encoded or the client's class could not decode the body.
    engine::Ref<engine::Dictionary> fields;
    std::vector<std::string> problems;
};

// Problems do not by themselves prevent a body: what is wrong is named and the rest is still
// encoded, so a test can look at both members.
Built build(uint16_t id, const char* json, long long now = 0) {
    Built built;
    const auto parsed = engine::JsonReader::parseDictionary(json);
    const auto body = MessageCodec::encodeInbound(id, parsed, now, built.problems);
    if (body) built.fields = practice_test::replyFields({id, 0, *body});
    return built;
}

TEST(MessageCodec, AFieldLeftOutKeepsItsDefaultAndTheFieldsAfterItStillLoad) {
    // userId, the first field, is 64 bits: a message dictionary without it would stop
    // loading there.
    const auto built = build(msg::PlayerGameData, R"({"managerName": "云天", "camp": 2})");
    ASSERT_TRUE(built.fields);
    EXPECT_TRUE(built.problems.empty());
    EXPECT_EQ(built.fields->text("userId"), "0");
    EXPECT_EQ(built.fields->text("managerName"), "云天");
    EXPECT_EQ(built.fields->text("camp"), "2");
}

TEST(MessageCodec, JsonValuesBecomeTheFieldsTexts) {
    // Each value tests one conversion: the number 42 in a text field becomes its digits, true
    // becomes 1, 1.9 is cut to 1 and not rounded, and the text "7" fills a number field. The
    // second player leaves out lockOverTime and gets 0.
    const auto built = build(msg::PlayerList, R"({
        "players": [{"npcId": 3, "npcLastName": 42, "level": true, "exp": 1.9, "icon": null},
                    {"npcId": "7"}],
        "forms": [{"section": 1, "pg": 101}]})");
    ASSERT_TRUE(built.fields);
    const auto* players = built.fields->array("players");
    ASSERT_EQ(players->count(), 2u);
    EXPECT_EQ(players->dictAt(0)->text("npcId"), "3");
    EXPECT_EQ(players->dictAt(0)->text("npcLastName"), "42");
    EXPECT_EQ(players->dictAt(0)->text("level"), "1");
    EXPECT_EQ(players->dictAt(0)->text("exp"), "1");
    EXPECT_EQ(players->dictAt(1)->text("npcId"), "7");
    EXPECT_EQ(players->dictAt(1)->text("lockOverTime"), "0");
    EXPECT_EQ(built.fields->array("forms")->dictAt(0)->text("pg"), "101");
    // A list that was left out comes back as an empty list and not as null.
    EXPECT_EQ(built.fields->array("managerPlayer")->count(), 0u);
}

TEST(MessageCodec, ListsOfNumbersAndSingleCharacters) {
    const auto list = build(msg::RoleDefaultPlayerList, R"({"players": [4, "5", -1]})");
    ASSERT_TRUE(list.fields);
    const auto* players = list.fields->array("players");
    ASSERT_EQ(players->count(), 3u);
    EXPECT_EQ(players->textAt(2), "-1");

    const auto card = build(msg::ClassicManagerCardNotify, R"({"cardId": 8, "cardAvailable": 1})");
    ASSERT_TRUE(card.fields);
    EXPECT_EQ(card.fields->text("cardAvailable"), "1");
    // A single-character field left out reads as 0, in the same numeric form as the 1 above.
    EXPECT_EQ(build(msg::ClassicManagerCardNotify, "{}").fields->text("cardAvailable"), "0");
}

TEST(MessageCodec, NowTextsCountFromTheServerTime) {
    // The offset is added to the time passed in: 1700000000 + 600 and 1700000000 - 5. Without an
    // offset the text gives the time itself.
    const auto built = build(msg::AutoMatchInfo,
                             R"({"matchRecoveTime": "@now+600", "matchFightEndTime": "@now-5",
                                 "matchNums": "@now"})",
                             1'700'000'000);
    EXPECT_EQ(built.fields->text("matchRecoveTime"), "1700000600");
    EXPECT_EQ(built.fields->text("matchFightEndTime"), "1699999995");
    EXPECT_EQ(built.fields->text("matchNums"), "1700000000");
}

TEST(MessageCodec, KeysThatAreNoFieldAndValuesOfTheWrongKindAreNamed) {
    const auto built = build(msg::PlayerList, R"({"player": [], "comprehensive": [1],
        "players": [{"levle": 3}, 5], "forms": {}})");
    ASSERT_TRUE(built.fields);
    // The comparison fixes the order too: problems inside list elements come before that of their
    // list, and unknown keys of the message itself come last.
    EXPECT_EQ(built.problems, (std::vector<std::string>{
                                  "PlayerListResult.players[] has no field \"levle\"",
                                  "PlayerListResult.players wants a list of objects",
                                  "PlayerListResult.comprehensive wants a number",
                                  "PlayerListResult.forms wants a list",
                                  "PlayerListResult has no field \"player\"",
                              }));
    // The element 5 is no object but still takes its place in the list, so the positions of the
    // others do not shift.
    EXPECT_EQ(built.fields->array("players")->count(), 2u);
}

using practice::FieldKind;
using practice::FieldShapes;

// Reads the fields from the message class itself, so the tests need no field list of their own.
// The message is lent to the callback by reference and must not be kept after it returns.
practice::FieldShapes shapesOf(uint16_t id) {
    return practice::probeShape([id](const std::function<void(AcProtocol&)>& use) {
        WithInboundMessage(id, [&](AcProtocol& message) {
            use(message);
            return 0;
        });
    });
}

// Every field set to a value that only a field of the right kind gives back as written.
engine::Ref<engine::Dictionary> sample(const FieldShapes& shapes) {
    auto out = engine::Dictionary::create();
    for (const auto& field : shapes) {
        if (field.kind == FieldKind::Number) out->setText(field.name, "7");
        // Adding the field's name makes each text differ, so two text fields that were swapped
        // would be noticed, and the leading character takes several bytes in UTF-8. Numbers are
        // all 7 and would not show a swap.
        if (field.kind == FieldKind::Text) out->setText(field.name, "字" + field.name);
        // Given as a number, because a character field is read back as its code: 65 and not the
        // letter A.
        if (field.kind == FieldKind::Character)
            out->set(field.name, engine::Number::createInteger(65));
        auto list = engine::Array::create();
        if (field.kind == FieldKind::NumberList) list->addText("3");
        // A list of records gets one element, filled by the same rules, so nested records are
        // covered at every depth.
        if (field.kind == FieldKind::RecordList) list->add(sample(field.record));
        // The list is created for every kind of field but stored only if something was added;
        // otherwise it would overwrite the number or text set above.
        if (!list->empty()) out->set(field.name, list);
    }
    return out;
}

// The counterpart of sample: a value changed there has to change here as well.
void expectSampled(const FieldShapes& shapes, const engine::Dictionary& got,
                   const std::string& where) {
    for (const auto& field : shapes) {
        // The path grows by one name at each level, so a failure deep in a record names the exact
        // field.
        const std::string at = where + "." + field.name;
        if (field.kind == FieldKind::Number) EXPECT_EQ(got.text(field.name), "7") << at;
        if (field.kind == FieldKind::Text) EXPECT_EQ(got.text(field.name), "字" + field.name) << at;
        if (field.kind == FieldKind::Character) EXPECT_EQ(got.text(field.name), "65") << at;
        if (field.kind == FieldKind::NumberList)
            EXPECT_EQ(got.array(field.name)->textAt(0), "3") << at;
        if (field.kind == FieldKind::RecordList) {
            const auto* element = got.array(field.name)->dictAt(0);
            // Ends only this level of the check, before a missing element would be dereferenced.
            ASSERT_TRUE(element) << at;
            expectSampled(field.record, *element, at);
        }
    }
}

TEST(MessageCodec, EveryReplyAndPushFillsEachOfItsFields) {
    std::size_t classes = 0;
    for (const auto& info : protocol::allMessages()) {
        // Requests are skipped because encodeInbound builds only what the server sends.
        if (info.kind != protocol::MessageKind::Reply && info.kind != protocol::MessageKind::Push)
            continue;
        const FieldShapes shapes = shapesOf(info.id);
        std::vector<std::string> problems;
        const auto body = MessageCodec::encodeInbound(info.id, sample(shapes), 0, problems);
        ASSERT_TRUE(body) << info.name;
        EXPECT_TRUE(problems.empty()) << info.name;
        const auto got = practice_test::replyFields({info.id, 0, *body});
        ASSERT_TRUE(got) << info.name;
        expectSampled(shapes, *got, std::string(info.name));
        ++classes;
    }
    // Without a lower bound the test would also pass if the catalogue were empty or the filter
    // above skipped everything.
    EXPECT_GT(classes, 400u);
}

TEST(MessageCodec, RequestsDecodeWithTheClassOfTheirId) {
    // A request and its reply share one id, so the direction decides which class is meant.
    EXPECT_EQ(MessageCodec::requestName(msg::PlayerLogin), "PlayerLoginRqueset");
    EXPECT_EQ(MessageCodec::inboundName(msg::PlayerLogin), "PlayerLoginResult");
    EXPECT_EQ(MessageCodec::inboundId("SysTimeNotify"), msg::SysTimeNotify);
    // 0 stands for a name that is no inbound class, even though a request has it.
    EXPECT_EQ(MessageCodec::inboundId("PlayerLoginRqueset"), 0);
    EXPECT_FALSE(MessageCodec::hasInbound(msg::SysTime));
    // The two-byte length 3, low byte first, then the text. The literal is split because a, b and
    // c are hex digits and would be read as part of the escape, and the size 5 is given because
    // the zero byte would otherwise end the string.
    const std::string body(
        "\x03\x00"
        "abc",
        5);
    EXPECT_EQ(MessageCodec::decodeRequest(msg::PlayerLogin, body)->text("token"), "abc");
    // A single byte is too short even for the length, so the decoding fails.
    EXPECT_FALSE(MessageCodec::decodeRequest(msg::PlayerLogin, "\x09"));
    EXPECT_FALSE(MessageCodec::decodeRequest(0x7777, ""));
}

}  // namespace
