// wire_probe: reads "CLASS HEX" lines on standard input and answers each with one line of
// JSON on standard output (see WireProbe.h).
#include <iostream>
#include <string>

#include "WireProbe.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::cout << answerProbe(line) << '\n' << std::flush;
    }
    return 0;
}
