#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/CarriedFiles.h"
#include "platform/AssetLibrary.h"
#include "platform/Timer.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game {

// The game's table of assets, installed as the default library of the
// platform's asset facade. Carried assets (the level, text and font files
// built into the executable) are known by id from the start; every other
// asset is a file under "assets/" beside the executable, known only through
// the "manifest" file of the working directory. With "-livereload" on the
// command line the manifest is read again whenever it changes.
class DefaultAssetLibrary : public platform::AssetLibrary {
  GX_CLASS(DefaultAssetLibrary, platform::AssetLibrary)
 public:
  // The manifest, relative to the working directory.
  static inline std::string manifestFile = "manifest";
  // A manifest larger than this is not read.
  static constexpr std::size_t MAX_MANIFEST_BYTES = std::size_t{4} << 20;
  // Fonts registered by name when the library is made, in this order: the
  // three files beside the executable, then the two carried fonts under the
  // engine's font names.
  struct NamedFont {
    std::string name;
    std::string id;
    bool antiAliased;
  };
  static std::vector<NamedFont> fonts();
  // Milliseconds between two looks at the manifest's time under live reload.
  static constexpr std::int32_t LIVE_RELOAD_INTERVAL = 2000;

  void construct();
  ~DefaultAssetLibrary() override;

  bool exists(const std::string& id, Type requested) const override;
  bool isLocal(const std::string& id, Type type) const override;
  gx::Ref<gx::Bytes> getBytes(const std::string& id) override;
  gx::Ref<platform::BitmapData> getBitmapData(const std::string& id) override;
  gx::Ref<platform::Sound> getSound(const std::string& id) override;
  gx::Ref<platform::Sound> getMusic(const std::string& id) override;
  gx::Ref<platform::Font> getFont(const std::string& id) override;
  std::string getPath(const std::string& id) const override;
  std::vector<std::string> list(Type requested) const override;

  // Reads the manifest into path and type; problems are logged, and the
  // records taken before a problem stay.
  void loadManifest();
  // The same from the manifest's text.
  void loadManifestText(const std::string& text);

  // Whether a manifest may point an asset at this file: a relative path
  // under "assets/" with no ".." part, no backslash, colon or control
  // character.
  static bool isSafePath(const std::string& path);

  static void registerClass();

  std::map<std::string, const CarriedFile*> className;
  std::map<std::string, std::string> path;
  std::map<std::string, platform::AssetType> type;
  // Modification time of the manifest in ms (live reload only).
  double lastModified = 0;
  gx::Ref<platform::Timer> timer;

 private:
  void takeManifestRecord(const gx::Dynamic& record);
  void registerFonts();
  gx::Ref<platform::Sound> soundOf(const std::string& id, bool stream);
  void startLiveReload();
  void checkManifestTime();
  std::string manifestFullPath_;
};

}  // namespace game
