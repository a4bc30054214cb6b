#include "game/social/mail/MailText.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>

#include "engine/io/JsonReader.h"
#include "transport/ac_base64.h"

namespace game::mail {

namespace {

// The length of the UTF-8 sequence a lead byte opens; 0 for a continuation byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

}  // namespace

std::size_t wholeCharacters(std::string_view text) {
    // Only the last character can be cut short; look back at most one sequence.
    std::size_t at = text.size();
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const std::size_t start = text.size() - back;
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[start]));
        if (length == 0) continue;
        at = start + length <= text.size() ? text.size() : start;
        break;
    }
    return at;
}

std::string decodedText(std::string_view base64) {
    std::array<unsigned char, kDecodedLimit> buffer{};
    std::size_t count = 0;
    base64_decode(base64.data(), base64.size(), buffer.data(), buffer.size(), &count);
    std::string_view decoded(reinterpret_cast<const char*>(buffer.data()), count);
    // Damaged bytes may stand before the cut: a sequence cut short can then end the text
    // again, and goes as well.
    for (std::size_t whole = wholeCharacters(decoded); whole < decoded.size();
         whole = wholeCharacters(decoded))
        decoded = decoded.substr(0, whole);
    return std::string(decoded);
}

std::string dateOf(std::string_view seconds) {
    using namespace std::chrono;
    int64_t value = 0;
    const auto [end, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    // A day beyond the calendar's years is no date: it counts as the epoch.
    constexpr int64_t kLimit = int64_t{100000} * 366 * 86400;
    if (error != std::errc() || value > kLimit || value < -kLimit) value = 0;
    const year_month_day day{floor<days>(sys_seconds{std::chrono::seconds{value}})};
    return std::to_string(static_cast<int>(day.year())) + "-" +
           std::to_string(static_cast<unsigned>(day.month())) + "-" +
           std::to_string(static_cast<unsigned>(day.day()));
}

engine::Ref<engine::Array> attachmentItems(std::string_view attachment) {
    auto items = engine::Array::create();
    const engine::Ref<engine::Object> parsed = engine::JsonReader::parse(attachment);
    auto* array = dynamic_cast<engine::Array*>(parsed.get());
    for (engine::Dictionary& item : engine::dictionariesOf(array))
        items->add(engine::Ref<engine::Object>(&item));
    return items;
}

std::string namesOf(const engine::Array* items) {
    std::string names;
    for (const engine::Dictionary& item : engine::dictionariesOf(items)) {
        if (!names.empty()) names += ",";
        names += item.text("itemInfoName");
    }
    return names;
}

void addShownKeys(engine::Dictionary& mail) {
    mail.setText("d_title", decodedText(mail.text("title")));
    mail.setText("d_content", decodedText(mail.text("content")));
    mail.setText("d_addTime", dateOf(mail.text("addTime")));
    mail.setText(kHasItems, "0");
    if (mail.text("attachment").empty()) return;
    engine::Ref<engine::Array> items = attachmentItems(mail.text("attachment"));
    mail.setText("itemsName", namesOf(items));
    mail.setText(kHasItems, items->empty() ? "0" : "1");
    mail.set("items", items);
}

}  // namespace game::mail
