/*
 * Checks which file names are accepted, how a name is resolved to a path and how files are
 * written. Names are looked up under each search path in turn and then under the root, and the
 * answers are kept until the paths change. The locator is shared by the whole process, so the
 * fixture points it at a temporary folder and puts its settings back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/ResourceLocator.h"
#include "support/TempDir.h"

namespace {

using engine::ResourceLocator;

TEST(Files, NamesThatWouldLeaveTheirFolderAreNotSafe) {
    for (const char* name : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a/../b", "//x"})
        EXPECT_FALSE(engine::isSafeRelativeName(name)) << name;
    // The explicit length keeps the null byte in the name; a C file call would stop at it and open
    // "a" instead.
    EXPECT_FALSE(engine::isSafeRelativeName(std::string_view("a\0b", 3)));
    // Two dots count only as a whole path component, so "..a" and "a.." are ordinary names.
    for (const char* name : {"a.png", "tongyong/ty_tab1.png", "..a/b", "a../b", "./a", "a..png"})
        EXPECT_TRUE(engine::isSafeRelativeName(name)) << name;
}

// Each test gets a locator of its own root and search paths, and leaves the shared one as
// it found it.
class Resources : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot_ = locator().root();
        savedPaths_ = locator().searchPaths();
        locator().setRoot(dir.path());
        locator().clearSearchPaths();
    }
    void TearDown() override {
        locator().setRoot(savedRoot_);
        locator().clearSearchPaths();
        // Added back in the saved order, because the order decides which of two files with the
        // same name is found.
        for (const auto& path : savedPaths_) locator().addSearchPath(path);
    }
    static ResourceLocator& locator() { return ResourceLocator::shared(); }

    // The fixture is built anew for each test, so each starts with an empty folder; it is removed
    // only after TearDown.
    support::TempDir dir;

  private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(Resources, SearchPathsAreTriedInOrderThenTheRoot) {
    dir.write("ui/Resources/game_pic/a.png", "game_pic");
    dir.write("ui/Resources/a.png", "resources");
    dir.write("b.png", "root");
    // Both folders hold an a.png and the first path added wins. One path ends in a slash and the
    // other does not; both must work.
    locator().addSearchPath("ui/Resources/game_pic/");
    locator().addSearchPath("ui/Resources");
    EXPECT_EQ(engine::readResource("a.png"), "game_pic");
    EXPECT_EQ(engine::readResource("b.png"), "root");
    // Not found below the first path, where it would need a second game_pic folder, so the next
    // path supplies it.
    EXPECT_EQ(engine::resolveResource("game_pic/a.png"), dir.file("ui/Resources/game_pic/a.png"));
    EXPECT_EQ(engine::resolveResource("missing.png"), std::nullopt);
}

TEST_F(Resources, NamesFromOutsideCannotReachOtherFiles) {
    // A real file one step above the search path, so a null answer means the name was refused and
    // not that the file is absent.
    dir.write("ui/secret.png", "secret");
    dir.write("ui/Resources/x.png", "x");
    locator().addSearchPath("ui/Resources");
    for (const char* name :
         {"../secret.png", "/etc/passwd", "x/../../secret.png", "../../etc/passwd"})
        EXPECT_EQ(engine::resolveResource(name), std::nullopt) << name;
    EXPECT_EQ(engine::readResource("../secret.png"), std::nullopt);
    EXPECT_TRUE(engine::resolveResource("x.png"));
}

TEST_F(Resources, FoldersAreNoFiles) {
    dir.write("ui/pics/a.png", "a");
    locator().addSearchPath("ui");
    EXPECT_EQ(engine::resolveResource("pics"), std::nullopt);
    EXPECT_EQ(engine::readFile(dir.file("ui")), std::nullopt);
}

TEST_F(Resources, AnswersAreRememberedUntilTheSearchPathsChange) {
    locator().addSearchPath("ui");
    EXPECT_EQ(engine::resolveResource("late.png"), std::nullopt);
    dir.write("ui/late.png", "late");
    EXPECT_EQ(engine::resolveResource("late.png"), std::nullopt);  // the disk is not asked again
    // The new folder need not exist or hold the file: adding a path is enough to drop the
    // remembered miss.
    locator().addSearchPath("more");
    EXPECT_EQ(engine::resolveResource("late.png"), dir.file("ui/late.png"));
}

TEST_F(Resources, TheWritableDirectoryIsMadeOnDemandAndKeepsNamesInside) {
    // The fixture does not save this setting, so the test restores it itself.
    const std::string saved = locator().writableDirectory();
    locator().setWritableDirectory(dir.file("data/tipoff"));
    EXPECT_EQ(locator().writablePath("_last.plist"), dir.file("data/tipoff/_last.plist"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/tipoff")));
    EXPECT_EQ(locator().writablePath("../_last.plist"), std::nullopt);
    EXPECT_EQ(locator().writablePath("/tmp/x"), std::nullopt);
    locator().setWritableDirectory(saved);
}

TEST(Files, AtomicWritesReplaceTheWholeFileOrNothing) {
    support::TempDir dir;
    const std::string path = dir.write("settings.plist", "old");
    EXPECT_TRUE(engine::writeFileAtomically(path, "new content"));
    EXPECT_EQ(engine::readFile(path), "new content");

    // A folder already has the target's name, so the write cannot take its place and must report
    // failure.
    std::filesystem::create_directory(dir.file("taken"));
    EXPECT_FALSE(engine::writeFileAtomically(dir.file("taken"), "lost"));
    EXPECT_FALSE(engine::writeFileAtomically(dir.file("no/such/dir/file"), "lost"));
    EXPECT_EQ(engine::readFile(path), "new content");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // Two entries remain, settings.plist and the taken folder, even after the failed writes.
    EXPECT_EQ(files, 2u) << "no temporary file is left behind";
}

}  // namespace
