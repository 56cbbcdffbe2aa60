// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/game_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

// The files are raw little-endian images of the blocks, read and written with
// no conversion step.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int FEATURED_GAME = 47;
constexpr int LAST_CATALOGUE_INDEX = STATS_SLOTS - 1;

// Index of each file in the per-file load notes, in the order Get reads them.
constexpr int HISC_FILE = AppGameData::HISC_FILE;
constexpr const char* FILE_NAMES[2] = {"\\record.scr", "\\hisc.scr"};

AppGameData* instance = nullptr;
std::string chosenDirectory;  // empty: the desktop default
bool inMemory = false;        // no files at all

std::string withSeparator(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string defaultDirectory() {
  // Relative values of XDG_DATA_HOME are invalid by the base-directory rules
  // and are ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return withSeparator(xdg) + "tablorum/";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return withSeparator(home) + ".local/share/tablorum/";
  return "./";
}

std::string filePath(int file) {
  return AppGameData::writableDirectory() + FILE_NAMES[file];
}

MemoryFiles* memoryFiles = nullptr;  // non-null: the files live here

std::optional<std::vector<uint8_t>>& memoryFile(int file) {
  return file == HISC_FILE ? memoryFiles->hisc : memoryFiles->record;
}

std::string errnoText(const char* what) {
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A temporary name beside `path` that nobody can guess in advance.
std::string temporaryName(const std::string& path) {
  static std::random_device device;
  static const char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = path + ".tmp-";
  for (int i = 0; i < 10; ++i) name += LETTERS[device() % 36];
  return name;
}

// Writes the block to a new file beside `path` and renames it over the old
// one, so the file on disk is always either the old image or the new one,
// whole. The temporary is created afresh (never an existing file, never
// through a link someone planted under its name).
SaveResult saveAtomically(const std::string& path, const void* data, size_t size) {
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = temporaryName(path);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return {false, errnoText("cannot create a temporary file beside it")};
  std::string failure;
  if (!writeAll(fd, data, size))
    failure = errnoText("cannot write it");
  else if (::fsync(fd) != 0)
    failure = errnoText("cannot flush it to disk");
  if (::close(fd) != 0 && failure.empty()) failure = errnoText("cannot close it");
  if (failure.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    failure = errnoText("cannot put it in place");
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return {false, failure};
  }
  // Make the rename itself durable; a failure here leaves a valid file.
  std::string dir = path.substr(0, path.rfind('/') + 1);
  int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

// Removes the temporaries a save that was cut short left beside `path` (the
// names the saves use, links included, never a directory).
void removeLeftovers(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string prefix = path.substr(slash + 1) + ".tmp";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    if (name.size() != prefix.size() && name[prefix.size()] != '-') continue;
    if (it->is_directory(ec) && !it->is_symlink(ec)) continue;
    ::unlink(it->path().c_str());
  }
}

// What a load found.
struct Loaded {
  std::string note;  // why the file was repaired or rejected; empty when read whole
  bool unreadable = false;
};

std::string sizeNote(size_t got, size_t size, bool longer) {
  if (got < size)
    return "short file of " + std::to_string(got) + " bytes; the rest keep their values";
  if (longer) return "longer than " + std::to_string(size) + " bytes; the extra bytes are ignored";
  return {};
}

// Reads a file over a block. A short file fills only the bytes it holds; a
// missing one is created from the block as it stands. `image` receives the
// bytes read.
Loaded loadBlock(int file, void* data, size_t size, std::vector<uint8_t>* image) {
  if (memoryFiles) {
    auto& held = memoryFile(file);
    if (!held) {
      const auto* p = static_cast<const uint8_t*>(data);
      held.emplace(p, p + size);
      return {"missing; created"};
    }
    const size_t got = std::min(held->size(), size);
    if (got) std::memcpy(data, held->data(), got);  // an empty file has no data()
    if (image) image->assign(held->begin(), held->begin() + static_cast<std::ptrdiff_t>(got));
    return {sizeNote(got, size, held->size() > size)};
  }
  const std::string path = filePath(file);
  removeLeftovers(path);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (errno != ENOENT) {
      // The file exists but cannot be read: keep it for the player rather
      // than overwrite it with the initial contents.
      return {errnoText("cannot be read") + "; kept as it is and not saved over", true};
    }
    const SaveResult made = saveAtomically(path, data, size);
    if (!made) return {"missing and could not be created: " + made.reason};
    return {"missing; created"};
  }
  // Read into a copy first, so that a read that fails leaves the block as it was.
  std::vector<uint8_t> bytes(size);
  const size_t got = std::fread(bytes.data(), 1, size, f);
  Loaded loaded;
  if (std::ferror(f)) {
    loaded = {errnoText("cannot be read") + "; kept as it is and not saved over", true};
  } else {
    std::memcpy(data, bytes.data(), got);
    if (image) image->assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(got));
    loaded.note = sizeNote(got, size, got == size && std::fgetc(f) != EOF);
  }
  std::fclose(f);
  return loaded;
}

