// An ordered list of shared values: the lists of message dictionaries and of tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Dictionary;
class String;

class Array final : public Object {
  public:
    static Ref<Array> create();

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Null past the end.
    Object* at(std::size_t index) const;
    template <class T>
    T* at(std::size_t index) const {
        return dynamic_cast<T*>(at(index));
    }
    Dictionary* dictAt(std::size_t index) const;
    String* stringAt(std::size_t index) const;
    // The text of a String item; empty for a missing item or one of another kind.
    const std::string& textAt(std::size_t index) const;
    int32_t intAt(std::size_t index) const;
    Object* first() const { return at(0); }
    Object* last() const { return empty() ? nullptr : at(count() - 1); }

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
    Array() = default;
    std::vector<Ref<Object>> items_;
};

}  // namespace engine
