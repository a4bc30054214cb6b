/*
 * Creates numbers that hold either an integer or a real, and converts them to 64-bit integers and
 * to text.
 */
#include "engine/core/Number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

Ref<Number> Number::create(double value) {
    return Ref<Number>::adopt(new Number(value, 0, false));
}

Ref<Number> Number::createInteger(int64_t value) {
    return Ref<Number>::adopt(new Number(0.0, value, true));
}

Ref<Number> Number::createBoolean(bool value) {
    auto number = Ref<Number>::adopt(new Number(0.0, value ? 1 : 0, true));
    number->boolean_ = true;
    return number;
}

int64_t Number::int64Value() const {
    if (integral_) return integer_;
    if (std::isnan(real_)) return 0;
    // As a double this literal rounds to 2^63, one past the largest int64_t, so the test must be
    // >= to keep that value from the cast below.
    constexpr double top = 9223372036854775807.0;
    if (real_ >= top) return std::numeric_limits<int64_t>::max();
    if (real_ <= -top) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(real_);
}

std::string Number::text() const {
    if (boolean_) return integer_ ? "true" : "false";
    char buffer[40];
    if (integral_) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(integer_));
    } else {
        std::snprintf(buffer, sizeof buffer, "%.15g", real_);
        // Fifteen digits keep 0.1 as "0.1", but 0.1 + 0.2 would print as "0.3" and read back
        // differently, so it gets seventeen.
        if (std::strtod(buffer, nullptr) != real_)
            std::snprintf(buffer, sizeof buffer, "%.17g", real_);
    }
    return buffer;
}

}  // namespace engine
