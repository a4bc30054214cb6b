// The fields of one message class as the practice server fills them from JSON: which keys
// are numbers, texts, single characters, lists of numbers and lists of records. Found by
// asking the class itself through its dictionary operations, so that nothing besides the
// message definitions has to know the fields.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/AcProtocol.h"

namespace practice {

enum class FieldKind { Number, Text, Character, NumberList, RecordList };

struct FieldShape {
    std::string name;
    FieldKind kind = FieldKind::Number;
    std::vector<FieldShape> record;  // the element's fields, for a list of records
};

using FieldShapes = std::vector<FieldShape>;

// Calls the function with a fresh object of one class, every field at its default.
using FreshMessage = std::function<void(const std::function<void(AcProtocol&)>&)>;

// The fields, in wire order. Three rounds through the class's LoadDictionary and
// SetDictionary tell the kinds apart: a number reads "7x" back as "7", a text keeps it,
// a character turns it into the code of its first byte ("55").
FieldShapes probeShape(const FreshMessage& fresh);

}  // namespace practice
