/*
 * Turns script text into ScriptLine records, each tagged with its source line number. parse_script
 * splits the text into lines, skips blank and '#' lines and passes the rest to parse_line.
 * parse_line matches the first word and appends one or more records. click, rclick and dclick
 * become move, press, wait, release and wait records, and type becomes one key record per
 * character.
 */
#include "platform/hosts/headless/script.h"

#include <cstdio>
#include <sstream>

#include "platform/key_codes.h"

namespace platform::headless {
namespace {

using Op = ScriptLine::Op;

// The op is set by aggregate initialisation; every other field keeps its default.
ScriptLine make(Op op, int line, int a = 0, int b = 0, int c = 0) {
    ScriptLine s{op};
    s.a = a;
    s.b = b;
    s.c = c;
    s.line_number = line;
    return s;
}

// Each wait of 2 lets frames pass after the press and after the release, so the release and the
// next line fall on later frames.
void add_click(std::vector<ScriptLine>& out, int line, int x, int y, int buttons) {
    out.push_back(make(Op::Move, line, x, y));
    out.push_back(make(Op::Down, line, buttons));
    out.push_back(make(Op::Wait, line, 2));
    out.push_back(make(Op::Up, line));
    out.push_back(make(Op::Wait, line, 2));
}

void add_key(std::vector<ScriptLine>& out, int line, unsigned code) {
    ScriptLine s = make(Op::Key, line);
    s.code = code;
    out.push_back(s);
}

// Returns false for an unknown word or missing or unreadable operands; nothing is appended in
// those cases.
bool parse_line(const std::string& raw, int number, std::vector<ScriptLine>& out) {
    std::istringstream in(raw);
    std::string word;
    in >> word;
    int x = 0, y = 0, n = 0;
    if (word == "wait" && in >> n) {
        out.push_back(make(Op::Wait, number, n));
    } else if (word == "move" && in >> x >> y) {
        out.push_back(make(Op::Move, number, x, y));
    } else if (word == "down") {
        std::string which;
        in >> which;
        // left 1, right 2, both 3; any other word or none is rejected.
        int buttons = which == "left" ? 1 : which == "right" ? 2 : which == "both" ? 3 : 0;
        if (!buttons) return false;
        out.push_back(make(Op::Down, number, buttons));
    } else if (word == "up") {
        out.push_back(make(Op::Up, number));
    } else if ((word == "click" || word == "rclick") && in >> x >> y) {
        add_click(out, number, x, y, word == "click" ? 1 : 2);
    } else if (word == "dclick" && in >> x >> y) {
        add_click(out, number, x, y, 1);
        add_click(out, number, x, y, 1);
    } else if (word == "key") {
        std::string name;
        in >> name;
        unsigned code = key_code_for_name(name);
        if (!code) return false;
        add_key(out, number, code);
    } else if (word == "type") {
        // The rest of the line after one blank, blanks included.
        std::string text =
            raw.size() > raw.find("type") + 5 ? raw.substr(raw.find("type") + 5) : "";
        // Characters for which key_code_for_char gives 0 are dropped without a report.
        for (char c : text) {
            unsigned code = key_code_for_char(c);
            if (code) add_key(out, number, code);
        }
    } else if (word == "shot") {
        ScriptLine s = make(Op::Shot, number);
        in >> s.text;
        if (s.text.empty()) return false;
        out.push_back(s);
    } else if (word == "pause") {
        ScriptLine s = make(Op::Pause, number);
        in >> s.text;
        if (s.text.empty()) return false;
        out.push_back(s);
    } else if (word == "read" && in >> x >> y >> n) {
        out.push_back(make(Op::Read, number, x, y, n));
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<ScriptLine> parse_script(const std::string& text) {
    std::vector<ScriptLine> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Strips the CR of CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // Every line is counted, skipped ones included, so reported numbers match the file.
        // Leading blanks are trimmed before parsing.
        if (first == std::string::npos || line[first] == '#') continue;
        if (!parse_line(line.substr(first), number, out))
            std::fprintf(stderr, "script line %d not understood: %s\n", number, line.c_str());
    }
    return out;
}

}  // namespace platform::headless
