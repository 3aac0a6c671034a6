#include "platform/SharedObject.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#ifdef _WIN32
#include <process.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#include "platform/Lib.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string& storageOverride() {
  static std::string dir;
  return dir;
}

// The system's words for the last error of a call.
std::string cause(int error) {
  return std::generic_category().message(error);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw gx::Error("Cannot open " + path + ": " + cause(errno));
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw gx::Error("Cannot read " + path);
  return s.str();
}

// Moves an unreadable slot file aside under a name no other file has, and
// says so in words a player follows, the technical reason last.
void keepAside(const std::string& path, const std::string& reason) {
  const std::string why = "Technical reason: " + Lib::printable(reason);
  std::error_code ec;
  for (int i = 1; i < 1000; ++i) {
    std::string to = path + ".bad" + (i == 1 ? std::string() : gx::formatInt(i));
    if (fs::exists(to, ec)) continue;
    fs::rename(path, to, ec);
    if (ec) break;
    Lib::trace(
        "The save file could not be read, so the progress and settings kept in it start "
        "again. The old file was kept as " +
        fs::path(to).lexically_normal().string() + ". " + why);
    return;
  }
  throw gx::Error("The save file " + fs::path(path).lexically_normal().string() +
                  " could not be read, nor moved aside; nothing is saved while it stays. " + why);
}

#ifndef _WIN32
// Creates a file for writing only where nothing is: never through a link,
// never into a file another writer has open. -1 when the name is taken.
int createExclusive(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename itself reaches the disk only when the folder does. A file system
// that cannot sync folders says so with EINVAL; that is no failure.
bool syncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

// A temporary file of this process beside the slot file: <name>.sol.<pid>.<n>.tmp,
// with the first n that is free.
std::pair<int, std::string> createTemporary(const std::string& path) {
  const std::string stem = path + "." + std::to_string(::getpid()) + ".";
  for (int n = 0; n < 100; ++n) {
    std::string tmp = stem + std::to_string(n) + ".tmp";
    int fd = createExclusive(tmp);
    if (fd >= 0) return {fd, tmp};
    if (errno != EEXIST && errno != ELOOP && errno != EISDIR)
      throw gx::Error("Cannot write " + path + ": " + cause(errno));
  }
  throw gx::Error("Cannot write " + path + ": no free temporary file name");
}

// Files <name>.sol.<pid>.<n>.tmp of writers that are gone: a kill during a
// write leaves them, and no later write would ever take their names.
void removeStaleTemporaries(const std::string& path) {
  const fs::path slot(path);
  const std::string prefix = slot.filename().string() + ".";
  std::error_code ec;
  fs::directory_iterator it(slot.parent_path(), ec);
  if (ec) return;
  for (const fs::directory_entry& entry : it) {
    const std::string file = entry.path().filename().string();
    if (file.size() <= prefix.size() + 4 || file.compare(0, prefix.size(), prefix) != 0 ||
        file.compare(file.size() - 4, 4, ".tmp") != 0)
      continue;
    // <pid>.<n> between the prefix and ".tmp", both decimal.
    const std::string middle = file.substr(prefix.size(), file.size() - prefix.size() - 4);
    const std::size_t dot = middle.find('.');
    const auto decimal = [](const std::string& t) {
      return !t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dot == std::string::npos || !decimal(middle.substr(0, dot)) ||
        !decimal(middle.substr(dot + 1)))
      continue;
    const auto pid = static_cast<pid_t>(std::stol(middle.substr(0, dot)));
    if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    // Only what a writer makes: a file (or a link put there), never a folder.
    const fs::file_status st = fs::symlink_status(entry.path(), ec);
    if (ec || !(fs::is_regular_file(st) || fs::is_symlink(st))) continue;
    ::unlink(entry.path().c_str());
  }
}

// Writes the whole text to a new temporary file, puts it on disk, then renames
// it over the slot file, so the slot holds either the old text or the new one.
void writeFileSafely(const std::string& path, const std::string& text) {
  auto [fd, tmp] = createTemporary(path);
  int error = 0;
  errno = 0;
  const auto check = [&error](bool done) {
    if (!done && !error) error = errno ? errno : EIO;
  };
  check(writeAll(fd, text));
  check(::fsync(fd) == 0);
  check(::close(fd) == 0);
  if (!error) check(::rename(tmp.c_str(), path.c_str()) == 0);
  if (error) {
    ::unlink(tmp.c_str());
    throw gx::Error("Cannot write " + path + ": " + cause(error));
  }
  if (!syncFolder(fs::path(path).parent_path().string()))
    throw gx::Error("Cannot write " + path + ": " + cause(errno));
}
#else
void removeStaleTemporaries(const std::string&) {}

void writeFileSafely(const std::string& path, const std::string& text) {
  const std::string tmp = path + "." + std::to_string(::_getpid()) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wbx");  // only where nothing is
  if (!f) throw gx::Error("Cannot write " + path);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(tmp, path, ec);
  if (!ok || ec) {
    fs::remove(tmp, ec);
    throw gx::Error("Cannot write " + path);
  }
}
#endif

}  // namespace

