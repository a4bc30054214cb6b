// The request factory, the inbound table and the catalogue agree with each class's id.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "protocol/InboundMessages.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/RequestFactory.h"

namespace {

using protocol::MessageKind;

// The four counts add up to 1029 classes. They are fixed numbers, so adding or removing a message
// class means changing the count of its kind here.
TEST(MessageTables, TheCatalogueHoldsEveryClass) {
    std::map<MessageKind, int> kinds;
    for (const auto& info : protocol::allMessages()) ++kinds[info.kind];
    EXPECT_EQ(kinds[MessageKind::Request], 425);
    EXPECT_EQ(kinds[MessageKind::Reply], 423);
    EXPECT_EQ(kinds[MessageKind::Push], 59);
    EXPECT_EQ(kinds[MessageKind::Record], 122);
    EXPECT_EQ(protocol::makeMessage("NoSuchMessage"), nullptr);
    // The lookup takes the class name exactly as spelt, here with a lower-case first letter.
    EXPECT_NE(protocol::makeMessage("arenaKingManagerScoreInfo"), nullptr);
}

TEST(MessageTables, TheFactoryMakesEveryRequestAndNothingElse) {
    std::set<uint16_t> requests;
    for (const auto& info : protocol::allMessages()) {
        if (info.kind != MessageKind::Request) continue;
        requests.insert(info.id);
        // The factory returns a raw pointer that the caller must delete, hence the unique_ptr.
        // Both objects stay alive until the comparison below, so different addresses prove that
        // each call makes a new one.
        std::unique_ptr<AcProtocol> first(GetProtocolResponse(info.id));
        std::unique_ptr<AcProtocol> second(GetProtocolResponse(info.id));
        ASSERT_NE(first, nullptr) << info.name;
        EXPECT_EQ(first->msg_id(), info.id);
        EXPECT_EQ(first->GetLen(), info.make()->GetLen());
        EXPECT_NE(first, second);
    }
    // The counter is wider than an id because a uint16_t would wrap from 0xffff to 0 and the loop
    // would never end.
    for (uint32_t id = 0; id <= 0xffff; ++id) {
        if (requests.count(static_cast<uint16_t>(id))) continue;
        ASSERT_EQ(GetProtocolResponse(static_cast<uint16_t>(id)), nullptr) << id;
    }
}

TEST(MessageTables, TheInboundTableBuildsEveryReplyAndPushOnly) {
    std::map<uint16_t, std::string_view> inbound;
    for (const auto& info : protocol::allMessages())
        if (info.kind == MessageKind::Reply || info.kind == MessageKind::Push)
            inbound[info.id] = info.name;
    // 423 replies and 59 pushes make 482. The map keeps one entry per id, so this also fails if
    // two inbound classes share an id.
    EXPECT_EQ(inbound.size(), 482u);
    for (uint32_t id = 0; id <= 0xffff; ++id) {
        uint16_t seen = 0;
        // The handler's return value comes back through WithInboundMessage, and -1 means that no
        // message was built. Returning 7 keeps the two outcomes apart.
        const int result = WithInboundMessage(static_cast<uint16_t>(id), [&](AcProtocol& message) {
            seen = message.msg_id();
            return 7;
        });
        if (inbound.count(static_cast<uint16_t>(id))) {
            ASSERT_EQ(result, 7) << id;
            ASSERT_EQ(seen, id);
        } else {
            ASSERT_EQ(result, -1) << id;
        }
    }
    // 0x0384 is msg::SysTime, a request without a reply. The handler would return 0, so -1 shows
    // that it did not run.
    EXPECT_EQ(WithInboundMessage(0x0384, [](AcProtocol&) { return 0; }), -1);
    EXPECT_EQ(WithInboundMessage(0x1294, [](AcProtocol&) { return 0; }), -1);
}

TEST(MessageTables, EachInboundMessageIsFresh) {
    // The length is given because the literal contains zero bytes, and a string built from the
    // bare pointer would end at the first of them.
    const std::string body("\x02\x00\x07\x00\x00\x00\x09\x00\x00\x00", 10);
    // The first pass decodes the body into its message. If the second pass were handed that same
    // object, its length would no longer be the 2 bytes of an empty one.
    for (int frame = 0; frame < 2; ++frame) {
        WithInboundMessage(0x0102, [&](AcProtocol& message) {
            EXPECT_EQ(message.GetLen(), 2u) << "nothing left from the frame before";
            return message.Decode(body.data(), static_cast<uint32_t>(body.size()));
        });
    }
}

}  // namespace
