// An ordered list of shared values: the lists of message dictionaries and of tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

namespace engine {

class Dictionary;
class String;

class Array final : public Object, public SmallBlockAllocated {
  public:
    static constexpr ValueKind kKind = ValueKind::Array;

    static Ref<Array> create();

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Null past the end.
    Object* at(std::size_t index) const;
    template <class T>
    T* at(std::size_t index) const {
        return valueAs<T>(at(index));
    }
    Dictionary* dictAt(std::size_t index) const;
    String* stringAt(std::size_t index) const;
    // The text of a String item; empty for a missing item or one of another kind.
    const std::string& textAt(std::size_t index) const;
    int32_t intAt(std::size_t index) const;
    Object* first() const { return at(0); }
    Object* last() const { return empty() ? nullptr : at(count() - 1); }

    // Makes room for this many items in all, so that adding them allocates once.
    void reserve(std::size_t count) { items_.reserve(count); }
    void add(Ref<Object> item);
    void addText(std::string text);
    // Inserts at the index, or at the end when the index is past it.
    void insert(std::size_t index, Ref<Object> item);
    void removeAt(std::size_t index);
    // Removes every occurrence of this very object.
    void remove(const Object* item);
    void clear() { items_.clear(); }
    // The index of this very object, or npos.
    std::size_t indexOf(const Object* item) const;
    bool contains(const Object* item) const { return indexOf(item) != npos; }

    // A stable sort of the items; the comparison says whether a goes before b.
    void sort(const std::function<bool(Object* a, Object* b)>& before);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  private:
    Array() : Object(kKind) {}
    std::vector<Ref<Object>> items_;
};

// Walking an array that may be missing. A range-for keeps only its range alive, so a
// fallback such as `a ? *a : *Array::create()` is freed before the loop reads it; these
// give an empty walk for null instead.
using ArrayItems = std::span<const Ref<Object>>;
ArrayItems itemsOf(const Array* array);
// An array held only by a reference returned by value dies with it before the loop reads
// it: bind the reference to a named local first.
void itemsOf(Ref<Array>&&) = delete;

// The dictionaries among the items of an array that may be missing; other items are skipped.
class DictionaryItems {
  public:
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Dictionary;
        using difference_type = std::ptrdiff_t;
        using pointer = Dictionary*;
        using reference = Dictionary&;

        iterator() = default;
        iterator(ArrayItems::iterator at, ArrayItems::iterator end);
        Dictionary& operator*() const;
        Dictionary* operator->() const { return &**this; }
        iterator& operator++();
        iterator operator++(int);
        bool operator==(const iterator& other) const { return at_ == other.at_; }

      private:
        void skipOthers();
        ArrayItems::iterator at_{}, end_{};
    };

    explicit DictionaryItems(ArrayItems items) : items_(items) {}
    iterator begin() const { return {items_.begin(), items_.end()}; }
    iterator end() const { return {items_.end(), items_.end()}; }

  private:
    ArrayItems items_;
};
DictionaryItems dictionariesOf(const Array* array);
void dictionariesOf(Ref<Array>&&) = delete;

}  // namespace engine
