/*
 * Parses a comma list of comparisons into conditions and evaluates them against layered data or a
 * single text. Parsing only splits the items; whether a side is looked up or taken as written is
 * decided at each evaluation. Both showOrEnableFromConditions overloads end in resultFromValue and
 * stop at the first condition that fails.
 */
#include "ui/text/Conditions.h"

#include <algorithm>
#include <array>

#include "engine/core/TextNumber.h"
#include "ui/config/DictionaryHelpers.h"

namespace ui {

namespace {

struct Operator {
    std::string_view mark;
    Comparison comparison;
};

// In the order they are tried: "!=" before "=" and ">=" before ">", or "a>=1" would split at ">".
constexpr std::array kOperators{
    Operator{"!=", Comparison::NotEqual}, Operator{">=", Comparison::AtLeast},
    Operator{"<=", Comparison::AtMost},   Operator{"=", Comparison::Equal},
    Operator{">", Comparison::Greater},   Operator{"<", Comparison::Less},
};

// "level>=10" is not cut by "!=", then ">=" gives "level" and "10". "a=1=2" falls into three parts
// at "=", so no operator fits and the comparison stays None.
Condition conditionFromItem(std::string_view item) {
    for (const auto& op : kOperators) {
        const auto parts = splitText(item, op.mark);
        if (parts.size() == 2) return {std::string(parts[0]), std::string(parts[1]), op.comparison};
    }
    return {};
}

std::string_view managerEntry(const DataScope& scope, std::string_view name) {
    return scope.managerInfo ? std::string_view(scope.managerInfo->text(name)) : "";
}

// An empty value counts as missing, so a key that is present but empty in the data still falls
// through to the next source.
std::string_view leftValue(const Condition& condition, const DataScope& scope) {
    std::string_view value = textForKeyPath(scope.data, condition.key);
    if (value.empty()) value = managerEntry(scope, condition.key);
    if (value.empty()) value = textForKeyPath(scope.pageRoot, condition.key);
    return value;
}

bool namesData(std::string_view value) {
    if (value == "true" || value == "false" || value == "null") return false;
    const char first = value.empty() ? '\0' : value.front();
    return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

// Unlike the left side, this never asks the page's root data. A name found nowhere stays empty and
// is compared as such: "status!=foo" then holds for every non-empty status.
std::string_view rightValue(const Condition& condition, const DataScope& scope) {
    std::string_view value = condition.value;
    if (namesData(value)) value = textForKeyPath(scope.data, condition.value);
    if (value.empty()) value = managerEntry(scope, condition.value);
    return value;
}

bool holds(const Condition& condition, const DataScope& scope) {
    if (condition.comparison == Comparison::None) return false;
    const std::string_view left = leftValue(condition, scope);
    // The empty check comes first because a missing "level" would otherwise count as 0 and make
    // "level<5" hold.
    return !left.empty() &&
           resultFromValue(left, rightValue(condition, scope), condition.comparison);
}

}  // namespace

ConditionList logicConditionsFromConfigString(std::string_view text) {
    ConditionList conditions;
    for (const auto item : splitText(text, ",")) conditions.push_back(conditionFromItem(item));
    return conditions;
}

// None shares the text comparison with Equal, so both callers reject None before they get here.
bool resultFromValue(std::string_view left, std::string_view right, Comparison comparison) {
    using engine::parseDouble;
    switch (comparison) {
        case Comparison::AtLeast:
            return parseDouble(left) >= parseDouble(right);
        case Comparison::AtMost:
            return parseDouble(left) <= parseDouble(right);
        case Comparison::Greater:
            return parseDouble(left) > parseDouble(right);
        case Comparison::Less:
            return parseDouble(left) < parseDouble(right);
        case Comparison::NotEqual:
            return left != right;
        case Comparison::Equal:
        case Comparison::None:
            break;
    }
    return left == right;
}

bool showOrEnableFromConditions(const ConditionList& conditions, const DataScope& scope) {
    if (conditions.empty()) return true;
    // Without the control's own data the list fails, even if the manager's information or the page
    // root has the key.
    if (!scope.data) return false;
    return std::ranges::all_of(conditions, [&](const Condition& c) { return holds(c, scope); });
}

bool showOrEnableFromConditions(const ConditionList& conditions, std::string_view text) {
    if (conditions.empty()) return true;
    if (text.empty()) return false;
    return std::ranges::all_of(conditions, [&](const Condition& c) {
        return c.comparison != Comparison::None && resultFromValue(text, c.value, c.comparison);
    });
}

}  // namespace ui
