#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AssetType.h"
#include "platform/BitmapData.h"
#include "platform/EventDispatcher.h"
#include "platform/Font.h"
#include "platform/Sound.h"
#include "runtime/Bytes.h"
#include "runtime/Ref.h"

namespace platform {

// A table of assets by id, as the asset facade (Assets) asks it. The base
// knows no asset: every getter gives null and exists() is false. A type of
// nullopt stands for "any type".
//
// A load hands what the matching getter gives to its handler. This base
// answers at once; a library that loads in the background answers during a
// later poll() (the stage polls once a frame), always on the game's thread.
class AssetLibrary : public EventDispatcher {
  GX_CLASS(AssetLibrary, EventDispatcher)
 public:
  using Type = std::optional<AssetType>;

  virtual bool exists(const std::string& id, Type type) const;
  // Every asset can be had at once.
  virtual bool isLocal(const std::string& id, Type type) const;
  virtual gx::Ref<gx::Bytes> getBytes(const std::string& id);
  // The bytes read as UTF-8 text; empty when there are no bytes.
  virtual std::optional<std::string> getText(const std::string& id);
  virtual gx::Ref<BitmapData> getBitmapData(const std::string& id);
  // A sound loaded in full, or streamed when the asset is music.
  virtual gx::Ref<Sound> getSound(const std::string& id);
  // A sound that is always streamed.
  virtual gx::Ref<Sound> getMusic(const std::string& id);
  // A font asset, registered with the font registry.
  virtual gx::Ref<Font> getFont(const std::string& id);
  // The file path of an asset beside the executable; empty for assets
  // carried inside it and for unknown ids.
  virtual std::string getPath(const std::string& id) const;
  // The ids of every asset for which exists(id, type) holds.
  virtual std::vector<std::string> list(Type type) const;

  template <class T>
  using Handler = std::function<void(gx::Ref<T>)>;

  virtual void loadBytes(const std::string& id, Handler<gx::Bytes> handler);
  // loadBytes, the bytes read as UTF-8 text; empty when there are none.
  void loadText(const std::string& id, std::function<void(std::optional<std::string>)> handler);
  virtual void loadBitmapData(const std::string& id, Handler<BitmapData> handler);
  virtual void loadFont(const std::string& id, Handler<Font> handler);
  virtual void loadMusic(const std::string& id, Handler<Sound> handler);
  virtual void loadSound(const std::string& id, Handler<Sound> handler);
  // Hands finished loads to their handlers, on the game's thread.
  virtual void poll();

  static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 30;
  // The whole file, or null when it cannot be read or is larger than
  // maxBytes.
  static gx::Ref<gx::Bytes> readFile(const std::string& path,
                                     std::size_t maxBytes = MAX_FILE_BYTES);
  // The same as plain bytes, which any thread may read.
  static std::optional<std::vector<std::uint8_t>> readFileData(
      const std::string& path, std::size_t maxBytes = MAX_FILE_BYTES);
};

}  // namespace platform
