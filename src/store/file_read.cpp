// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Reads a regular file up to a limit, turning each failure into a status and a reason. The type is
// checked on the open descriptor, so the file checked is the file read. Once opened, every outcome
// falls through to the single close at the end.
std::string errnoReason(const char* what) {
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t limit, bool followLinks) {
  FileRead r;
  // O_NONBLOCK: opening a named pipe would otherwise wait for a writer.
  const int fd = ::open(
      path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    // Only ENOENT counts as missing, because loadBlock creates a missing file but leaves an
    // unreadable one alone.
    r.status = errno == ENOENT ? FileRead::missing : FileRead::failed;
    if (r.status == FileRead::failed) r.reason = errnoReason("cannot be read");
    return r;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    r.status = FileRead::failed;
    r.reason = errnoReason("cannot be read");
  } else if (!S_ISREG(st.st_mode)) {
    r.status = FileRead::failed;
    r.reason = S_ISDIR(st.st_mode) ? "cannot be read (it is a directory)"
                                   : "cannot be read (it is not a regular file)";
  } else {
    // One byte past the limit tells a longer file.
    r.bytes.resize(limit + 1);
    size_t got = 0;
    while (got < r.bytes.size()) {
      const ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.status = FileRead::failed;
        r.reason = errnoReason("cannot be read");
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    // With a limit of 100, a 250-byte file yields 101 bytes: longer is set and 100 are kept.
    r.longer = got > limit;
    r.bytes.resize(r.status == FileRead::ok ? std::min(got, limit) : 0);
  }
  ::close(fd);
  return r;
}
