// Puts arbitrary bytes in a slot file and drives the slot over it, as a
// damaged or crafted save file would: bind, read, write back, bind again,
// erase. Whatever the file holds, binding succeeds; data that was read writes
// back and reads the same; an unreadable file is kept aside, never lost.
// Some inputs (by their size) also find a folder or a link at the names the
// slot's temporary files take, which must neither block the write nor be
// followed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SaveTypes.h"
#include "gx/util/GxSave.h"
#include "gx/util/GxSaveWriter.h"
#include "platform/SharedObject.h"
#include "runtime/Record.h"

namespace {

namespace fs = std::filesystem;

fs::path& folder() {
  static fs::path dir;
  return dir;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void check(bool ok) {
  if (!ok) __builtin_trap();
}

void removeOnExit() {
  std::error_code ec;
  fs::remove_all(folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsave::registerTypes();
  std::string tmpl = (fs::temp_directory_path() / "kestrane-slot-fuzz-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) std::abort();
  folder() = tmpl;
  std::atexit(removeOnExit);
  platform::SharedObject::setStorageDirectory(folder().string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using gx::util::GxSave;
  const fs::path dir = folder();
  for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
  const std::string text(reinterpret_cast<const char*>(data), size);
  const fs::path file = dir.string() + "//fuzz.sol";
  std::ofstream(file, std::ios::binary) << text;
  const std::string tmp = file.string() + "." + std::to_string(::getpid()) + ".";
  std::ofstream(dir / "victim") << "victim";
  if (size & 1) fs::create_directory(tmp + "0.tmp");
  if (size & 2) fs::create_symlink(dir / "victim", tmp + "1.tmp");

  auto save = gx::make<GxSave>();
  const auto allowed = fuzzsave::allowed();
  check(save->bind("fuzz", allowed.classes, allowed.enums));
  const bool readable = fs::exists(file);
  check(readable != fs::exists(file.string() + ".bad"));
  if (readable) {
    check(save->data.isRecord() || save->data.isObject());
  } else {
    check(save->data.isRecord() && save->data.asRecord()->fields().empty());
    check(slurp(file.string() + ".bad") == text);
  }

  // What was read writes back, and reads back as the same data.
  const std::string written = gx::util::GxSaveWriter::write(save->data);
  check(save->close());
  check(slurp(file) == written);
  check(slurp(dir / "victim") == "victim");
  check(save->bind("fuzz", allowed.classes, allowed.enums));
  check(gx::util::GxSaveWriter::write(save->data) == written);

  check(save->erase());
  check(!fs::exists(file));
  check(save->close());
  check(slurp(file) == "og");
  return 0;
}
