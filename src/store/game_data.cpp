// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/game_data.h"

#include "store/file_read.h"

#include "catalogue/game_type.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

// The files are raw little-endian images of the blocks, read and written with
// no conversion step.
static_assert(std::endian::native == std::endian::little);

// A slot of statistics for every slot of the catalogue.
static_assert(STATS_SLOTS == CATALOGUE_SLOTS);

namespace {

constexpr int LAST_CATALOGUE_INDEX = STATS_SLOTS - 1;

// Index of each file in the per-file load notes, in the order Get reads them.
constexpr int HISC_FILE = AppGameData::HISC_FILE;
constexpr const char* FILE_NAMES[2] = {"\\record.scr", "\\hisc.scr"};

AppGameData* instance = nullptr;
std::string chosenDirectory;  // empty: the desktop default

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

std::string cacheDefault() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return withSeparator(xdg) + "tablorum/";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return withSeparator(home) + ".cache/tablorum/";
  return {};
}

std::string filePath(int file) {
  return AppGameData::writableDirectory() + FILE_NAMES[file];
}

MemoryFiles* memoryFiles = nullptr;  // non-null: the files live here

// The directory lock this process holds (-1: none) and the directory it is on.
int lockFd = -1;
std::string lockedDirectory;

void releaseLock() {
  if (lockFd >= 0) ::close(lockFd);  // closing gives up the flock
  lockFd = -1;
  lockedDirectory.clear();
}

// Read by the worker, set by tests and benchmarks while it may run.
std::atomic<int64_t> saveIntervalMs{AppGameData::SAVE_INTERVAL.count()};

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
  static std::mutex guard;  // the worker and the main thread may both save
  const std::lock_guard<std::mutex> hold(guard);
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
  FileRead read = readRegularFile(path, size);
  if (read.status == FileRead::missing) {
    const SaveResult made = saveAtomically(path, data, size);
    if (!made) return {"missing and could not be created: " + made.reason};
    return {"missing; created"};
  }
  if (read.status == FileRead::failed) {
    // The file exists but cannot be read: keep it for the player rather
    // than overwrite it with the initial contents. The block keeps its values.
    return {read.reason + "; kept as it is and not saved over", true};
  }
  const size_t got = read.bytes.size();
  if (got) std::memcpy(data, read.bytes.data(), got);
  if (image) *image = std::move(read.bytes);
  return {sizeNote(got, size, read.longer)};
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

// The worker that writes the saves made while playing. It holds at most one
// request besides the one it is writing; a newer request replaces it.
class BackgroundSaver {
 public:
  struct Job {
    std::vector<uint8_t> image[2];  // by file number
    bool write[2] = {false, false};
    std::string path[2];
    std::vector<uint8_t> damaged;  // the hisc.scr to keep aside first, when `keepDamaged`
    bool keepDamaged = false;
  };
  struct Outcome {
    bool wrote[2] = {false, false};
    SaveResult result[2];
    bool keptDamaged = false;
  };

