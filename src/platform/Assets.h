#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AssetLibrary.h"
#include "platform/AssetType.h"
#include "platform/BitmapData.h"
#include "platform/Font.h"
#include "platform/Sound.h"
#include "runtime/Bytes.h"
#include "runtime/Ref.h"

namespace platform {

// The asset facade: every request of the engine and the game for text,
// bytes or pictures by asset id goes through it to the default library.
//
// initialize() makes that library once, as a new instance of the class
// registered under DEFAULT_LIBRARY_CLASS (the game registers its own). Until
// a library is installed the facade reads ids as file paths, so the engine
// works on its own; once one is, an id the library does not hold with the
// asked type is missing: the getter logs a warning line and gives null.
class Assets {
 public:
  Assets() = delete;

  static inline const std::string DEFAULT_LIBRARY_CLASS = "DefaultAssetLibrary";

  // Makes the default library unless one is installed; without a registered
  // class nothing is installed.
  static void initialize();
  // Installs a library in place of the current one (null removes it).
  static void setLibrary(gx::Ref<AssetLibrary> library);
  static AssetLibrary* library();

  static bool exists(const std::string& id, AssetLibrary::Type type = std::nullopt);
  static gx::Ref<gx::Bytes> getBytes(const std::string& id);
  static std::optional<std::string> getText(const std::string& id);
  static gx::Ref<BitmapData> getBitmapData(const std::string& id);
  // Sounds of the installed library (SOUND or MUSIC assets); null without
  // a library.
  static gx::Ref<Sound> getSound(const std::string& id);
  static gx::Ref<Sound> getMusic(const std::string& id);
  // A font asset, registered with the font registry; without a library the
  // id is the font file's path.
  static gx::Ref<Font> getFont(const std::string& id);
  // The file path behind an id; empty when there is none.
  static std::string getPath(const std::string& id);
  static std::vector<std::string> list(AssetLibrary::Type type = std::nullopt);
  // Serves the library's queued loads (the stage calls it once a frame).
  static void poll();

 private:
  // True when the library holds the id with the type; logs the warning when
  // it does not.
  static bool available(const std::string& id, AssetType type);
};

}  // namespace platform
