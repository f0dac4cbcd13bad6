/*
 * Holds the fixed status-line texts of the file commands and chooses the last line of a transfer.
 * FILE_ERRORS maps a failed file's outcome to its label, name column and tree continuation.
 * STOP_LINES maps a stop reason to its COPY and MOVE texts. end_text first handles the cases that
 * depend on state (the count line, a file error's own line, floppy write protection) and only then
 * falls back to that table.
 */
#include "fileops/status_texts.h"

#include "fileops/transfer_common.h"

namespace fileops {
namespace {

// Each name_x is where the file's name starts after its label; inside a tree the continuation
// follows the name.
const NamedLine FILE_ERRORS[] = {
    {SOURCE_NOT_OPENED, "Can't open source file: ", 216, "     Press any key to continue."},
    {TARGET_NOT_CREATED, "Can't write destination file: ", 264, "   Press any key to continue."},
    {READ_ERROR, "Read error: ", 120, "       Press any key to continue."},
    {WRITE_ERROR, "Write error: ", 128, "     Press any key to continue."},
    {NOT_MOVED, "Can't move file: ", 160, "     Press any key to continue."},
};

// Per stop reason, COPY's text and MOVE's (null: the same as COPY's).
struct StopLine {
    Stop stop;
    const char* copy;
    const char* move;
};
// None and FileError have no row here because end_text returns for them before the lookup.
const StopLine STOP_LINES[] = {
    {Stop::SameDirectory, "Error: Illegal move.", nullptr},
    {Stop::TargetNotReady, "Error: Target drive not ready!", nullptr},
    {Stop::SourceNotReady, "Error: Source drive not ready!", nullptr},
    {Stop::Escape, "Aborted by user.", nullptr},
    {Stop::ListingFailed, "System error: Unexpected end of dir!",
     "System error: Unexpected end of dir! Not FAT system?"},
    {Stop::IntoItself, "Error: Can't copy whole directory in to itself!",
     "Error: Can't move whole directory in to itself!"},
    {Stop::DirectoryNotMade, "Error: Can't make directory. Drive is 'read-only'?",
     "Error: Can't make directory. 'read-only' drive?"},
    {Stop::SourceNotDeleted, "Error: Can't delete file. File is locked/in use? Read-only drive?",
     nullptr},
};

}  // namespace

std::string write_protected(char letter) {
    return std::string("Error: Disk in drive ") + letter + " is write protected.";
}

// COPIED marks these rows as labels of work in progress rather than failures; none has a
// continuation.
const NamedLine COPYING_FILE{COPIED, "Copying file: ", 135, ""};
const NamedLine MOVING_FILE{COPIED, "Moving file: ", 127, ""};
const char* const CREATING_DIRECTORY = "Creating directory: ";
// Eleven blanks written after a name overwrite the tail of a longer name shown before it.
const std::string BLANKS(11, ' ');
const NamedLine ABORT_HINT{COPIED, "Press <ECS> to abort", 420, ""};
const char* const OUT_OF_SPACE = "Out of free space! (Note file system)";
const char* const OUT_OF_SPACE_IN_TREE =
    "Out of free space! (Note file system)     Press any key to abort.";
const char* const WRITE_PROTECTED_DISK = "Write error! Write protected disk?";

// Linear search; an outcome with no row, such as NO_FREE_SPACE or COPIED, gives null.
const NamedLine* file_error_line(CopyOutcome outcome) {
    for (const NamedLine& e : FILE_ERRORS)
        if (e.outcome == outcome) return &e;
    return nullptr;
}

bool floppy(char letter) {
    return letter == 'A' || letter == 'B';
}

std::string end_text(const TransferState& t) {
    const bool move = t.kind == Transfer::Move;
    switch (t.stop) {
        case Stop::None:
            // A late COPY AS rename error replaces the count line, but only when nothing stopped
            // the command.
            if (!t.late_error.empty()) return t.late_error;
            return std::string(move ? "Status: Moved " : "Status: Copied ") +
                   std::to_string(t.dirs) + " dirs and " + std::to_string(t.files) +
                   " files = " + std::to_string(t.bytes) + " bytes.";
        // Empty, so the line written by top_level_file_error stays on screen.
        case Stop::FileError:
            return {};
        // A floppy that takes no directory or gives up no file is write protected.
        case Stop::DirectoryNotMade:
            // Example: a target on B: that refused a directory gives "Error: Disk in drive B is
            // write protected."; on C: the case falls through to the table.
            if (floppy(drive_letter(t.target))) return write_protected(drive_letter(t.target));
            break;
        case Stop::SourceNotDeleted:
            if (floppy(drive_letter(t.source))) return write_protected(drive_letter(t.source));
            break;
        default:
            break;
    }
    for (const StopLine& s : STOP_LINES)
        if (s.stop == t.stop) return move && s.move ? s.move : s.copy;
    // A reason missing from the table gives an empty string, which end_messages does not write.
    return {};
}

}  // namespace fileops
