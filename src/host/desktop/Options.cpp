/*
 * Turns the command line into Options with CLI11 and tells the caller whether to go on. Each check
 * function is a validator that runs inside the parse: an empty string accepts the value, other
 * text is the complaint shown to the user. Most values land straight in the caller's Options,
 * while the size stays a string until the parse has succeeded and is then split into width and
 * height.
 */
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

namespace host {

namespace {
constexpr int kMaxSide = 8192;

std::string checkSize(const std::string& text) {
    // At most five digits a side, so stoi cannot overflow; 99999x1 fits the shape and is then
    // refused by the range check.
    static const std::regex shape(R"((\d{1,5})x(\d{1,5}))");
    std::smatch parts;
    if (!std::regex_match(text, parts, shape)) return "must look like 960x640";
    const int w = std::stoi(parts[1]), h = std::stoi(parts[2]);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return "sides run from 1 to 8192";
    return {};
}

std::string checkDpi(const std::string& text) {
    char* end = nullptr;
    const double dpi = std::strtod(text.c_str(), &end);
    // Refuses text with no number at its start or anything left after it. The range is tested in
    // negated form so that NaN, which fails every comparison, is refused as well.
    if (end == text.c_str() || *end || !(dpi >= 1 && dpi <= 2000))
        return "must be a number from 1 to 2000";
    return {};
}

std::string checkResources(const std::string& text) {
    std::error_code error;
    // The error_code overload reports a path that cannot be examined as a missing folder instead
    // of throwing.
    return std::filesystem::is_directory(text, error) ? "" : "no such folder: " + text;
}

// The folder the game writes to is made when it is missing.
std::string checkDataDir(const std::string& text) {
    std::error_code error;
    // The result is not looked at, since the folder may exist already; the test that follows
    // decides.
    std::filesystem::create_directories(text, error);
    if (std::filesystem::is_directory(text, error)) return {};
    return "cannot make the folder " + text;
}

// Only plain web addresses: they are put together with paths and sent requests.
std::string checkWebAddress(const std::string& text) {
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        return "must start with http:// or https://";
    // Unsigned, because where char is signed the bytes above 0x7f would be negative and count as
    // control characters.
    for (const unsigned char c : text)
        if (c <= ' ' || c == 0x7f) return "must hold no blanks or control characters";
    return {};
}
}  // namespace

int parseOptions(int argc, char** argv, Options& options) {
    HostSettings& s = options.settings;
    std::string size = "960x640";
    CLI::App app{"Tipoff, the basketball-club manager. Mouse is the finger, Escape the back key."};
    app.add_flag("--headless", s.headless, "Draw on a surface with no window");
    app.add_flag("--drive", options.drive,
                 "Headless; read commands from standard input, one JSON answer per line "
                 "(wait, tap, drag, cancel, type, text, erase, back, tree, shot, quit)");
    app.add_option("--size", size, "Surface size in pixels (default 960x640)")
        ->type_name("WxH")
        ->check(checkSize);
    app.add_option("--dpi", s.dpi, "Dots per inch of the surface (default 326, a phone's)")
        ->type_name("N")
        ->check(checkDpi);
    app.add_option("--resources", s.resources,
                   "Folder of the game's resources (default: resources beside the program)")
        ->type_name("DIR")
        ->check(checkResources);
    app.add_option("--data-dir", s.dataDir,
                   "Folder the game writes its state to (default: the user's data folder)")
        ->type_name("DIR")
        ->check(checkDataDir);
    app.add_option("--user", options.user, "Platform user id that the login reports")
        ->check([](const std::string& id) {
            // The limit counts bytes, not letters. The empty std::string gives both branches one
            // type.
            return id.empty() || id.size() > 64 ? "must be 1 to 64 characters" : std::string();
        });
    app.add_option("--server-list", options.serverList,
                   "Base address of the server list, before /ws/gslist.php")
        ->check(checkWebAddress);
    app.add_option("--role-check", options.roleCheck, "Whole address of the role check")
        ->check(checkWebAddress);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Has to be caught ahead of ParseError, its base class. Here exit prints the help and
        // returns 0, so asking for help ends the program as a success.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "tipoff: %s (try --help)\n", error.what());
        return 2;
    }
    // Both numbers are sure to be read, as the text is either the default or has passed checkSize:
    // 1280x720 gives width 1280 and height 720.
    std::sscanf(size.c_str(), "%dx%d", &s.width, &s.height);
    // Driving implies headless, whether or not that flag was given.
    if (options.drive) s.headless = true;
    return -1;
}

}  // namespace host
