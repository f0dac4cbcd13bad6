/*
 * Splits a command line into words plus at most one input and one output redirection, then runs
 * the first word as a program with the remaining words as arguments and the redirected files as
 * its handles. A later redirection of the same kind replaces an earlier one. Handles opened here
 * are closed after the program returns.
 */
#include "platform/command_line.h"

#include "platform/dos.h"
#include "platform/program_start.h"

namespace platform {

namespace {
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

bool parse_command_line(std::string_view line, CommandLine& out) {
    out = CommandLine{};
    size_t i = 0;
    std::string word;
    auto end_word = [&] {
        if (!word.empty()) out.words.push_back(word);
        word.clear();
    };
    while (i < line.size()) {
        char c = line[i];
        if (is_blank(c)) {
            end_word();
            ++i;
            continue;
        }
        if (c != '<' && c != '>') {
            word += c;
            ++i;
            continue;
        }
        end_word();
        // For "a>>b" the word a ends, append is true and both characters are skipped; < and > skip
        // one.
        bool append = c == '>' && i + 1 < line.size() && line[i + 1] == '>';
        i += append ? 2 : 1;
        while (i < line.size() && is_blank(line[i])) ++i;
        std::string target;
        while (i < line.size() && !is_blank(line[i]) && line[i] != '<' && line[i] != '>')
            target += line[i++];
        // A redirection at the end of the line, or followed straight by another < or >, fails the
        // whole parse.
        if (target.empty()) return false;
        if (c == '<') {
            out.input = target;
        } else {
            out.output = target;
            out.append = append;
        }
    }
    end_word();
    return true;
}

int dos_command(const char* line) {
    CommandLine command;
    if (!line || !parse_command_line(line, command) || command.words.empty()) return -1;
    int input = -1, output = -1;
    if (!command.input.empty() && (input = dos_open(command.input.c_str(), OPEN_READ)) < 0)
        return -1;
    if (!command.output.empty()) {
        // With >> an existing file is opened and positioned at its end; if it cannot be opened,
        // and always for >, the file is created.
        output = command.append ? dos_open(command.output.c_str(), OPEN_WRITE) : -1;
        if (output >= 0) {
            dos_seek(output, 0, SEEK_FROM_END);
        } else {
            output = dos_create(command.output.c_str());
        }
        if (output < 0) {
            // The input already opened must not stay open when the output fails.
            if (input >= 0) dos_close(input);
            return -1;
        }
    }
    std::vector<std::string> args(command.words.begin() + 1, command.words.end());
    int result = run_program(command.words[0].c_str(), args, input, output);
    if (input >= 0) dos_close(input);
    if (output >= 0) dos_close(output);
    return result;
}

}  // namespace platform