  BackgroundSaver() : thread_([this] { run(); }) {}
  ~BackgroundSaver() {
    {
      const std::lock_guard<std::mutex> hold(m_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  // The job to fill (under the lock); submit() hands it over.
  Job& pendingJob() { return pending_; }
  bool waiting() const { return hasPending_; }
  std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(m_); }
  void submit(std::unique_lock<std::mutex>& held) {
    hasPending_ = true;
    held.unlock();
    wake_.notify_all();
  }
  void finish() {
    std::unique_lock<std::mutex> held(m_);
    hurry_ = true;
    wake_.notify_all();
    idle_.wait(held, [this] { return !hasPending_ && !busy_; });
    hurry_ = false;
  }
  std::vector<Outcome> takeOutcomes() {
    const std::lock_guard<std::mutex> hold(m_);
    return std::exchange(outcomes_, {});
  }
  uint64_t done() const {
    const std::lock_guard<std::mutex> hold(m_);
    return done_;
  }

 private:
  void run() {
    std::unique_lock<std::mutex> held(m_);
    for (;;) {
      wake_.wait(held, [this] { return stop_ || hasPending_; });
      if (!hasPending_) return;  // stopping, nothing left to write
      // At most one write every interval when moves come fast; the request
      // may be replaced by a newer one meanwhile.
      wake_.wait_until(held, nextStart_, [this] { return stop_ || hurry_; });
      std::swap(current_, pending_);
      hasPending_ = false;
      busy_ = true;
      held.unlock();
      Outcome outcome = write(current_);
      held.lock();
      busy_ = false;
      ++done_;
      const bool failed =
          (outcome.wrote[0] && !outcome.result[0]) || (outcome.wrote[1] && !outcome.result[1]);
      outcomes_.push_back(std::move(outcome));
      nextStart_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(saveIntervalMs);
      idle_.notify_all();
      if (failed && AppGameData::wakeMainThread) AppGameData::wakeMainThread();
    }
  }

  static Outcome write(const Job& job) {
    Outcome o;
    if (job.keepDamaged) {
      const std::string aside = job.path[HISC_FILE] + ".damaged";
      SaveResult kept = saveAtomically(aside, job.damaged.data(), job.damaged.size());
      o.keptDamaged = kept.ok;
      if (!kept) {
        o.wrote[HISC_FILE] = true;
        o.result[HISC_FILE] = {false, "the damaged file could not be kept aside: " + kept.reason};
      }
    }
    for (int file : {HISC_FILE, AppGameData::RECORD_FILE}) {
      if (!job.write[file] || (file == HISC_FILE && o.wrote[HISC_FILE])) continue;
      o.wrote[file] = true;
      o.result[file] =
          saveAtomically(job.path[file], job.image[file].data(), job.image[file].size());
    }
    return o;
  }

  mutable std::mutex m_;
  std::condition_variable wake_, idle_;
  Job pending_, current_;
  bool hasPending_ = false, busy_ = false, stop_ = false, hurry_ = false;
  std::chrono::steady_clock::time_point nextStart_{};
  std::vector<Outcome> outcomes_;
  uint64_t done_ = 0;
  std::thread thread_;  // last: it starts once the rest is ready
};

AppGameData::AppGameData() {
  // Zero, as a value-initialised store was before it had a constructor.
  std::memset(static_cast<GameDataBlock1*>(this), 0, sizeof(GameDataBlock1));
  std::memset(static_cast<GameDataBlock2*>(this), 0, sizeof(GameDataBlock2));
}

AppGameData::~AppGameData() = default;

bool AppGameData::lockDirectory(std::string& error) {
  const std::string dir = writableDirectory();
  if (lockFd >= 0 && lockedDirectory == dir) return true;
  releaseLock();
  const std::string path = dir + LOCK_FILE;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  // Without a lock file (a directory nobody may write) no save succeeds
  // anyway: nothing to guard.
  if (fd < 0) return true;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    if (!taken) return true;  // a file system without locks
    error = "the game is already running with the data directory " + dir;
    return false;
  }
  lockFd = fd;
  lockedDirectory = dir;
  // What a killed save left is stale now; another copy's temporaries (its
  // saves in progress) are never touched, as it would hold the lock.
  for (int file : {RECORD_FILE, HISC_FILE}) removeLeftovers(filePath(file));
  return true;
}

AppGameData* AppGameData::Get() {
  if (!instance) {
    instance = new AppGameData();
    instance->initialise();
    std::string error;
    if (!memoryFiles && !lockDirectory(error)) {
      instance->readOnly_ = true;
      instance->problem(error);
    }
    instance->RecordLoad();
    instance->LoadData();
  }
  return instance;
}

void AppGameData::Release() {
  if (instance) instance->finishBackgroundSaves();
  delete instance;
  instance = nullptr;
  releaseLock();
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

std::string AppGameData::cacheDirectory() {
  return cacheDefault();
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
  lastImage_[RECORD_FILE].clear();
  lastImage_[HISC_FILE].clear();
  problems_.clear();
  told_.clear();
  readOnly_ = false;
}

std::string clockText(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (h > 0)
    std::snprintf(text, sizeof text, "%d:%02d:%02d", h, m, s);
  else
    std::snprintf(text, sizeof text, "%d:%02d", m, s);
  return text;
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
  finishBackgroundSaves();
  GameDataBlock1& b1 = *this;
  loadedHisc_.clear();
  keepDamaged_ = false;
  const Loaded loaded = loadBlock(HISC_FILE, &b1, sizeof b1, &loadedHisc_);
  held_[HISC_FILE] = loaded.unreadable;
  if (loaded.unreadable) problem(std::string(FILE_NAMES[HISC_FILE]) + " " + loaded.note);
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

SaveResult AppGameData::mayWrite(int file) {
  if (readOnly_) return {false, "another copy of the game is running with this data directory"};
  if (held_[file]) {
    // Written again only once the unreadable file has gone from the directory.
    struct stat st;
    if (memoryFiles || ::lstat(filePath(file).c_str(), &st) == 0 || errno != ENOENT)
      return {false, "it could not be read at start, so it is kept as it is"};
    held_[file] = false;
  }
  return {};
}

SaveResult AppGameData::save(int file, const void* data, size_t size) {
  if (SaveResult allowed = mayWrite(file); !allowed) return allowed;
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

void AppGameData::problem(const std::string& line) {
  // A save refused for a cause the start already told (a file it could not
  // read, another copy on the directory) is no news.
  if (line.find("could not be read at start") != std::string::npos ||
      line.find("another copy of the game is running") != std::string::npos)
    return;
  if (std::find(told_.begin(), told_.end(), line) != told_.end()) return;
  if (std::find(problems_.begin(), problems_.end(), line) != problems_.end()) return;
  problems_.push_back(line);
}

std::vector<std::string> AppGameData::takeProblems() {
  collectBackgroundOutcomes();
  for (const std::string& p : problems_) told_.push_back(p);
  return std::exchange(problems_, {});
}

namespace {

std::string notSavedLine(int file, const SaveResult& result) {
  return std::string(FILE_NAMES[file]) + " not saved: " + result.reason;
}

SaveResult traced(const char* step, int file, SaveResult result) {
  if (!result && AppGameData::trace) {
    const std::string line =
        std::string("AppGameData::") + step + "(): " + notSavedLine(file, result);
    AppGameData::trace(line.c_str());
  }
  return result;
}

}  // namespace

SaveResult AppGameData::SaveData() {
  finishBackgroundSaves();
  collectBackgroundOutcomes();
  SaveResult result;
  if (keepDamaged_ && !held_[HISC_FILE] && !readOnly_) {
    // The damaged file as it was read goes aside first; without that copy the
    // file is not replaced.
    SaveResult kept;
    if (memoryFiles) {
      memoryFiles->damaged = loadedHisc_;
    } else {
      kept =
          saveAtomically(filePath(HISC_FILE) + ".damaged", loadedHisc_.data(), loadedHisc_.size());
    }
    if (kept) keepDamaged_ = false;
    if (!kept) result = {false, "the damaged file could not be kept aside: " + kept.reason};
  }
  const GameDataBlock1& b1 = *this;
  if (result) result = save(HISC_FILE, &b1, sizeof b1);
  if (result) {
    const auto* p = reinterpret_cast<const uint8_t*>(&b1);
    lastImage_[HISC_FILE].assign(p, p + sizeof b1);
  } else {
    problem(notSavedLine(HISC_FILE, result));
  }
  return traced("SaveData", HISC_FILE, result);
}

void AppGameData::RecordLoad() {
  finishBackgroundSaves();
  GameDataBlock2& b2 = *this;
  const Loaded loaded = loadBlock(RECORD_FILE, &b2, sizeof b2, nullptr);
  held_[RECORD_FILE] = loaded.unreadable;
  if (loaded.unreadable) problem(std::string(FILE_NAMES[RECORD_FILE]) + " " + loaded.note);
  std::string note = loaded.note;
  // A set the game does not ship would draw a table without cards: the
  // setting is repaired (the next save writes it back) and the reason noted.
  for (auto [name, field, count, what] : {std::tuple{"cardSet", &cardSet, CARD_SETS, "set"},
                                          std::tuple{"cardBack", &cardBack, CARD_BACKS, "back"}}) {
    const std::string r = rangeNote(name, *field, 0, count - 1);
    if (r.empty()) continue;
    note += (note.empty() ? "" : ", ") + r + "; the first " + what + " is used";
    *field = 0;
  }
  noteLoad(RECORD_FILE, note);
}

SaveResult AppGameData::RecordSave() {
  finishBackgroundSaves();
  collectBackgroundOutcomes();
  const GameDataBlock2& b2 = *this;
  SaveResult result = save(RECORD_FILE, &b2, sizeof b2);
  if (result) {
    const auto* p = reinterpret_cast<const uint8_t*>(&b2);
    lastImage_[RECORD_FILE].assign(p, p + sizeof b2);
  } else {
    problem(notSavedLine(RECORD_FILE, result));
  }
  return traced("RecordSave", RECORD_FILE, result);
}

void AppGameData::setSaveInterval(std::chrono::milliseconds interval) {
  saveIntervalMs = interval.count();
}

bool AppGameData::saveInBackground() {
  const GameDataBlock1& b1 = *this;
  const GameDataBlock2& b2 = *this;
  const std::pair<const void*, size_t> blocks[2] = {{&b2, sizeof b2}, {&b1, sizeof b1}};
  bool changed[2];
  for (int file : {RECORD_FILE, HISC_FILE}) {
    const std::vector<uint8_t>& last = lastImage_[file];
    changed[file] = last.size() != blocks[file].second ||
                    std::memcmp(last.data(), blocks[file].first, last.size()) != 0;
  }
  if (!changed[0] && !changed[1]) return false;
  for (int file : {RECORD_FILE, HISC_FILE}) {
    const auto* p = static_cast<const uint8_t*>(blocks[file].first);
    lastImage_[file].assign(p, p + blocks[file].second);
  }
  if (memoryFiles) {
    // Memory is no disk: saved at once.
    if (changed[HISC_FILE]) SaveData();
    if (changed[RECORD_FILE]) RecordSave();
    return true;
  }
  collectBackgroundOutcomes();
  if (!saver_) saver_ = std::make_unique<BackgroundSaver>();
  std::unique_lock<std::mutex> held = saver_->lock();
  BackgroundSaver::Job& job = saver_->pendingJob();
  // A waiting request is replaced: this copy is newer in both files, and it
  // writes a file that either asks for.
  const bool replacing = saver_->waiting();
  for (int file : {RECORD_FILE, HISC_FILE}) {
    const bool wanted = changed[file] || (replacing && job.write[file]);
    job.write[file] = false;
    if (!wanted) continue;
    const SaveResult allowed = mayWrite(file);
    job.write[file] = allowed.ok;
    if (!allowed) {
      problem(notSavedLine(file, allowed));
      continue;
    }
    job.image[file] = lastImage_[file];
    job.path[file] = filePath(file);
  }
  job.keepDamaged = keepDamaged_ && job.write[HISC_FILE];
  if (job.keepDamaged) job.damaged = loadedHisc_;
  saver_->submit(held);
  return true;
}

void AppGameData::finishBackgroundSaves() {
  if (saver_) saver_->finish();
}

uint64_t AppGameData::backgroundSavesDone() const {
  return saver_ ? saver_->done() : 0;
}

void AppGameData::collectBackgroundOutcomes() {
  if (!saver_) return;
  for (const BackgroundSaver::Outcome& o : saver_->takeOutcomes()) {
    if (o.keptDamaged) keepDamaged_ = false;
    for (int file : {RECORD_FILE, HISC_FILE}) {
      if (!o.wrote[file] || o.result[file]) continue;
      traced(file == HISC_FILE ? "SaveData" : "RecordSave", file, o.result[file]);
      problem(notSavedLine(file, o.result[file]));
      // The copy on disk is not the one asked for: the next request writes again.
      lastImage_[file].clear();
    }
  }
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
