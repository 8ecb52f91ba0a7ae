// The programs that a process has started, however deep, as the system lists them.
#pragma once

#include <vector>

#include <sys/types.h>

/// Every descendant of `parent`, ended or not, parents before their children. A program is the child of the thread
/// that started it, so every thread's children are read.
std::vector<pid_t> ProcessDescendants(pid_t parent);
