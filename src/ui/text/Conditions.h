// The condition language of the layout properties "show when" and "enable when": a comma list
// of comparisons, all of which must hold, such as "status=1,level>=10".
//
// Its rules are old and layouts depend on them: nothing is trimmed ("level > 3" names the key
// "level "), a right side that starts with an ASCII letter names data (except "true", "false"
// and "null"), "=" and "!=" compare texts byte by byte while the ordering operators compare
// numbers, and an item without an operator never holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/DataScope.h"

namespace ui {

enum class Comparison { None, Equal, NotEqual, AtLeast, AtMost, Greater, Less };

struct Condition {
    std::string key;                           // the left side as written
    std::string value;                         // the right side as written
    Comparison comparison = Comparison::None;  // None: the item had no operator
};

// An empty list stands for "no conditions": it always holds. Parsing never gives one.
using ConditionList = std::vector<Condition>;

// One condition per comma-separated item, in order; an item is split at the first of "!=",
// ">=", "<=", "=", ">", "<" that cuts it into exactly two parts.
ConditionList logicConditionsFromConfigString(std::string_view text);

// One comparison: numbers (leading decimal numbers, 0 for none) for the ordering operators,
// bytes for "=" and "!=".
bool resultFromValue(std::string_view left, std::string_view right, Comparison comparison);

// Against data: each key is found in the scope's data, then the manager's information, then
// the page's root data; a key found nowhere, or no data at all, fails the list.
bool showOrEnableFromConditions(const ConditionList& conditions, const DataScope& scope);

// Against a single text (a related control reloaded with a segment's tag): the text is every
// condition's left side and each right side is taken literally. An empty text fails.
bool showOrEnableFromConditions(const ConditionList& conditions, std::string_view text);

}  // namespace ui
