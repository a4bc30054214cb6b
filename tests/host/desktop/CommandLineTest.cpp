// The program as a player or a script starts it: its flags, the line it gives for a bad
// one, the missing display, and commands driven from standard input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// The code stays -1 unless the command exited normally, so it cannot be mistaken for a real exit
// status.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// A file that cannot be opened reads as empty text, not as an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts line ends, so a last line without one is not counted: "a\nb" gives 1.
int lines(const std::string& text) {
    int count = 0;
    for (char c : text) count += c == '\n';
    return count;
}

class CommandLine : public ::testing::Test {
  protected:
    // Runs the program with no display, the given input and flags.
    Outcome start(const std::string& flags, const std::string& input = "") {
        // Input always comes from a file, even an empty one, so a program that reads it meets the
        // end of input and does not wait for a terminal.
        const std::string in = folder.write("in.txt", input);
        // The display variables are removed for the child alone; the test's own environment is
        // left as it was. Output and errors go to separate files so that each can be checked by
        // itself.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                    std::string(TIPOFF_PROGRAM) + " " + flags + " <" + in + " >" +
                                    folder.file("out.txt") + " 2>" + folder.file("err.txt");
        // The result is a wait status, not an exit code, and has to be unpacked with the macros
        // below.
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(folder.file("out.txt")),
                slurp(folder.file("err.txt"))};
    }
    // Each test gets its own fixture object and so its own folder, though a second start within
    // one test overwrites the files of the first.
    support::TempDir folder;
};

TEST_F(CommandLine, HelpNamesEveryFlag) {
    const Outcome help = start("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* flag :
         {"--headless", "--drive", "--size", "--dpi", "--resources", "--data-dir", "--help"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

// A bad flag must end with code 2 and exactly one line on the error stream. The cases keep apart a
// value of the wrong shape, such as "960", and one of the right shape but out of range, such as
// "0x640".
TEST_F(CommandLine, ABadFlagGetsOneClearLine) {
    const struct {
        const char* flags;
        const char* says;
    } cases[] = {
        {"--bogus", "--bogus"},
        {"--size 960", "--size: must look like 960x640"},
        {"--size 0x640", "--size: sides run from 1 to 8192"},
        {"--dpi many", "--dpi: must be a number from 1 to 2000"},
        {"--dpi 0", "--dpi: must be a number from 1 to 2000"},
        {"--resources /no/such/folder", "--resources: no such folder"},
        {"--data-dir /proc/no-such-folder", "--data-dir: cannot make the folder"},
        {"--headless extra", "extra"},
    };
    for (const auto& c : cases) {
        const Outcome bad = start(c.flags);
        EXPECT_EQ(bad.code, 2) << c.flags;
        EXPECT_EQ(lines(bad.err), 1) << c.flags << ": " << bad.err;
        EXPECT_NE(bad.err.find(c.says), std::string::npos) << c.flags << ": " << bad.err;
    }
}

// Code 1 marks a failure to start, as distinct from the 2 given for bad flags.
TEST_F(CommandLine, WithNoDisplayTheWindowSaysSoAndNamesHeadless) {
    const Outcome windowed = start("");
    EXPECT_EQ(windowed.code, 1);
    EXPECT_EQ(lines(windowed.err), 1) << windowed.err;
    EXPECT_NE(windowed.err.find("no display"), std::string::npos) << windowed.err;
    EXPECT_NE(windowed.err.find("--headless"), std::string::npos) << windowed.err;
}

TEST_F(CommandLine, DriveAnswersEachLineWithJsonAndEndsWithTheInput) {
    const std::string shot = folder.file("screen.png");
    // The resources folder is the test's temporary one, so the answers cannot depend on the game's
    // own files being there.
    const Outcome driven = start("--drive --size 480x320 --dpi 163 --data-dir " +
                                     folder.file("data") + " --resources " + folder.path(),
                                 "tree\nwait 1\nshot " + shot + "\nnonsense\n");
    EXPECT_EQ(driven.code, 0) << driven.err;
    std::istringstream answers(driven.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(answers, line);) got.push_back(line);
    // The count is asserted first because the checks below index the four answers.
    ASSERT_EQ(got.size(), 4u) << driven.out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The root box repeats the 480x320 given by the size flag.
    EXPECT_EQ(
        got[0].rfind(R"({"ok":true,"nodes":[{"class":"Scene","tag":0,"box":[0,0,480,320]})", 0), 0u)
        << got[0];
    // One second is 60 frames.
    EXPECT_EQ(got[1], R"({"ok":true,"frames":60})");
    EXPECT_EQ(got[2], R"({"ok":true})");
    // A command that is not known gets an error answer and does not change the exit code, which is
    // 0 above.
    EXPECT_EQ(got[3].rfind(R"({"ok":false,"error":")", 0), 0u) << got[3];
    EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("data")));
}

}  // namespace
