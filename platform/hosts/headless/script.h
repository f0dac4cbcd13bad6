// The headless host's script: one event or check a line.
#pragma once

#include <string>
#include <vector>

namespace platform::headless {

struct ScriptLine {
    enum class Op { Wait, Move, Down, Up, Key, Shot, Read, Pause } op;
    int a = 0, b = 0, c = 0;  // wait frames; move x y; down buttons; read x y n
    unsigned code = 0;        // key code
    std::string text;         // shot file; pause file
    int line_number = 0;
};

// Parses a script and expands click, rclick, dclick and type into the basic lines.
// Unknown lines are reported on standard error with their number and skipped.
std::vector<ScriptLine> parse_script(const std::string& text);

}  // namespace platform::headless
