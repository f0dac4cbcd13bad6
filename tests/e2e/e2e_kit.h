// Runs build/halcyon.exe under the headless host in a scratch tree of its own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/script_words.h"

namespace e2e {

struct Result {
    std::string output;   // standard output
    int status = -1;      // exit status, or -1 when killed
    bool paused = false;  // the script's pause line was reached
    // The text of each "read X Y: TEXT" line, in order.
    std::vector<std::string> reads() const;
    // The text read at (x,y), the last time it was read; "<none>" when it never was.
    std::string read_at(int x, int y) const;
};

class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    const std::string& root() const { return root_; }
    // A host path inside the sandbox, made with its parents.
    std::string make_dir(const std::string& relative);
    void write_file(const std::string& relative, const std::string& content);
    std::string read_file(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // Sets a file's modification time to noon of a local date.
    void set_date(const std::string& relative, int year, int month, int day);

    // Where halcyon.exe runs from: the build directory, or a copy of the executable (with or
    // without a configuration file) inside the sandbox.
    void use_copied_exe(const std::string& name = "halcyon.exe", bool with_config = true);
    void write_config(const std::string& text);  // HALCYON.CFG beside the copied executable

    std::map<std::string, std::string> env;  // extra environment for the run
    std::string cwd;                         // host directory to start in (default: root/c)
    // Run as root, the program still meets file permissions: it starts without the capabilities
    // that pass over them.
    bool honour_permissions = false;

    Result run(const std::string& script, int timeout_seconds = 60);
    // The script line that holds the program until `at_pause` of the run below has returned.
    std::string pause_line() const;
    // A run whose script holds at pause_line(), where `at_pause` changes the disk.
    Result run(const std::string& script, const std::function<void()>& at_pause,
               int timeout_seconds = 60);

  private:
    std::string root_;
    std::string exe_;
};

std::string build_dir();

}  // namespace e2e
