#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {

enum class SharedObjectFlushStatus { FLUSHED, PENDING };

// The local store: one named slot kept as one file in the user's data folder,
// at <storage directory>//<name>.sol. The store reads and writes text; the
// codec given at opening turns it into the slot's data object and back.
//
// A slot is written to a new temporary file in the same folder (a name of this
// process's own, created exclusively and never through a link), put on disk,
// then renamed over the old one, so a crash during a write leaves the previous
// file whole and two writers never share a temporary file. A file that cannot be
// read, an empty one included, is moved aside (<name>.sol.bad, or .bad2,
// .bad3 ... when taken) before the slot starts empty, so a later write never
// destroys it; one line on standard output says so.
class SharedObject : public gx::Object {
 public:
  struct Codec {
    // Text to data; throws (any std::exception) when the text cannot be read.
    std::function<gx::Dynamic(const std::string&)> read;
    // Data to text; throws when the data cannot be written.
    std::function<std::string(const gx::Dynamic&)> write;
  };

  // Larger files are not save data: they are not read (the slot starts empty)
  // and not written.
  static constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;

  // Opens a slot: data is what the slot file holds, or a new empty record
  // when there is no file or it cannot be read (a line on standard output
  // then says that progress starts again, where the old file was kept, and
  // why, bytes outside printable ASCII escaped).
  // Throws gx::Error when the store cannot be opened: an unusable name (empty,
  // or holding "/", "\\", ".." or NUL), no storage directory, or a file that
  // cannot be read or moved aside.
  static gx::Ref<SharedObject> getLocal(const std::string& name, Codec codec);

  // Writes data to the slot file; throws gx::Error when it cannot (also when
  // the text is larger than a slot file is read back). The minimum disk
  // space is not used.
  SharedObjectFlushStatus flush(std::int32_t minDiskSpace = 0);
  // Deletes the slot file, when there is one.
  void clear();

  const std::string& path() const { return path_; }

  // The folder that holds every slot: the value set here, else the
  // environment variable KESTRANE_SAVE_DIR, else SDL's per-user folder for
  // the application. Empty when none can be had.
  static std::string getStorageDirectory();
  // Overrides the folder ("" returns to the default); tests write into a
  // temporary folder.
  static void setStorageDirectory(const std::string& dir);
  static bool isValidName(const std::string& name);

  gx::Dynamic data;

 private:
  std::string name_;
  std::string path_;
  Codec codec_;
};

}  // namespace platform
