/*
 * Checks that KeyValueStore keeps its values in a property-list file and reads them back when a
 * new store opens the same path. Setters report whether the file was written, and getters take a
 * fallback for missing keys. The tests also open a damaged file and a path that cannot be written.
 */
#include <gtest/gtest.h>

#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::KeyValueStore;

TEST(KeyValueStore, KeepsTextsNumbersAndSwitchesBetweenRuns) {
    support::TempDir dir;
    const std::string path = dir.file("settings.plist");
    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.setString("lastServer", "青岚一区"));
        EXPECT_TRUE(store.setInt("volume", 50));
        EXPECT_TRUE(store.setBool("musicOn", false));
    }
    // A second store has nothing but the file to go by, so these values must have been written by
    // the first.
    KeyValueStore again(path);
    EXPECT_EQ(again.getString("lastServer"), "青岚一区");
    EXPECT_EQ(again.getInt("volume"), 50);
    // The fallback is the opposite of the stored value, so a lost key would be noticed.
    EXPECT_FALSE(again.getBool("musicOn", true));
    auto file = engine::PropertyList::readDictionary(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->count(), 3u);
}

TEST(KeyValueStore, MissingKeysGiveTheFallback) {
    support::TempDir dir;
    KeyValueStore store(dir.file("settings.plist"));
    EXPECT_EQ(store.getString("none", "dflt"), "dflt");
    EXPECT_EQ(store.getInt("none", 7), 7);
    EXPECT_TRUE(store.getBool("none", true));
    store.setInt("volume", 3);
    // A number can be read as text: 3 comes back as "3", not as the empty fallback.
    EXPECT_EQ(store.getString("volume"), "3");
}

TEST(KeyValueStore, ABrokenFileStartsEmptyAndIsReplacedOnTheNextChange) {
    support::TempDir dir;
    // The text breaks off after a key, so nothing of it is taken over and "a" gives the fallback.
    const std::string path = dir.write("settings.plist", "<plist><dict><key>a</key>");
    support::LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(store.getInt("a", -1), -1);
    EXPECT_TRUE(log.contains("settings.plist"));
    EXPECT_TRUE(store.setBool("voiceOn", true));
    // Opening the path once more shows that the damaged file has been replaced by a readable one.
    EXPECT_TRUE(KeyValueStore(path).getBool("voiceOn"));
}

TEST(KeyValueStore, AFileThatCannotBeWrittenKeepsTheValueForThisRun) {
    support::TempDir dir;
    support::LogCapture log;
    KeyValueStore store(dir.file("no/such/folder/settings.plist"));
    // The folder does not exist, so the setter returns false; the value is still held in memory
    // for this store.
    EXPECT_FALSE(store.setInt("volume", 9));
    EXPECT_EQ(store.getInt("volume"), 9);
}

}  // namespace
