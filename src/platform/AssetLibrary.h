#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
// Loads are asynchronous for the caller: a load queues its request and the
// handler runs, with what the matching getter gives, during a later poll()
// (the stage polls once a frame). They run on the game's thread, so no asset
// table is ever read while another thread changes it.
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

  void loadBytes(const std::string& id, std::function<void(gx::Ref<gx::Bytes>)> handler);
  void loadText(const std::string& id, std::function<void(std::optional<std::string>)> handler);
  void loadBitmapData(const std::string& id, std::function<void(gx::Ref<BitmapData>)> handler);
  // Serves the loads queued so far, in the order they were asked for. A load
  // queued by a handler waits for the next poll.
  void poll();

  // Requests queued and requests served since the library was made.
  std::int32_t loading = 0;
  std::int32_t loaded = 0;

  // The whole file, or null when it cannot be read or is larger than
  // maxBytes.
  static gx::Ref<gx::Bytes> readFile(const std::string& path,
                                     std::size_t maxBytes = std::size_t{1} << 30);

 protected:
  void queueLoad(std::function<void()> job);

 private:
  std::deque<std::function<void()>> queue_;
};

}  // namespace platform
