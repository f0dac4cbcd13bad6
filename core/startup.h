// The program from start-up through the main loop to the farewell line.
#pragma once

namespace core {

// argv[0] is the executable's full DOS path. Returns the process exit status.
int run_program(int argc, char** argv);

// Fatal start-up failures, each with its own lines on the console.
// FATAL_NONE is no failure. The codes are the process exit status.
enum FatalCode : int {
    FATAL_NONE = 0,
    FATAL_SHEETS = 2,
    FATAL_MEMORY = 3,
    FATAL_DISPLAY = 4,
    FATAL_MOUSE = 5,
    FATAL_MODE = 6
};
// Leaves graphics, returns to the start drive and prints the code's lines.
void fatal_exit(FatalCode code);

}  // namespace core
