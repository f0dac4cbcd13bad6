// Runs part of a test as root meets file permissions like any user: in a child process without
// the capabilities that pass over them (effective and permitted, so access() too), so permission
// faults are tested in CI, which runs as root. The child's failures print as usual; the parent
// fails when the child did.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

inline void without_root_powers(const std::function<void()>& body) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2]{};
        bool dropped = syscall(SYS_capget, &header, caps) == 0;
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            caps[cap / 32].effective &= ~(1u << (cap % 32));
            caps[cap / 32].permitted &= ~(1u << (cap % 32));
        }
        dropped = dropped && syscall(SYS_capset, &header, caps) == 0;
        if (!dropped)
            ADD_FAILURE() << "cannot drop the capabilities that pass over permissions";
        else
            body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed without root's powers";
}