std::string rangeNote(const char* name, int32_t value, int lo, int hi) {
  if (value >= lo && value <= hi) return {};
  return std::string(name) + " " + std::to_string(value) + " outside " + std::to_string(lo) + ".." +
         std::to_string(hi);
}

int clampTo(int32_t value, int lo, int hi) {
  return value < lo ? lo : (value > hi ? hi : value);
}

int safeIndex(int32_t value) {
  return value >= 0 && value <= LAST_CATALOGUE_INDEX ? value : FEATURED_GAME;
}

}  // namespace

AppGameData* AppGameData::Get() {
  if (!instance) {
    instance = new AppGameData();
    instance->initialise();
    if (!inMemory) {
      instance->RecordLoad();
      instance->LoadData();
    }
  }
  return instance;
}

void AppGameData::keepInMemory(bool on) {
  inMemory = on;
}

void AppGameData::Release() {
  delete instance;
  instance = nullptr;
}

void (*AppGameData::trace)(const char* line) = [](const char* line) {
  std::fprintf(stderr, "%s\n", line);
};

void AppGameData::useMemoryFiles(MemoryFiles* files) {
  memoryFiles = files;
}

void AppGameData::setWritableDirectory(const std::string& dir) {
  chosenDirectory = dir.empty() ? std::string() : withSeparator(dir);
}

std::string AppGameData::defaultWritableDirectory() {
  return defaultDirectory();
}

std::string AppGameData::writableDirectory() {
  std::string dir = chosenDirectory.empty() ? defaultDirectory() : chosenDirectory;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);  // a failure shows when the files are opened
  return dir;
}

void AppGameData::initialise() {
  GameDataBlock1& b1 = *this;
  GameDataBlock2& b2 = *this;
  std::memset(&b1, 0, sizeof b1);
  std::memset(&b2, 0, sizeof b2);

  b1.dataMode = 1;
  // The progress area: a header of one 1 and nine 2s, then ten blocks of
  // three 1s, forty-seven 2s and fifty 0s.
  b1.progress[0] = 1;
  std::memset(b1.progress + 1, 2, 9);
  for (int block = 0; block < 10; ++block) {
    uint8_t* p = b1.progress + 10 + 100 * block;
    std::memset(p, 1, 3);
    std::memset(p + 3, 2, 47);
  }
  for (float& f : b1.reservedFloats) f = -1.0f;
  b1.finished = 1;  // no game to continue

  b2.musicOn = 1;
  b2.soundOn = 1;

  designHeight = 0;
  replayDeal = 0;
  interstitialReady = 0;
  fileNotes_[RECORD_FILE].clear();
  fileNotes_[HISC_FILE].clear();
  lastLoadNote.clear();
  held_[RECORD_FILE] = held_[HISC_FILE] = false;
  keepDamaged_ = false;
  loadedHisc_.clear();
}

void AppGameData::noteLoad(int file, const std::string& note) {
  fileNotes_[file] = note.empty() ? note : std::string(FILE_NAMES[file] + 1) + ": " + note;
  lastLoadNote.clear();
  for (const std::string& part : fileNotes_) {
    if (part.empty()) continue;
    if (!lastLoadNote.empty()) lastLoadNote += "; ";
    lastLoadNote += part;
  }
}

