// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of a reliability run: a fast sample by default, everything when
// TABLORUM_RELIABILITY=full. Each family of cases counts what it tried and
// what went wrong, and prints one line for docs/reliability.md.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace reliability {

inline bool fullRun() {
  const char* v = std::getenv("TABLORUM_RELIABILITY");
  return v && std::strcmp(v, "full") == 0;
}

struct Family {
  std::string name;
  long cases = 0;
  long failures = 0;
  long cutLogs = 0;  // resumes that kept part of the log (the rest set aside)
  ~Family() {
    std::printf("reliability: %-34s cases %8ld  failures %ld  logs cut %ld\n", name.c_str(), cases,
                failures, cutLogs);
  }
};

}  // namespace reliability
