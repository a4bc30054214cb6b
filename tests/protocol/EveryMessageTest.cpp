// Every one of the message and record classes, filled through its own dictionary keys:
// encoding matches GetLen, decoding gives the same message back, and every cut body is
// refused.
#include <gtest/gtest.h>

#include <string>

#include "MessageText.h"
#include "protocol/MessageCatalogue.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using engine::String;
using protocol::MessageInfo;
using testing_bytes::dictionaryOf;
using testing_bytes::encoded;

// A sample text per key; numbers read it as a number, strings keep it.
std::string sample(std::size_t index) {
    return std::to_string(1000 + 37 * index);
}

// The keys of a record element, learnt by loading one empty element and writing it back.
Ref<Dictionary> filledLike(const Dictionary& shape, std::size_t& counter);

Ref<Array> filledList(const Array& shape, std::size_t& counter) {
    auto list = Array::create();
    const bool records = shape.count() == 1 && shape.dictAt(0) != nullptr;
    for (int i = 0; i < 3; ++i) {
        if (records) {
            list->add(filledLike(*shape.dictAt(0), counter));
        } else {
            list->add(String::create(sample(counter++)));
        }
    }
    return list;
}

Ref<Dictionary> filledLike(const Dictionary& shape, std::size_t& counter) {
    auto filled = Dictionary::create();
    for (const auto& entry : shape) {
        if (auto* array = dynamic_cast<const Array*>(entry.value.get())) {
            filled->set(entry.key.text, filledList(*array, counter));
        } else {
            filled->setText(entry.key.text, sample(counter++));
        }
    }
    return filled;
}

// A message of the class with every field set and every list holding three elements.
std::unique_ptr<AcProtocol> filled(const MessageInfo& info) {
    auto shape = Dictionary::create();
    info.make()->SetDictionary(*shape);
    auto probe = Dictionary::create();
    for (const auto& entry : *shape) {
        if (dynamic_cast<const Array*>(entry.value.get())) {
            auto one = Array::create();
            one->add(Dictionary::create());
            probe->set(entry.key.text, one);
        } else {
            probe->setText(entry.key.text, "1");
        }
    }
    auto learnt = info.make();
    learnt->LoadDictionary(*probe);
    auto withElements = Dictionary::create();
    learnt->SetDictionary(*withElements);
    std::size_t counter = 0;
    auto message = info.make();
    EXPECT_EQ(message->LoadDictionary(*filledLike(*withElements, counter)), 1);
    return message;
}

// Runs a check for every class, naming the class in any failure.
template <class Check>
void forEveryClass(Check check) {
    for (const MessageInfo& info : protocol::allMessages()) {
        SCOPED_TRACE(info.name);
        check(info);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void roundTrip(const MessageInfo& info) {
    const auto message = filled(info);
    const std::string body = encoded(*message);
    ASSERT_NE(body, "refused");
    EXPECT_EQ(message->GetLen(), body.size());
    EXPECT_EQ(message->msg_id(), info.id);
    if (message->GetLen() > 0) {
        EXPECT_NE(body, encoded(*info.make())) << "not filled";
    }

    const auto decoded = info.make();
    ASSERT_EQ(decoded->Decode(body.data(), static_cast<uint32_t>(body.size())), 1);
    EXPECT_EQ(encoded(*decoded), body);
    EXPECT_EQ(dictionaryOf(*decoded), dictionaryOf(*message));

    const std::string longer = body + "trailing bytes";
    EXPECT_EQ(info.make()->Decode(longer.data(), static_cast<uint32_t>(longer.size())), 1);

    std::string dump;
    message->DebugString(dump);
    EXPECT_EQ(dump.rfind("\nstruct " + std::string(info.name) + "\n{\n", 0), 0u);
    EXPECT_EQ(dump.substr(dump.size() - 2), "}\n");
}

void refuseCuts(const MessageInfo& info) {
    const std::string body = encoded(*filled(info));
    for (std::size_t cut = 1; cut < body.size(); ++cut) {
        // A copy of exactly the cut length, so that reading past it is caught by ASan.
        const std::string part = body.substr(0, cut);
        ASSERT_EQ(info.make()->Decode(part.data(), static_cast<uint32_t>(cut)), 0)
            << "cut to " << cut << " of " << body.size() << " bytes";
    }
}

void startEmpty(const MessageInfo& info) {
    const auto fresh = info.make();
    const std::string body = encoded(*fresh);
    EXPECT_EQ(body.size(), fresh->GetLen());
    EXPECT_EQ(body.find_first_not_of('\0'), std::string::npos) << "zero numbers, empty texts";
    const auto decoded = info.make();
    EXPECT_EQ(decoded->Decode(nullptr, 0), 1);
    EXPECT_EQ(encoded(*decoded), body);
}

TEST(EveryMessage, RoundTripsThroughItsBody) {
    forEveryClass(roundTrip);
}

TEST(EveryMessage, RefusesEveryCutBody) {
    forEveryClass(refuseCuts);
}

TEST(EveryMessage, StartsEmptyAtItsMinimumLength) {
    forEveryClass(startEmpty);
}

}  // namespace
