/*
 * Works out the guild war's times, path order and log text from its arguments alone, keeping
 * nothing between calls. secondsToStart splits the schedule text, has clockPart read each number
 * and subtracts secondOfDay of the server's moment. The end and reward sums take a second of the
 * day that the caller has already worked out.
 */
#include "game/compete/league/GuildWarSums.h"

#include <utility>
#include <vector>

#include "engine/core/Dictionary.h"

namespace game::guild_war {

std::optional<int> clockPart(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The two-digit bound above keeps this at 99 or less, so it cannot overflow.
        value = value * 10 + (c - '0');
    }
    return value;
}

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

int secondOfDay(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// Read literally, the old sum added "local time − server time of the last notice", which
// grows with every second since that notice: the server's current time is meant.
std::optional<int64_t> secondsToStart(std::string_view gcraftTime, std::time_t serverNow) {
    const auto comma = gcraftTime.find(',');
    if (comma == std::string_view::npos ||
        gcraftTime.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view start = gcraftTime.substr(0, comma);
    const auto colon = start.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto hour = clockPart(start.substr(0, colon));
    const auto minute = clockPart(start.substr(colon + 1));
    if (!hour || !minute) return std::nullopt;
    // A start of "20:30" seen at 20:00:00 gives 73800 - 72000 = 1800.
    return int64_t{*hour} * 3600 + int64_t{*minute} * 60 - secondOfDay(serverNow);
}

int secondsToEnd(int second) {
    return kWarEnd - second;
}

int rewardTime(int second) {
    return second < kWarEnd ? second : 0;
}

engine::Ref<engine::Array> pathOrder(const engine::Array* fighters) {
    std::vector<engine::Ref<engine::Object>> cells;
    for (const auto& fighter : engine::itemsOf(fighters)) cells.push_back(fighter);
    // Twelve fighters give (12 / 10 + 1) * 10 = 20 cells; ten also give 20, and none give 10.
    const std::size_t length = (cells.size() / (2 * kPathRow) + 1) * 2 * kPathRow;
    while (cells.size() < length) cells.push_back(engine::Dictionary::create());
    for (std::size_t first = kPathRow; first < length; first += 2 * kPathRow) {
        // Two swaps reverse a row of five, since its middle cell stays put.
        std::swap(cells[first], cells[first + 4]);
        std::swap(cells[first + 1], cells[first + 3]);
    }
    auto path = engine::Array::create();
    path->reserve(length);
    for (auto& cell : cells) path->add(std::move(cell));
    return path;
}

std::string boundedLog(std::string text) {
    if (text.size() <= kLogBytes) return text;
    // The byte at end is the first one dropped. If a three-byte character starts at 1022, byte
    // 1023 is a continuation, so end steps back to 1022 and the whole character goes.
    std::size_t end = kLogBytes;
    while (end > 0 && isContinuationByte(text[end])) --end;
    text.resize(end);
    return text;
}

}  // namespace game::guild_war
