/*
 * Builds faulty answers from one seeded random sequence. faultyResponder draws once per request to
 * decide whether to interfere, and fault then picks one of five kinds with equal chance. For
 * extreme values, object, value and list walk the message's shape and call each other to write
 * JSON text. The choices all draw from the same generator, so adding, dropping or reordering a
 * draw changes the later faults of a seed.
 */
#include "Faults.h"

#include <array>
#include <memory>

#include "MessageCodec.h"

namespace practice {

namespace {

using Random = std::mt19937_64;

template <typename T, std::size_t N>
const T& pick(const std::array<T, N>& choices, Random& random) {
    // Both bounds of the distribution are inclusive, hence N - 1.
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

std::string number(Random& random) {
    // Both ends of the signed 32-bit range, the largest unsigned 32-bit value, and the common
    // special cases -1 and 0.
    static const std::array<std::string, 5> numbers{"2147483647", "-2147483648", "-1", "0",
                                                    "4294967295"};
    return pick(numbers, random);
}

// Records repeat in long lists, so their texts stay short enough for a frame.
std::string text(Random& random, bool inRecord) {
    // The texts are put between quotes unescaped, so one added here must hold no double quote,
    // backslash or control character. The last is 400 characters of 3 bytes, 1200 bytes in all.
    static const std::array<std::string, 5> texts{"", "<font color='#FF0000'>&amp;^%s%n</font>&^",
                                                  "../../../etc/passwd", "-1", repeated("篮", 400)};
    std::string chosen = pick(texts, random);
    // 39 bytes make 13 of the 3-byte characters. The marked-up text, 41 bytes long, is cut as well
    // and loses its last two.
    if (inRecord && chosen.size() > 40) chosen.resize(39);  // a whole character: 3 bytes each
    return "\"" + chosen + "\"";
}

std::string value(const FieldShape& field, Random& random, bool inRecord);

std::string object(const FieldShapes& shapes, Random& random, bool inRecord) {
    std::string out = "{";
    for (const auto& field : shapes) {
        // Anything longer than the opening brace means a field is already written, so a comma is
        // due.
        if (out.size() > 1) out += ",";
        out += "\"" + field.name + "\":" + value(field, random, inRecord);
    }
    return out + "}";
}

std::string list(const FieldShape& field, Random& random) {
    static const std::array<int, 3> lengths{0, 1, 60};
    // Number lists get 0, 5 or 300 elements, record lists 0, 1 or 60.
    const int length = pick(lengths, random) * (field.kind == FieldKind::NumberList ? 5 : 1);
    std::string out = "[";
    for (int i = 0; i < length; ++i) {
        if (i > 0) out += ",";
        out += field.kind == FieldKind::NumberList ? number(random)
                                                   : object(field.record, random, true);
    }
    return out + "]";
}

std::string value(const FieldShape& field, Random& random, bool inRecord) {
    switch (field.kind) {
        case FieldKind::Number:
            return number(random);
        case FieldKind::Character:
            return std::uniform_int_distribution<int>(0, 1)(random) ? "255" : "0";
        case FieldKind::Text:
            return text(random, inRecord);
        case FieldKind::NumberList:
        case FieldKind::RecordList:
            return list(field, random);
    }
    return "0";
}

Answer fault(uint16_t id, Random& random) {
    static const std::array<uint16_t, 5> failures{1, 2, 3, 101, 0xFFFF};
    switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0:
            return Answer::failure(pick(failures, random));
        case 1:
            return Answer::reply({});
        case 2:
            return Answer::reply(extremeFields(id, random));
        case 3:
            return Answer::silence();
        default:
            return Answer::drop();
    }
}

}  // namespace

std::string extremeFields(uint16_t id, Random& random) {
    return object(MessageCodec::inboundShape(id), random, false);
}

// The responder is copied for every request, so its chance lives behind a shared pointer;
// it only ever runs on the server's one thread.
Responder faultyResponder(FaultPlan plan) {
    auto random = std::make_shared<Random>(plan.seed);
    return [random, plan](uint16_t id) -> std::optional<Answer> {
        // The draw lies in [0, 1), so share 0 lets every request through and share 1 faults each
        // one; at 0.1 a draw of 0.05 faults and one of 0.4 does not.
        if (std::uniform_real_distribution<double>(0, 1)(*random) >= plan.share)
            return std::nullopt;
        return fault(id, *random);
    };
}

}  // namespace practice