std::string SharedObject::getStorageDirectory() {
  if (!storageOverride().empty()) return storageOverride();
  if (const char* env = std::getenv("KESTRANE_SAVE_DIR"); env && *env) return env;
  // The user's folder of the program named by Lib::setPackage.
  const Lib::Package& pkg = Lib::package();
  char* p = SDL_GetPrefPath(pkg.company.c_str(), pkg.file.empty() ? "Kestrane" : pkg.file.c_str());
  if (!p) return std::string();
  std::string s(p);
  SDL_free(p);
  while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
  return s;
}

void SharedObject::setStorageDirectory(const std::string& dir) {
  storageOverride() = dir;
}

bool SharedObject::isValidName(const std::string& name) {
  return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

gx::Ref<SharedObject> SharedObject::getLocal(const std::string& name, Codec codec) {
  if (!isValidName(name)) throw gx::Error("Invalid slot name");
  const std::string dir = getStorageDirectory();
  if (dir.empty()) throw gx::Error("No storage directory");
  auto so = gx::make<SharedObject>();
  so->name_ = name;
  so->path_ = dir + "/" + "/" + name + ".sol";  // the local path between the slashes is empty
  so->codec_ = std::move(codec);

  removeStaleTemporaries(so->path_);
  std::string text;
  std::error_code ec;
  bool tooLarge = false;
  const fs::file_status st = fs::status(so->path_, ec);
  if (fs::exists(st)) {
    // A folder, a pipe or a device in the slot's place is no slot: reading a
    // pipe would wait for ever.
    if (!fs::is_regular_file(st)) throw gx::Error("Cannot open " + so->path_ + ": not a file");
    std::uintmax_t size = fs::file_size(so->path_, ec);
    if (ec) throw gx::Error("Cannot open " + so->path_ + ": " + ec.message());
    tooLarge = size > MAX_FILE_SIZE;
    if (!tooLarge) text = readFile(so->path_);
  } else if (ec && st.type() != fs::file_type::not_found) {
    throw gx::Error("Cannot open " + so->path_ + ": " + ec.message());
  }
  if (!fs::exists(st)) {
    so->data = gx::make<gx::Record>();
    return so;
  }
  // Every write leaves a whole text, never an empty file: an empty one is
  // damage (a full disk, a cut power supply), and starting afresh over it
  // without a word would lose the progress at the next save.
  try {
    if (tooLarge) throw gx::Error("the file is too large");
    if (text.empty()) throw gx::Error("the file is empty");
    so->data = so->codec_.read(text);
  } catch (const std::exception& e) {
    keepAside(so->path_, e.what());
    so->data = gx::make<gx::Record>();
  }
  return so;
}

SharedObjectFlushStatus SharedObject::flush(std::int32_t) {
  std::string text;
  try {
    text = codec_.write(data);
  } catch (const std::exception& e) {
    throw gx::Error(e.what());
  }
  // A larger file would not be read back.
  if (text.size() > MAX_FILE_SIZE) throw gx::Error("Cannot write " + path_ + ": too large");
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  if (ec)
    throw gx::Error("Cannot create " + fs::path(path_).parent_path().string() + ": " +
                    ec.message());
  writeFileSafely(path_, text);
  return SharedObjectFlushStatus::FLUSHED;
}

void SharedObject::clear() {
  std::error_code ec;
  fs::remove(path_, ec);
}

}  // namespace platform
