#include "platform/AssetLibrary.h"

#include <fstream>
#include <iterator>

#include "runtime/Make.h"

namespace platform {

bool AssetLibrary::exists(const std::string&, Type) const {
  return false;
}

bool AssetLibrary::isLocal(const std::string&, Type) const {
  return true;
}

gx::Ref<gx::Bytes> AssetLibrary::getBytes(const std::string&) {
  return nullptr;
}

std::optional<std::string> AssetLibrary::getText(const std::string& id) {
  gx::Ref<gx::Bytes> bytes = getBytes(id);
  if (!bytes) return std::nullopt;
  return std::string(bytes->data.begin(), bytes->data.end());
}

gx::Ref<BitmapData> AssetLibrary::getBitmapData(const std::string&) {
  return nullptr;
}

gx::Ref<Sound> AssetLibrary::getSound(const std::string&) {
  return nullptr;
}

gx::Ref<Sound> AssetLibrary::getMusic(const std::string&) {
  return nullptr;
}

gx::Ref<Font> AssetLibrary::getFont(const std::string&) {
  return nullptr;
}

std::string AssetLibrary::getPath(const std::string&) const {
  return {};
}

std::vector<std::string> AssetLibrary::list(Type) const {
  return {};
}

void AssetLibrary::queueLoad(std::function<void()> job) {
  queue_.push_back(std::move(job));
  ++loading;
}

void AssetLibrary::loadBytes(const std::string& id,
                             std::function<void(gx::Ref<gx::Bytes>)> handler) {
  queueLoad([this, id, handler = std::move(handler)] {
    gx::Ref<gx::Bytes> result = getBytes(id);
    if (handler) handler(result);
  });
}

void AssetLibrary::loadText(const std::string& id,
                            std::function<void(std::optional<std::string>)> handler) {
  loadBytes(id, [handler = std::move(handler)](gx::Ref<gx::Bytes> bytes) {
    if (!handler) return;
    if (!bytes) return handler(std::nullopt);
    handler(std::string(bytes->data.begin(), bytes->data.end()));
  });
}

void AssetLibrary::loadBitmapData(const std::string& id,
                                  std::function<void(gx::Ref<BitmapData>)> handler) {
  queueLoad([this, id, handler = std::move(handler)] {
    gx::Ref<BitmapData> result = getBitmapData(id);
    if (handler) handler(result);
  });
}

void AssetLibrary::poll() {
  gx::Ref<AssetLibrary> keep(this);
  for (std::size_t n = queue_.size(); n > 0 && !queue_.empty(); --n) {
    std::function<void()> job = std::move(queue_.front());
    queue_.pop_front();
    ++loaded;
    job();
  }
}

gx::Ref<gx::Bytes> AssetLibrary::readFile(const std::string& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::size_t>(size) > maxBytes) return nullptr;
  in.seekg(0);
  auto bytes = gx::make<gx::Bytes>();
  bytes->data.resize(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data.data()), size)) return nullptr;
  return bytes;
}

}  // namespace platform
