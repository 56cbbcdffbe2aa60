// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's trace log: lines go to stderr only when tracing is on
// (setTraceEnabled, or the environment variable TABLORUM_TRACE set non-empty).
// A sink can capture the lines, so a test can read what a screen traced.
#pragma once

#include <functional>
#include <string>

namespace platform {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setTraceEnabled(bool on);
bool traceEnabled();
// Receives every line, whether or not tracing to stderr is on. Empty to remove.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace platform
