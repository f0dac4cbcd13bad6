// What the file commands write on the status line, in one place: the labels with the column of
// the name that follows them, the lines of a file that failed, and the reasons a command stops.
#pragma once

#include <string>

#include "fileops/copy_engine.h"

namespace fileops {

struct TransferState;

// A label at the line's start, then a name at a column of its own; inside a tree a
// continuation follows the name.
struct NamedLine {
    CopyOutcome outcome;  // the failure it tells of; COPIED for a label of work in progress
    const char* label;
    int name_x;
    const char* continuation;
};

extern const NamedLine COPYING_FILE;
extern const NamedLine MOVING_FILE;
// The name that follows is written with the label; BLANKS wipe what a longer one left.
extern const char* const CREATING_DIRECTORY;
extern const std::string BLANKS;
// "Press <ECS> to abort" and its column.
extern const NamedLine ABORT_HINT;
// MOVE's own line puts an unwritable target's name one cell further left.
constexpr int MOVE_TARGET_NAME_X = 256;

// The line of a file that failed with `outcome`; null for an outcome without one.
const NamedLine* file_error_line(CopyOutcome outcome);
extern const char* const OUT_OF_SPACE;          // a selected file
extern const char* const OUT_OF_SPACE_IN_TREE;  // inside a tree: a key ends the command
extern const char* const WRITE_PROTECTED_DISK;  // a selected file not written to a floppy

// "Error: Disk in drive X is write protected."
std::string write_protected(char letter);
// The floppy test: A and B are floppies, whose failures tell of write protection.
bool floppy(char letter);
// The last line of a transfer: its stop reason's, the late error or the count line; empty when
// the file error's own line stays.
std::string end_text(const TransferState& t);

}  // namespace fileops
