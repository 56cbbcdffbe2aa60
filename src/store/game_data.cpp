#include "store/game_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

// The files are raw little-endian images of the blocks, read and written with
// no conversion step.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int FEATURED_GAME = 47;
constexpr int LAST_CATALOGUE_INDEX = STATS_SLOTS - 1;

// Index of each file in the per-file load notes, in the order Get reads them.
constexpr int RECORD_FILE = 0;
constexpr int HISC_FILE = 1;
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

bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Writes the block beside the file and renames it over the old one, so the
// file on disk is always either the old image or the new one, whole.
bool saveAtomically(const std::string& path, const void* data, size_t size) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here leaves a valid file.
  std::string dir = path.substr(0, path.rfind('/') + 1);
  int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// Reads a file over a block. A short file fills only the bytes it holds; a
// missing one is created from the block as it stands. Returns why the file
// was repaired or rejected, empty when it was read whole.
std::string loadBlock(const std::string& path, void* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (errno != ENOENT) {
      // The file exists but cannot be read: keep it for the player rather
      // than overwrite it with the initial contents.
      return std::string("cannot be read (") + std::strerror(errno) + "); left as it is";
    }
    if (!saveAtomically(path, data, size)) return "missing and could not be created";
    return "missing; created";
  }
  size_t got = std::fread(data, 1, size, f);
  std::string note;
  if (std::ferror(f)) {
    note = "read error after " + std::to_string(got) + " bytes; the rest keep their values";
  } else if (got < size) {
    note = "short file of " + std::to_string(got) + " bytes; the rest keep their values";
  } else if (std::fgetc(f) != EOF) {
    note = "longer than " + std::to_string(size) + " bytes; the extra bytes are ignored";
  }
  std::fclose(f);
  return note;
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

void AppGameData::setWritableDirectory(const std::string& dir) {
  chosenDirectory = dir.empty() ? std::string() : withSeparator(dir);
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
  std::string note = loadBlock(filePath(HISC_FILE), &b1, sizeof b1);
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

void AppGameData::SaveData() {
  if (inMemory) return;
  const GameDataBlock1& b1 = *this;
  saveAtomically(filePath(HISC_FILE), &b1, sizeof b1);
}

void AppGameData::RecordLoad() {
  GameDataBlock2& b2 = *this;
  noteLoad(RECORD_FILE, loadBlock(filePath(RECORD_FILE), &b2, sizeof b2));
}

void AppGameData::RecordSave() {
  if (inMemory) return;
  const GameDataBlock2& b2 = *this;
  saveAtomically(filePath(RECORD_FILE), &b2, sizeof b2);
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
