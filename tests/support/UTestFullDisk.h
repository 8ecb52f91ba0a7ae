// A disk that is full, for as long as the object lives.
#pragma once

#include <csignal>

#include <sys/resource.h>

/// No file of this process, or of one it starts, can grow beyond `bytes`: the write fails instead.
class [[nodiscard]] TFullDisk {
public:
    explicit TFullDisk(rlim_t bytes) : FSavedHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &FSavedLimit);
        const rlimit limit{bytes, FSavedLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFullDisk() {
        setrlimit(RLIMIT_FSIZE, &FSavedLimit);
        std::signal(SIGXFSZ, FSavedHandler);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit FSavedLimit{};
    void (*FSavedHandler)(int);
};
