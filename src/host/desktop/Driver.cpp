/*
 * Turns text commands into touches, keys and frames on the director and answers each with one line
 * of JSON. A line goes through handle, which trims it, splits off the command word and passes the
 * rest to the method for that command. The input commands step the director before they answer, so
 * a tree or shot that follows shows their effect. Nothing is remembered between commands here; the
 * state is the director's, and the backend must outlive the driver.
 */
#include "host/desktop/Driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/core/TextNumber.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextInput.h"
#include "engine/sdl/SdlBackend.h"
#include "host/desktop/TreeReport.h"

namespace host {

namespace {
// Every driven touch uses this one id, so there is one finger at a time.
constexpr int kFinger = 0;
constexpr int kDragSteps = 10;

engine::Director& director() {
    return engine::Director::instance();
}

std::string ok(const std::string& more = {}) {
    // The extra text must be finished JSON members, as it is not escaped: "frames":30 gives
    // {"ok":true,"frames":30}.
    return "{\"ok\":true" + (more.empty() ? "" : "," + more) + "}";
}

std::string failure(std::string_view why) {
    return "{\"ok\":false,\"error\":" + jsonString(why) + "}";
}

// Numbers separated by blanks; false unless there are exactly `count` finite ones.
bool numbers(std::string_view text, std::size_t count, std::vector<double>& out) {
    out.clear();
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        while (at < end && *at == ' ') ++at;
        if (at == end) break;
        double value = 0;
        auto [next, error] = std::from_chars(at, end, value);
        // A number must end at a blank or at the end of the text, so "20x" is refused. The finite
        // check is needed because from_chars also reads "inf" and "nan".
        if (error != std::errc() || (next < end && *next != ' ') || !std::isfinite(value))
            return false;
        out.push_back(value);
        at = next;
    }
    return out.size() == count;
}

engine::Vec2 world(double x, double y) {
    return director().surfaceToWorld({static_cast<float>(x), static_cast<float>(y)});
}
}  // namespace

std::string Driver::handle(std::string_view line, bool& quit) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    // With no blank in the line this is npos, and substr then takes the whole line as the command.
    const auto blank = line.find(' ');
    const std::string_view command = line.substr(0, blank);
    // Just one blank is dropped after the command, so further ones become part of a typed text;
    // blanks at the line's end are already gone.
    const std::string_view arguments =
        blank == std::string_view::npos ? "" : line.substr(blank + 1);
    if (command == "wait") return wait(arguments);
    if (command == "tap") return tap(arguments);
    if (command == "drag") return drag(arguments, false);
    if (command == "cancel") return drag(arguments, true);
    if (command == "type") return type(arguments, true);
    if (command == "text") return type(arguments, false);
    if (command == "erase") return erase(arguments);
    if (command == "back") return back();
    if (command == "tree") return tree();
    if (command == "shot") return shot(arguments);
    if (command == "quit") {
        quit = true;
        return ok();
    }
    // An empty line gets an answer as well, which keeps answers and lines paired one to one.
    if (command.empty()) return failure("empty command");
    return failure("unknown command: " + std::string(command));
}

// Each answer is flushed by endl, so a program waiting on a pipe gets it before it sends the next
// command.
void Driver::run(std::istream& in, std::ostream& out) {
    std::string line;
    bool quit = false;
    while (!quit && std::getline(in, line)) out << handle(line, quit) << std::endl;
}

// Draws only the last frame: the ones before would not be seen.
std::string Driver::wait(std::string_view arguments) {
    std::vector<double> value;
    if (!numbers(arguments, 1, value) || value[0] < 0 || value[0] > kMaxWait)
        return failure("wait takes seconds from 0 to 3600");
    // Rounded, not cut off, as the float interval is not exactly 1/60: 0.5 s gives 30 frames. A
    // wait under half a frame, such as 0.005 s, runs none.
    const long frames = std::lround(value[0] / engine::Director::kFrameInterval);
    for (long i = 1; i <= frames; ++i)
        director().stepFrame(engine::Director::kFrameInterval, i == frames);
    return ok("\"frames\":" + std::to_string(frames));
}

std::string Driver::tap(std::string_view arguments) {
    std::vector<double> at;
    if (!numbers(arguments, 2, at)) return failure("tap takes X Y");
    // Down and up come with no frame between them; the frame after them lets the game act on the
    // tap.
    director().touchDispatcher().touchBegan(kFinger, world(at[0], at[1]));
    director().touchDispatcher().touchEnded(kFinger, world(at[0], at[1]));
    director().stepFrame();
    return ok();
}

std::string Driver::drag(std::string_view arguments, bool cancelled) {
    std::vector<double> p;
    if (!numbers(arguments, 4, p))
        return failure(cancelled ? "cancel takes X1 Y1 X2 Y2" : "drag takes X1 Y1 X2 Y2");
    auto& touches = director().touchDispatcher();
    touches.touchBegan(kFinger, world(p[0], p[1]));
    director().stepFrame();
    for (int step = 1; step <= kDragSteps; ++step) {
        // Runs from 0.1 to 1, so a drag from x 0 to 200 moves to 20, 40 and so on, and the last
        // move lands on the end point. With the frames after the touch down and the lift, a drag
        // takes 12 frames.
        const double k = static_cast<double>(step) / kDragSteps;
        touches.touchMoved(kFinger, world(p[0] + (p[2] - p[0]) * k, p[1] + (p[3] - p[1]) * k));
        director().stepFrame();
    }
    if (cancelled)
        touches.cancelAll();
    else
        touches.touchEnded(kFinger, world(p[2], p[3]));
    director().stepFrame();
    return ok();
}

std::string Driver::type(std::string_view arguments, bool thenReturn) {
    // Text goes to whichever entry the director has open at this moment; with none open the
    // command fails and no frame runs.
    engine::TextInputTarget* input = director().textInput();
    if (!input) return failure("no text entry is open");
    input->insertText(arguments);
    if (thenReturn) input->finishInput();
    director().stepFrame();
    return ok();
}

std::string Driver::erase(std::string_view arguments) {
    engine::TextInputTarget* input = director().textInput();
    if (!input) return failure("no text entry is open");
    // A count of zero or less deletes nothing and still answers ok.
    for (int count = engine::parseInt(arguments); count > 0; --count) input->deleteBackward();
    director().stepFrame();
    return ok();
}

std::string Driver::back() {
    director().backKeyPressed();
    director().stepFrame();
    return ok();
}

std::string Driver::tree() {
    return ok("\"nodes\":" + treeJson());
}

std::string Driver::shot(std::string_view arguments) {
    if (arguments.empty()) return failure("shot takes a file name");
    // Draws afresh, so the picture does not depend on what an earlier command left on the surface.
    director().drawFrame();
    std::string error;
    if (!backend_.writeFramePng(std::string(arguments), error))
        return failure("cannot write " + std::string(arguments) + ": " + error);
    return ok();
}

}  // namespace host
