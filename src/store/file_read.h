// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the player's machine holds, trusting nothing about it: only
// a regular file is read (a named pipe, a device or a directory in its place
// is refused, and the open never blocks), and never more than a given limit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FileRead {
  enum Status { ok, missing, failed };
  Status status = ok;
  std::vector<uint8_t> bytes;  // at most the limit
  bool longer = false;         // the file holds more than the limit
  std::string reason;          // why it failed: "is a directory", "cannot be read (...)"
};

// `followLinks` false refuses a symbolic link in the file's place (files the
// game alone writes, where a link can only have been planted).
FileRead readRegularFile(const std::string& path, size_t limit, bool followLinks = true);
