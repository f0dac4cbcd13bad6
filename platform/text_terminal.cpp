#include "platform/text_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/vbe.h"

namespace platform {
namespace {

constexpr int START_WAIT_MS = 10000;  // a terminal emulator may take a while to show
constexpr int END_WAIT_MS = 3000;

struct Terminal {
    bool on = false;
    bool failed = false;  // none could start: text mode goes on without one
    int tty = -1;
    int hold = -1;  // the holder in the window lives until this closes
    pid_t emulator = -1;
    std::string path;
    std::string type;     // the window's TERM
    std::string pending;  // console text since the last graphics, not yet shown
    std::vector<pid_t> unreaped;
};

Terminal& terminal() {
    static Terminal t;
    return t;
}

std::string holder_path() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string exe(buf, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1) + "helpers/terminal_hold";
}

// The user's choice first, then the desktop's terminal, then plain xterm.
std::vector<std::string> emulators() {
    std::vector<std::string> out;
    if (const char* own = std::getenv("HALCYON_TERMINAL"); own && *own) out.emplace_back(own);
    out.emplace_back("x-terminal-emulator");
    out.emplace_back("xterm");
    return out;
}

// True once it has ended, with its status.
bool ended(pid_t pid, int& status) {
    return waitpid(pid, &status, WNOHANG) == pid;
}

void reap_stragglers() {
    std::vector<pid_t>& list = terminal().unreaped;
    int status;
    std::erase_if(list, [&](pid_t p) { return waitpid(p, &status, WNOHANG) != 0; });
}

void write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<size_t>(n));
    }
}

// Starts one emulator with the holder; its pid, or -1 when it cannot be started at all.
pid_t start_emulator(const std::string& emulator, const std::string& holder,
                     const std::string& dir) {
    std::vector<std::string> text{emulator, "-e", holder, dir};
    std::vector<char*> argv;
    for (std::string& t : text) argv.push_back(t.data());
    argv.push_back(nullptr);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        setsid();  // the window is not part of whatever terminal started the system
        execvp(argv[0], argv.data());
        int failure = errno;
        ssize_t ignored = write(report[1], &failure, sizeof failure);
        (void)ignored;
        _exit(127);
    }
    close(report[1]);
    int failure = 0;
    ssize_t n = -1;
    if (pid > 0) {
        do {
            n = read(report[0], &failure, sizeof failure);
        } while (n < 0 && errno == EINTR);
    }
    close(report[0]);
    if (pid > 0 && n == ssize_t(sizeof failure)) {
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// Waits for the holder to name its tty and TERM (two lines). A launcher that returns at once (its
// window lives in a server) is fine as long as the holder reports.
bool wait_for_report(int report, pid_t pid, std::string& tty, std::string& type) {
    std::string line;
    bool running = true;
    for (int waited = 0; waited < START_WAIT_MS; waited += 100) {
        pollfd p{report, POLLIN, 0};
        if (poll(&p, 1, 100) == 1) {
            char buf[256];
            ssize_t n = read(report, buf, sizeof buf);
            if (n > 0) line.append(buf, static_cast<size_t>(n));
            size_t first = line.find('\n'), second = line.find('\n', first + 1);
            if (second != std::string::npos) {
                tty = line.substr(0, first);
                type = line.substr(first + 1, second - first - 1);
                return !tty.empty();
            }
        }
        int status = 0;
        if (running && ended(pid, status)) {
            running = false;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
        }
    }
    if (running) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return false;
}

bool open_window() {
    Terminal& t = terminal();
    reap_stragglers();
    std::string holder = holder_path();
    if (holder.empty() || access(holder.c_str(), X_OK) != 0) return false;
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/halcyon-terminal-XXXXXX";
    if (!mkdtemp(dir.data())) return false;
    std::string report_path = dir + "/report", hold_path = dir + "/hold";
    int report = -1, hold = -1;
    // Both ends held here, so the holder's opens never block and a FIFO never reads as ended
    // before it should.
    if (mkfifo(report_path.c_str(), 0600) == 0 && mkfifo(hold_path.c_str(), 0600) == 0) {
        report = open(report_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        hold = open(hold_path.c_str(), O_RDWR | O_CLOEXEC);
    }
    std::string tty_path, type;
    pid_t pid = -1;
    if (report >= 0 && hold >= 0) {
        for (const std::string& emulator : emulators()) {
            pid = start_emulator(emulator, holder, dir);
            if (pid < 0) continue;
            if (wait_for_report(report, pid, tty_path, type)) break;
            tty_path.clear();
        }
    }
    if (report >= 0) close(report);
    unlink(report_path.c_str());
    unlink(hold_path.c_str());
    rmdir(dir.c_str());
    int tty = tty_path.empty() ? -1 : open(tty_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty >= 0 && !isatty(tty)) {
        close(tty);
        tty = -1;
    }
    if (tty < 0) {
        if (hold >= 0) close(hold);
        if (pid > 0) t.unreaped.push_back(pid);
        return false;
    }
    t.tty = tty;
    t.hold = hold;
    t.emulator = pid;
    t.path = tty_path;
    t.type = type;
    write_all(tty, t.pending);
    t.pending.clear();
    return true;
}

// The user closed the window: the next need opens a new one.
bool window_gone(int tty) {
    pollfd p{tty, 0, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

}  // namespace

void use_terminal_emulator(bool on) {
    terminal().on = on;
}

int open_text_terminal_fd() {
    Terminal& t = terminal();
    if (t.tty >= 0 && window_gone(t.tty)) close_text_terminal();
    return t.tty;
}

int text_terminal_fd() {
    Terminal& t = terminal();
    if (!t.on || graphics_mode_active()) return -1;
    if (open_text_terminal_fd() < 0 && !t.failed && !open_window()) t.failed = true;
    return t.tty;
}

const std::string& text_terminal_path() {
    return terminal().path;
}
const std::string& text_terminal_type() {
    return terminal().type;
}

bool text_terminal_write(std::string_view text) {
    Terminal& t = terminal();
    if (!t.on || graphics_mode_active()) return false;
    if (int fd = open_text_terminal_fd(); fd >= 0) {
        write_all(fd, text);
        return true;
    }
    t.pending.append(text);
    return false;
}

void close_text_terminal() {
    Terminal& t = terminal();
    t.pending.clear();
    t.failed = false;
    if (t.tty < 0) return;
    close(t.tty);
    close(t.hold);
    t.tty = t.hold = -1;
    t.path.clear();
    int status;
    bool done = false;
    for (int waited = 0; !done && waited < END_WAIT_MS; waited += 20) {
        done = waitpid(t.emulator, &status, WNOHANG) != 0;
        if (!done) usleep(20000);
    }
    if (!done) t.unreaped.push_back(t.emulator);
    t.emulator = -1;
}

}  // namespace platform
