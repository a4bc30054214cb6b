// Small settings kept between runs: texts, whole numbers and switches by key, stored as a
// property list in the writable directory. Every change is written at once, atomically.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace engine {

class KeyValueStore {
  public:
    // The game's store, "settings.plist" in the writable directory as it is at the first
    // call: the host sets that directory before the game starts.
    static KeyValueStore& shared();

    // A store kept in the file at the path; read when first used. A missing or broken
    // file starts it empty.
    explicit KeyValueStore(std::string path);

    std::string getString(std::string_view key, std::string_view fallback = {});
    int getInt(std::string_view key, int fallback = 0);
    bool getBool(std::string_view key, bool fallback = false);

    // False when the file could not be written; the value is kept in memory regardless.
    bool setString(std::string_view key, std::string_view value);
    bool setInt(std::string_view key, int value);
    bool setBool(std::string_view key, bool value);

  private:
    Dictionary& values();
    bool store(std::string_view key, Ref<Object> value);

    std::string path_;
    Ref<Dictionary> values_;
};

}  // namespace engine
