// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_utils.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Keeps the writable directory and the resource root, and reads whole files. Both directories are
// stored with a closing '/', so names can simply be appended to them.
std::string withSeparator(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

FileUtils& FileUtils::Get() {
  static FileUtils instance;
  return instance;
}

std::string FileUtils::getWritablePath() {
  if (writable_.empty()) {
    // Asked only while no path is stored; the result is then kept until reset() or
    // setWritablePath(). SDL allocates the string, so SDL_free must release it.
    if (char* pref = SDL_GetPrefPath("", "tablorum")) {
      writable_ = withSeparator(pref);
      SDL_free(pref);
    } else {
      writable_ = "./";
    }
  }
  return writable_;
}

void FileUtils::setWritablePath(const std::string& dir) {
  // With an error code the call does not throw, and the path is stored whether or not the
  // directory could be created.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  writable_ = withSeparator(dir);
}

void FileUtils::setResourceRoot(const std::string& dir) {
  root_ = dir.empty() ? std::string() : withSeparator(dir);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  // With root "data/", "a.png" becomes "data/a.png", while "/a.png" stays as it is.
  if (name.empty() || name[0] == '/' || root_.empty()) return name;
  return root_ + name;
}

bool FileUtils::isFileExist(const std::string& path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool FileUtils::readFile(const std::string& path, std::string& out) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

void FileUtils::reset() {
  writable_.clear();
  root_.clear();
}

}  // namespace platform
