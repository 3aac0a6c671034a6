#include "platform/SharedObject.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "platform/Lib.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Larger files are not save data; reading them whole would only cost memory.
constexpr std::uintmax_t MAX_FILE_SIZE = std::uintmax_t{64} << 20;

std::string& storageOverride() {
  static std::string dir;
  return dir;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw gx::Error("Cannot open " + path);
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw gx::Error("Cannot read " + path);
  return s.str();
}

// Moves an unreadable slot file aside under a name no other file has.
void keepAside(const std::string& path) {
  std::error_code ec;
  for (int i = 1; i < 1000; ++i) {
    std::string to = path + ".bad" + (i == 1 ? std::string() : gx::formatInt(i));
    if (fs::exists(to, ec)) continue;
    fs::rename(path, to, ec);
    if (ec) break;
    return;
  }
  throw gx::Error("Cannot keep the unreadable file " + path);
}

void writeFileSafely(const std::string& path, const std::string& text) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw gx::Error("Cannot write " + tmp);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fflush(f) == 0 && ok;
#ifndef _WIN32
  ok = ::fsync(fileno(f)) == 0 && ok;  // on disk before it replaces the old file
#endif
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(tmp, path, ec);
  if (!ok || ec) {
    fs::remove(tmp, ec);
    throw gx::Error("Cannot write " + path);
  }
}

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

  std::string text;
  std::error_code ec;
  bool tooLarge = false;
  if (fs::exists(so->path_, ec)) {
    std::uintmax_t size = fs::file_size(so->path_, ec);
    if (ec) throw gx::Error("Cannot open " + so->path_);
    tooLarge = size > MAX_FILE_SIZE;
    if (!tooLarge) text = readFile(so->path_);
  } else if (ec) {
    throw gx::Error("Cannot open " + so->path_);
  }
  if (text.empty() && !tooLarge) {
    so->data = gx::make<gx::Record>();
    return so;
  }
  try {
    if (tooLarge) throw gx::Error("File too large");
    so->data = so->codec_.read(text);
  } catch (const std::exception& e) {
    std::cerr << "Could not unserialize SharedObject: " << e.what() << std::endl;
    keepAside(so->path_);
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
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  if (ec) throw gx::Error("Cannot create " + fs::path(path_).parent_path().string());
  writeFileSafely(path_, text);
  return SharedObjectFlushStatus::FLUSHED;
}

void SharedObject::clear() {
  std::error_code ec;
  fs::remove(path_, ec);
}

}  // namespace platform
