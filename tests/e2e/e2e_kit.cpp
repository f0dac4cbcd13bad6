/*
 * Sets up throwaway directory trees, runs the program in them under a script and parses what it
 * prints. A Sandbox makes a temporary root holding c and xdg, maps drive C onto c and starts
 * there. Tests change env, cwd and files before calling run, which writes the script file, starts
 * the program headless in its own process group and collects standard output until the pipe closes
 * or time runs out. Result then picks the text of each read line from that output. The run with a
 * pause hook meets the program at a FIFO so a test can act while it waits.
 */
#include "e2e/e2e_kit.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace e2e {

// The directory comes from the HALCYON_BUILD_DIR macro, fixed when the kit is compiled.
std::string build_dir() {
    return HALCYON_BUILD_DIR;
}

// Each output line starting with "read " gives the text after its first ": ", or "" when it has
// none, in output order.
std::vector<std::string> Result::reads() const {
    std::vector<std::string> out;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("read ", 0) != 0) continue;
        size_t colon = line.find(": ");
        out.push_back(colon == std::string::npos ? "" : line.substr(colon + 2));
    }
    return out;
}

std::string Result::read_at(int x, int y) const {
    std::string prefix = "read " + std::to_string(x) + " " + std::to_string(y) + ": ";
    std::istringstream in(output);
    std::string line, found = "<none>";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) found = line.substr(prefix.size());
    return found;
}

Sandbox::Sandbox() {
    // mkdtemp replaces the six X with a unique name and creates the directory.
    char tmpl[] = "/tmp/halcyon-e2e-XXXXXX";
    root_ = mkdtemp(tmpl);
    make_dir("c");
    make_dir("xdg");
    exe_ = build_dir() + "/halcyon.exe";
    cwd = root_ + "/c";
    // Tests extend this mapping with += to add drives.
    env["HALCYON_DRIVES"] = "C=" + root_ + "/c";
}

Sandbox::~Sandbox() {
    std::error_code ec;
    // Leave the tree for a look when a run asked to keep it.
    if (!std::getenv("HALCYON_KEEP_SANDBOX")) fs::remove_all(root_, ec);
}

std::string Sandbox::make_dir(const std::string& relative) {
    std::string path = root_ + "/" + relative;
    // Creates missing parents too and returns the absolute path.
    fs::create_directories(path);
    return path;
}

void Sandbox::write_file(const std::string& relative, const std::string& content) {
    fs::path path = fs::path(root_) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string Sandbox::read_file(const std::string& relative) const {
    std::ifstream f(fs::path(root_) / relative, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Sandbox::exists(const std::string& relative) const {
    // symlink_status does not follow links, so a link counts as existing whether or not its target
    // does.
    return fs::exists(fs::symlink_status(fs::path(root_) / relative));
}

void Sandbox::set_date(const std::string& relative, int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    // Noon with tm_isdst -1 lets mktime decide daylight saving, and an hour's shift cannot move
    // the date.
    t.tm_hour = 12;
    t.tm_isdst = -1;
    std::time_t when = std::mktime(&t);
    struct timespec times[2] = {{when, 0}, {when, 0}};
    // The access and modification times get the same value.
    utimensat(AT_FDCWD, (root_ + "/" + relative).c_str(), times, 0);
}

void Sandbox::use_copied_exe(const std::string& name, bool with_config) {
    std::string dir = make_dir("prog");
    // The copy lives in prog under the given name, the directory where write_config puts
    // HALCYON.CFG.
    exe_ = dir + "/" + name;
    fs::copy_file(build_dir() + "/halcyon.exe", exe_, fs::copy_options::overwrite_existing);
    fs::permissions(exe_, fs::perms::owner_all);
    if (with_config)
        fs::copy_file(build_dir() + "/HALCYON.CFG", dir + "/HALCYON.CFG",
                      fs::copy_options::overwrite_existing);
}

void Sandbox::write_config(const std::string& text) {
    write_file("prog/HALCYON.CFG", text);
}

Result Sandbox::run(const std::string& script, int timeout_seconds) {
    std::string script_path = root_ + "/script.txt";
    std::ofstream(script_path) << script;
    int out_pipe[2];
    if (pipe(out_pipe) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        // Child and parent both set the group, so it exists whichever runs first, and kill(-pid)
        // then reaches every process the run started.
        setpgid(0, 0);
        dup2(out_pipe[1], STDOUT_FILENO);
        close(out_pipe[0]);
        close(out_pipe[1]);
        // Standard input comes from /dev/null; standard error is left as the test's own.
        int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, STDIN_FILENO);
        setenv("HALCYON_VIDEO", "headless", 1);
        setenv("HALCYON_SCRIPT", script_path.c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ + "/xdg").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ + "/xdg-config").c_str(), 1);
        // The sandbox's env entries come last, so they override the defaults above.
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        if (honour_permissions) {
            // Dropped from the bounding set, these capabilities are gone after exec, so even a run
            // as root obeys the file permission bits.
            prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        }
        // SIGALRM ends the program after the timeout, and its status then reads as -1.
        alarm(static_cast<unsigned>(timeout_seconds));
        execl(exe_.c_str(), exe_.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    close(out_pipe[1]);
    Result r;
    char buf[4096];
    int status = 0;
    // Programs the system started may outlive it and hold the output open; they get the same
    // time, then everything the run started is ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    for (;;) {
        pollfd ready{out_pipe[0], POLLIN, 0};
        if (poll(&ready, 1, 100) > 0) {
            ssize_t n = read(out_pipe[0], buf, sizeof buf);
            // Zero comes only when every writer of the pipe, children included, has closed it,
            // which the kill below also brings about.
            if (n <= 0) break;
            r.output.append(buf, static_cast<size_t>(n));
            // Output without end is a fault of the run, not a reason to run out of memory.
            if (r.output.size() > (64u << 20)) kill(-pid, SIGKILL);
        } else if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);
        }
    }
    close(out_pipe[0]);
    waitpid(pid, &status, 0);
    // A run ended by a signal, the alarm or a kill, gets status -1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Sandbox::pause_line() const {
    // This is the script line at which the program opens the FIFO and waits.
    return "pause " + root_ + "/pause.fifo\n";
}

Result Sandbox::run(const std::string& script, const std::function<void()>& at_pause,
                    int timeout_seconds) {
    std::string fifo = root_ + "/pause.fifo";
    unlink(fifo.c_str());
    // A FIFO left in this sandbox is removed first. If no FIFO can be made, an empty Result is
    // returned.
    if (mkfifo(fifo.c_str(), 0600) != 0) return {};
    std::atomic<bool> over{false}, paused{false};
    // Opening the FIFO for writing returns once the program has opened it at the pause line;
    // closing it lets the program go on.
    std::thread writer([&] {
        int fd = open(fifo.c_str(), O_WRONLY);
        if (!over) {
            at_pause();
            paused = true;
        }
        if (fd >= 0) close(fd);
    });
    Result r = run(script, timeout_seconds);
    // This is set before the unblocking open below, so a writer woken that way skips at_pause and
    // paused stays false.
    over = true;
    // A program that never reached the pause leaves the writer waiting for a reader.
    int unblock = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (unblock >= 0) close(unblock);
    unlink(fifo.c_str());
    // paused tells the test whether at_pause ran.
    r.paused = paused;
    return r;
}

}  // namespace e2e
