// Running the benchmarks in a process of their own, so that a run that is interrupted leaves nothing behind.
#pragma once

#include <functional>

/// Runs `work` in a child process, with TMPDIR set to a folder that is removed afterwards, and gives its exit code.
/// SIGINT, SIGTERM, SIGQUIT or SIGHUP, unless ignored from the start, end the child and every program it started,
/// remove the folder, and then end this process by that same signal.
int RunSupervised(const std::function<int()>& work);
