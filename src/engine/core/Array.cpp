/*
 * Holds a list of shared objects with lookups that tolerate bad indexes, and gives loops over its
 * items or only its dictionaries. The typed getters build on at, and the text and number getters
 * fall back to an empty text or 0. DictionaryItems walks the same items and passes over the rest.
 */
#include "engine/core/Array.h"

#include <algorithm>

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace engine {

namespace {
// Outlives the calls, so textAt can return a reference to it when there is no string.
const std::string emptyText;
}

Ref<Array> Array::create() {
    return Ref<Array>::adopt(new Array());
}

Object* Array::at(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

Dictionary* Array::dictAt(std::size_t index) const {
    return at<Dictionary>(index);
}
String* Array::stringAt(std::size_t index) const {
    return at<String>(index);
}

const std::string& Array::textAt(std::size_t index) const {
    const String* text = stringAt(index);
    return text ? text->text() : emptyText;
}

int32_t Array::intAt(std::size_t index) const {
    const String* text = stringAt(index);
    return text ? text->intValue() : 0;
}

void Array::add(Ref<Object> item) {
    items_.push_back(std::move(item));
}

void Array::addText(std::string text) {
    add(String::create(std::move(text)));
}

void Array::insert(std::size_t index, Ref<Object> item) {
    // An index past the end appends.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void Array::removeAt(std::size_t index) {
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Array::remove(const Object* item) {
    // Compares identity, not content, and removes every occurrence.
    std::erase_if(items_, [item](const Ref<Object>& each) { return each.get() == item; });
}

std::size_t Array::indexOf(const Object* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return i;
    return npos;
}

void Array::sort(const std::function<bool(Object* a, Object* b)>& before) {
    // Stable, so items that compare equal keep their order.
    std::stable_sort(items_.begin(), items_.end(),
                     [&](const Ref<Object>& a, const Ref<Object>& b) { return before(a, b); });
}

ArrayItems itemsOf(const Array* array) {
    // A null array gives an empty range, so callers can loop without a check.
    return array ? ArrayItems(array->begin(), array->end()) : ArrayItems();
}

DictionaryItems dictionariesOf(const Array* array) {
    return DictionaryItems(itemsOf(array));
}

DictionaryItems::iterator::iterator(ArrayItems::iterator at, ArrayItems::iterator end)
    : at_(at), end_(end) {
    // The first item may not be a dictionary, so the start has to be moved on as well.
    skipOthers();
}

Dictionary& DictionaryItems::iterator::operator*() const {
    // The cast relies on skipOthers having stopped at a dictionary; the end position must not be
    // dereferenced.
    return static_cast<Dictionary&>(**at_);
}

DictionaryItems::iterator& DictionaryItems::iterator::operator++() {
    ++at_;
    skipOthers();
    return *this;
}

DictionaryItems::iterator DictionaryItems::iterator::operator++(int) {
    iterator before = *this;
    ++*this;
    return before;
}

// Tests for the end before reading the item. In a list of dictionary, string, dictionary, a loop
// visits positions 0 and 2.
void DictionaryItems::iterator::skipOthers() {
    while (at_ != end_ && !valueAs<const Dictionary>(at_->get())) ++at_;
}

}  // namespace engine
