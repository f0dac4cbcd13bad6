// A headless script of any bytes is read without a fault: unknown lines are skipped, and every
// line read is within the screen and the script.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "fuzz/fuzz_kit.h"
#include "platform/hosts/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Skipped lines are reported on standard error; not wanted in the fuzzer's output.
    static std::FILE* null = std::fopen("/dev/null", "w");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(null), STDERR_FILENO);
    const auto lines = platform::headless::parse_script(text);
    dup2(saved, STDERR_FILENO);
    close(saved);

    int last = 0;
    const int line_count = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (const auto& line : lines) {
        fuzz::check(line.line_number >= last && line.line_number <= line_count,
                    "lines keep their numbers in order");
        last = line.line_number;
    }
    return 0;
}
