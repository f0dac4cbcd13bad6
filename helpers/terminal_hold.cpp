// Runs in the terminal emulator window that serves as the text screen of a system started
// without a terminal: it names its tty and the window's TERM through the FIFO `report` in the
// directory it is given,
// lets go of the tty so the programs run there can make it their own, and stays (keeping the
// window open) until the system closes the FIFO `hold`.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: terminal_hold DIRECTORY\n");
        return 2;
    }
    std::string dir = argv[1];
    const char* tty = ttyname(STDIN_FILENO);
    int hold = open((dir + "/hold").c_str(), O_RDONLY);
    int report = open((dir + "/report").c_str(), O_WRONLY);
    if (!tty || hold < 0 || report < 0) return 1;
    signal(SIGHUP, SIG_IGN);
    ioctl(STDIN_FILENO, TIOCNOTTY);
    const char* type = getenv("TERM");
    std::string line = std::string(tty) + "\n" + (type ? type : "") + "\n";
    if (write(report, line.data(), line.size()) != ssize_t(line.size())) return 1;
    close(report);
    // Ends when the system lets go (or ends itself), or when the window is closed.
    pollfd watch[2] = {{hold, POLLIN, 0}, {STDIN_FILENO, 0, 0}};
    while (poll(watch, 2, -1) < 0) {
    }
    return 0;
}
