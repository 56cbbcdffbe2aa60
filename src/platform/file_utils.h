// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its assets and where it may write its files.
#pragma once

#include <string>

namespace platform {

class FileUtils {
 public:
  static FileUtils& Get();

  // The directory the game may write to, always ending in '/'. Unless set,
  // it is the application's data directory (created on first use).
  std::string getWritablePath();
  void setWritablePath(const std::string& dir);

  // Asset names are looked up under the resource root (empty: the working
  // directory). Absolute names are used as they stand.
  void setResourceRoot(const std::string& dir);
  const std::string& resourceRoot() const { return root_; }
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& path) const;
  // The whole file, or false when it cannot be read.
  bool readFile(const std::string& path, std::string& out) const;

  void reset();  // forget both directories

 private:
  std::string writable_;
  std::string root_;
};

}  // namespace platform
