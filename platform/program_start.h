// Starting a host program for the DOS services: found as a DOS path, a host path or on PATH.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The host file that a program name starts; empty when there is none that can run.
std::string find_program(const char* program);
// Starts the program with argument 0 = `program` as given and waits. `input` and `output`
// replace standard input and output when >= 0. -1 when it cannot be started.
int run_program(const char* program, const std::vector<std::string>& args, int input, int output);

}  // namespace platform
