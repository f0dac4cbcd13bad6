/*
 * Starts host programs for DOS callers. find_program turns a DOS path or a bare name into a
 * runnable host file. run_program forks, sets up the child's terminal, standard handles, working
 * directory and environment, executes the program and waits for it. The child's environment
 * carries this process's drive mapping and DOS current directory in HALCYON_DRIVES and
 * HALCYON_CWD. A close-on-exec pipe tells the parent whether execve itself failed, and
 * forget_all_details is called after every run, failed or not.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/dir_cache.h"
#include "platform/dos.h"
#include "platform/dos_paths.h"
#include "platform/drive_map.h"
#include "platform/program_start.h"
#include "platform/text_terminal.h"

extern char** environ;

namespace platform {

namespace {

// Needs a regular file with execute permission; directories and devices are refused.
bool runnable(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(host.c_str(), X_OK) == 0;
}

// `term`: the type of the terminal the program runs in, when it is not the system's own.
std::vector<std::string> child_environment(const std::string& term) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        // The inherited HALCYON_DRIVES and HALCYON_CWD, and TERM when it is replaced, are dropped
        // so that each appears once, with values taken from this process.
        if (std::strncmp(*e, "HALCYON_DRIVES=", 15) == 0 ||
            std::strncmp(*e, "HALCYON_CWD=", 12) == 0 ||
            (!term.empty() && std::strncmp(*e, "TERM=", 5) == 0))
            continue;
        env.emplace_back(*e);
    }
    if (!term.empty()) env.push_back("TERM=" + term);
    std::string cwd;
    dos_get_current_dir(dos_current_drive(), cwd);
    env.push_back("HALCYON_DRIVES=" + dos_drive_mapping());
    env.push_back("HALCYON_CWD=" + cwd);
    return env;
}

// The pointers point into `texts`, which must outlive their use and stay unresized. The null entry
// at the end is the terminator execve needs.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

int wait_for(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Death by signal N is reported as 128+N, as shells do; SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

std::string find_program(const char* program) {
    if (!program || !*program) return {};
    std::string name(program);
    DosPath p;
    // A name that resolves through the DOS drives to a runnable file is taken first.
    if (resolve_path(program, p) && p.exists && runnable(p.host)) return p.host;
    // A name with a separator or a drive colon is never looked up in PATH.
    if (name.find_first_of("/\\:") != std::string::npos) return {};
    // A bare name not in the current directory: the host's PATH, as given, then in lower case.
    const char* path = std::getenv("PATH");
    std::string lower = name;
    for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // The `<=` lets the text after the last colon be visited. Empty and relative entries are
    // skipped, so "/bin:" tries only /bin.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        start = end + 1;
        if (dir.empty() || dir[0] != '/') continue;
        for (const std::string& candidate : {dir + "/" + name, dir + "/" + lower})
            if (runnable(candidate)) return candidate;
    }
    return {};
}

int run_program(const char* program, const std::vector<std::string>& args, int input, int output) {
    std::string host = find_program(program);
    if (host.empty()) return -1;
    // Argument 0 is the program text as passed, not the host path that was found.
    std::vector<std::string> argv_text{program};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv = pointers(argv_text);
    DriveTable& t = drive_table();
    const Drive& d = t.drives[t.current - 'A'];
    std::string dir = join_host_path(d.root, d.cwd);

    // Without a terminal of its own, text mode's programs get the window's tty as their
    // controlling terminal, so job control and Ctrl+C work in it.
    int tty = text_terminal_fd();
    std::string tty_path = tty >= 0 ? text_terminal_path() : std::string();
    std::vector<std::string> env_text = child_environment(tty >= 0 ? text_terminal_type() : "");
    std::vector<char*> envp = pointers(env_text);

    int report[2];
    // The write end closes on a successful execve, so the parent reads 0 bytes; on failure the
    // child writes its errno.
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    // Buffered stdio output is flushed before fork so the child does not write it a second time.
    std::fflush(nullptr);
    struct sigaction ignore {
    }, old_int{}, old_quit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The parent ignores SIGINT and SIGQUIT while it waits, so Ctrl+C reaches only the child; the
    // child restores the old handlers before exec.
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        sigaction(SIGINT, &old_int, nullptr);
        sigaction(SIGQUIT, &old_quit, nullptr);
        if (tty >= 0) {
            // The child starts a new session, so the terminal it opens next becomes its
            // controlling terminal. If that open fails, the inherited descriptor serves as handles
            // 0-2.
            setsid();
            int own = open(tty_path.c_str(), O_RDWR);
            if (own < 0) own = tty;
            for (int fd : {0, 1, 2}) dup2(own, fd);
            if (own > 2 && own != tty) close(own);
        }
        // Redirections are applied after the terminal set-up, so they override it.
        if (input >= 0) dup2(input, 0);
        if (output >= 0) dup2(output, 1);
        // When chdir fails, exec is skipped and the errno of chdir is reported.
        if (chdir(dir.c_str()) == 0) execve(host.c_str(), argv.data(), envp.data());
        int failure = errno;
        ssize_t ignored = write(report[1], &failure, sizeof failure);
        (void)ignored;
        _exit(127);
    }
    // The parent must close its write end, or its read would never see end of file.
    close(report[1]);
    int result = -1;
    if (pid > 0) {
        int failure = 0;
        ssize_t n;
        do {
            n = read(report[0], &failure, sizeof failure);
        } while (n < 0 && errno == EINTR);
        int status = wait_for(pid);
        // A full errno read means exec failed, giving -1; otherwise the child's status is
        // returned.
        result = n == ssize_t(sizeof failure) ? -1 : status;
    }
    close(report[0]);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    forget_all_details();
    return result;
}

int dos_exec(const char* program, const std::vector<std::string>& args) {
    return run_program(program, args, -1, -1);
}

int dos_exec_to(const char* program, const std::vector<std::string>& args, int output) {
    return run_program(program, args, -1, output);
}

}  // namespace platform
