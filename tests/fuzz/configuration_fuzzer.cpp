// HALCYON.CFG of any bytes: the reader fills the configuration without a fault, and the pieces
// of its grammar keep their promises.
#include <unistd.h>

#include <cstdio>

#include "config/configuration_grammar.h"
#include "config/configuration_reader.h"
#include "config/configuration_text.h"
#include "fuzz/fuzz_kit.h"
#include "platform/bios.h"

namespace {

void check_grammar(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        fuzz::check(line.find('\n') == std::string::npos, "a line holds no line feed");
        // The quoted value is a view into its own line, so both its bytes and its bounds are
        // checked against that line.
        if (const auto value = config::quoted_value(line)) {
            fuzz::check(value->find('"') == std::string_view::npos,
                        "a quoted value holds no quote");
            fuzz::check(value->data() >= line.data() &&
                            value->data() + value->size() <= line.data() + line.size(),
                        "a quoted value lies inside its line");
        }
        // The result is not checked; the call only has to finish on any line.
        config::numeric_value(line);
        if (const auto entry = config::file_type_line(line)) {
            fuzz::check(!entry->extension.empty(), "a file type has an extension");
        }
        if (const auto extension = config::extension_line(line)) {
            fuzz::check(!extension->empty() && extension->size() <= 3,
                        "an extension is one to three characters");
        }
    }
    // For each section header, no line returned may be a "#" line, because such a line ends the
    // section.
    for (const char* header : {"FILETYPES:", "SHOW:", "PLAY:"}) {
        for (std::string_view entry : config::section_lines(lines, header))
            fuzz::check(!entry.starts_with('#'), "a section ends at a '#' line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratch_drive();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Grammar checks run on the raw bytes first, before the reader sees the file.
    check_grammar(config::split_lines(text));

    fuzz::write_host_file(dir + "/HALCYON.CFG", text);
    // The reader waits for a key when a helper is missing; one is always there.
    platform::keyboard_clear();
    // A key is pushed before every read, and the buffer is cleared again at the end, so no key
    // carries over to the next input.
    platform::keyboard_host_push('k');
    // Its console lines are not wanted in the fuzzer's output.
    std::fflush(stdout);
    // Standard output is flushed, then duplicated and pointed at /dev/null for the read alone, and
    // put back in the same order afterwards; flushing first keeps earlier output from landing in
    // /dev/null.
    const int saved = dup(STDOUT_FILENO);
    std::FILE* null = std::fopen("/dev/null", "w");
    dup2(fileno(null), STDOUT_FILENO);
    config::Configuration configuration;
    const int result = config::read_configuration(dir + "/", configuration);
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::fclose(null);
    // The file was written just above, so the read must finish with READ_DONE whatever its
    // content.
    fuzz::check(result == config::READ_DONE, "a file that exists is read");
    // Whatever bytes the file holds, max_DIR_size must end up between 0 and MAX_DIR_SIZE_LIMIT.
    fuzz::check(configuration.settings.max_DIR_size >= 0 &&
                    configuration.settings.max_DIR_size <= config::MAX_DIR_SIZE_LIMIT,
                "max_DIR_size within its limits");
    platform::keyboard_clear();
    return 0;
}
