#pragma once

// While a FullDisk lives, no file of this process grows beyond 300 bytes, so that writing a preset fails
// half-way. Linux only.

#include <csignal>
#include <sys/resource.h>

namespace velvane::test
{

class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &usualLimit);
        const rlimit limit{300, usualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &usualLimit);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usualLimit{};
    void (*const usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace velvane::test
