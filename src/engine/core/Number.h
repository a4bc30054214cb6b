// A numeric value object, for tables and JSON; message dictionaries hold texts instead.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

class Number final : public Object, public SmallBlockAllocated {
  public:
    static constexpr ValueKind kKind = ValueKind::Number;

    static Ref<Number> create(double value);
    static Ref<Number> createInteger(int64_t value);
    // True or false of a property list or a JSON text: the integer 1 or 0 that remembers
    // it was written as a truth value, so that it is written back as one.
    static Ref<Number> createBoolean(bool value);

    double doubleValue() const { return integral_ ? static_cast<double>(integer_) : real_; }
    int64_t int64Value() const;
    int32_t intValue() const { return static_cast<int32_t>(static_cast<uint32_t>(int64Value())); }
    bool boolValue() const { return integral_ ? integer_ != 0 : real_ != 0.0; }
    bool isIntegral() const { return integral_; }
    bool isBoolean() const { return boolean_; }
    // The value as a text: integers in decimal, reals in the shortest form that reads back,
    // truth values as "true" or "false".
    std::string text() const;

  private:
    Number(double real, int64_t integer, bool integral)
        : Object(kKind), real_(real), integer_(integer), integral_(integral) {}
    double real_;
    int64_t integer_;
    bool integral_;
    bool boolean_ = false;
};

}  // namespace engine
