// Drives the game from commands, for tests and for looking at screens: game time moves
// only on command and input goes through the real touch dispatch. One command per line,
// one line of JSON per answer:
//
//   wait SECONDS        runs that many seconds of 1/60 s frames without sleeping
//   tap X Y             a finger down and up; surface pixels from the top left
//   drag X1 Y1 X2 Y2    a finger down, moved in steps, up
//   cancel X1 Y1 X2 Y2  as drag, but at the end the system takes the touch away (a call,
//                       a system gesture, the window losing the mouse): no lift
//   type TEXT           into the open text entry, then return
//   text TEXT           into the open text entry, as the keyboard's text events come, and
//                       no return: what ends the typing is the player's next move
//   erase COUNT         that many characters off the open text entry's end (backspace)
//   back                the back key
//   tree                every visible node in drawing order
//   shot FILE           the surface as a PNG
//   quit                ends (as does the end of input)
//
// Answers are {"ok":true,...} or {"ok":false,"error":"..."}.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {
class SdlBackend;
}

namespace host {

class Driver {
  public:
    explicit Driver(engine::SdlBackend& backend) : backend_(backend) {}

    // The answer to one command line; `quit` is set by the quit command.
    std::string handle(std::string_view line, bool& quit);
    // Answers every line of the input until quit or its end.
    void run(std::istream& in, std::ostream& out);

    // Longest wait one command may ask for, in seconds.
    static constexpr double kMaxWait = 3600;

  private:
    std::string wait(std::string_view arguments);
    std::string tap(std::string_view arguments);
    std::string drag(std::string_view arguments, bool cancelled);
    std::string type(std::string_view arguments, bool thenReturn);
    std::string erase(std::string_view arguments);
    std::string back();
    std::string tree();
    std::string shot(std::string_view arguments);

    engine::SdlBackend& backend_;
};

}  // namespace host
