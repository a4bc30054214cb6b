/*
 * Holds a list's paging state with one request out at a time: ask opens the wait, came or failed
 * ends it, and the page to ask for next follows from the last that came.
 */
#include "ui/page/Pager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ui {

namespace {

int clampedToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

bool Pager::more() const {
    return last_ && next() <= *last_ && next() > asked_;
}

bool Pager::ask(int page) {
    if (awaiting_) return false;
    // Kept so that failed can put it back, which lets more() offer the page again.
    askedBefore_ = asked_;
    asked_ = page;
    awaiting_ = true;
    return true;
}

void Pager::came(int page, std::optional<int> lastPage) {
    awaiting_ = false;
    if (lastPage) last_ = lastPage;
    if (!counted_ || page > *counted_) counted_ = page;
}

void Pager::failed() {
    if (awaiting_) asked_ = askedBefore_;
    awaiting_ = false;
}

void Pager::restart() {
    *this = Pager(first_);
}

std::optional<std::pair<int, int>> Pager::itemRange(int page, int size, int total) {
    // Multiplied in 64 bits, as page times size can overflow an int. Page 2 of 20 with 50 in all
    // gives [40, 50); with 40 in all, the empty [40, 40).
    const int begin = clampedToInt(int64_t{page} * size);
    if (total > 0 && begin > total) return std::nullopt;
    int end = clampedToInt((int64_t{page} + 1) * size);
    if (total > 0 && total < end) end = total;
    return std::pair{begin, end};
}

engine::Ref<engine::Array> Pager::joined(const engine::Array* before, const engine::Array* added) {
    auto all = engine::Array::create();
    for (const engine::Ref<engine::Object>& item : engine::itemsOf(before)) all->add(item);
    for (const engine::Ref<engine::Object>& item : engine::itemsOf(added)) all->add(item);
    return all;
}

}  // namespace ui
