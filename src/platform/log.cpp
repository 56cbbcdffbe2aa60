// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Formats each line once and hands it to stderr, to the sink or to both. The tracing state is
// settled at the first query and kept until setTraceEnabled() changes it, so later changes to the
// environment have no effect.
int traceState = -1;  // -1: not decided yet, read from the environment on first use
std::function<void(const std::string&)> logSink;

}  // namespace

void setTraceEnabled(bool on) {
  traceState = on ? 1 : 0;
}

bool traceEnabled() {
  if (traceState < 0) {
    const char* env = std::getenv("TABLORUM_TRACE");
    // Any non-empty value turns tracing on, even "0".
    traceState = env && *env ? 1 : 0;
  }
  return traceState == 1;
}

void setLogSink(std::function<void(const std::string&)> sink) {
  logSink = std::move(sink);
}

void log(const char* format, ...) {
  bool toStderr = traceEnabled();
  // With nobody listening, the formatting is skipped.
  if (!toStderr && !logSink) return;
  char buf[1024];
  va_list args;
  va_start(args, format);
  // Longer lines are cut to 1023 bytes; the terminator is always written.
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  if (toStderr) std::fprintf(stderr, "%s\n", buf);
  if (logSink) logSink(buf);
}

}  // namespace platform