void AppGameData::LoadData() {
  GameDataBlock1& b1 = *this;
  loadedHisc_.clear();
  keepDamaged_ = false;
  const Loaded loaded = loadBlock(HISC_FILE, &b1, sizeof b1, &loadedHisc_);
  held_[HISC_FILE] = loaded.unreadable;
  std::string note = loaded.note;
  // Out-of-range values stay as read, so the file round-trips; the safe
  // accessors make them harmless where they are used.
  const std::string ranges[] = {
      rangeNote("curGame", curGame, 0, LAST_CATALOGUE_INDEX),
      rangeNote("selGame", selGame, 0, LAST_CATALOGUE_INDEX),
      rangeNote("logLen", logLen, 0, MOVE_LOG_SIZE),
      rangeNote("logPos", logPos, 0, MOVE_LOG_SIZE),
      rangeNote("redoEnd", redoEnd, 0, MOVE_LOG_SIZE),
  };
  for (const std::string& r : ranges) {
    if (r.empty()) continue;
    note += (note.empty() ? "" : ", ") + r;
  }
  // In range but past the end of the log: the accessors stop them at logLen.
  for (auto [name, value] : {std::pair{"logPos", logPos}, std::pair{"redoEnd", redoEnd}}) {
    if (value > logLen && value <= MOVE_LOG_SIZE && logLen >= 0) {
      note += std::string(note.empty() ? "" : ", ") + name + " " + std::to_string(value) +
              " beyond logLen " + std::to_string(logLen);
    }
  }
  noteLoad(HISC_FILE, note);
}

SaveResult AppGameData::save(int file, const void* data, size_t size) {
  if (held_[file]) {
    // Written again only once the unreadable file has gone from the directory.
    struct stat st;
    if (memoryFiles || ::lstat(filePath(file).c_str(), &st) == 0 || errno != ENOENT)
      return {false, "it could not be read at start, so it is kept as it is"};
    held_[file] = false;
  }
  if (memoryFiles) {
    const auto* p = static_cast<const uint8_t*>(data);
    auto& held = memoryFile(file);
    if (held)
      held->assign(p, p + size);
    else
      held.emplace(p, p + size);
    return {};
  }
  return saveAtomically(filePath(file), data, size);
}

namespace {

SaveResult traced(const char* step, int file, SaveResult result) {
  if (!result && AppGameData::trace) {
    const std::string line = std::string("AppGameData::") + step + "(): " + FILE_NAMES[file] +
                             " not saved: " + result.reason;
    AppGameData::trace(line.c_str());
  }
  return result;
}

}  // namespace

SaveResult AppGameData::SaveData() {
  if (inMemory) return {};
  if (keepDamaged_ && !held_[HISC_FILE]) {
    // The damaged file as it was read goes aside first; without that copy the
    // file is not replaced.
    SaveResult kept;
    if (memoryFiles) {
      memoryFiles->damaged = loadedHisc_;
    } else {
      kept =
          saveAtomically(filePath(HISC_FILE) + ".damaged", loadedHisc_.data(), loadedHisc_.size());
    }
    if (!kept) {
      kept.reason = "the damaged file could not be kept aside: " + kept.reason;
      return traced("SaveData", HISC_FILE, kept);
    }
    keepDamaged_ = false;
  }
  const GameDataBlock1& b1 = *this;
  return traced("SaveData", HISC_FILE, save(HISC_FILE, &b1, sizeof b1));
}

void AppGameData::RecordLoad() {
  GameDataBlock2& b2 = *this;
  const Loaded loaded = loadBlock(RECORD_FILE, &b2, sizeof b2, nullptr);
  held_[RECORD_FILE] = loaded.unreadable;
  noteLoad(RECORD_FILE, loaded.note);
}

SaveResult AppGameData::RecordSave() {
  if (inMemory) return {};
  const GameDataBlock2& b2 = *this;
  return traced("RecordSave", RECORD_FILE, save(RECORD_FILE, &b2, sizeof b2));
}

void AppGameData::keepDamagedCopy() {
  keepDamaged_ = true;
}

void AppGameData::startAfresh() {
  held_[RECORD_FILE] = held_[HISC_FILE] = false;
}

int AppGameData::safeCurGame() const {
  return safeIndex(curGame);
}
int AppGameData::safeSelGame() const {
  return safeIndex(selGame);
}
int AppGameData::safeLogLen() const {
  return clampTo(logLen, 0, MOVE_LOG_SIZE);
}
int AppGameData::safeLogPos() const {
  return clampTo(logPos, 0, safeLogLen());
}
int AppGameData::safeRedoEnd() const {
  return clampTo(redoEnd, 0, safeLogLen());
}
