// A terminal emulator for the tests: `fake_terminal -e PROGRAM ARGS...` runs the program on a
// pseudo terminal of its own and appends "[opened]", everything the program side writes, and
// "[closed]" to the file named by FAKE_TERMINAL_LOG. Its programs see TERM=fake-term.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

void log_text(int log, const char* text, size_t n) {
    while (n > 0) {
        ssize_t w = write(log, text, n);
        if (w <= 0) return;
        text += w;
        n -= static_cast<size_t>(w);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], "-e") != 0) return 2;
    const char* log_path = std::getenv("FAKE_TERMINAL_LOG");
    int log = open(log_path ? log_path : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (log < 0) return 2;
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0) return 1;
    if (pid == 0) {
        setenv("TERM", "fake-term", 1);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    log_text(log, "[opened]\n", 9);
    char buf[4096];
    for (;;) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // every program side has let go
        log_text(log, buf, static_cast<size_t>(n));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    log_text(log, "[closed]\n", 9);
    return 0;
}
