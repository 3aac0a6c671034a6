/*
 * Supplies the default behaviour of an asset library: it holds nothing, and each load calls its
 * getter and answers before returning. The text calls are built on the byte calls, so a library
 * that overrides getBytes() and loadBytes() serves text as well. The static file readers at the
 * end work without any library.
 */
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

// An asset of zero bytes gives an empty string, which differs from the nullopt of a missing one.
// The bytes are copied without checking the encoding.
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

// The getter runs even without a handler, so whatever it does besides returning still happens.
void AssetLibrary::loadBytes(const std::string& id, Handler<gx::Bytes> handler) {
  gx::Ref<gx::Bytes> result = getBytes(id);
  if (handler) handler(result);
}

// Wraps the handler and goes through the virtual loadBytes(), so the text arrives whenever that
// call delivers its bytes.
void AssetLibrary::loadText(const std::string& id,
                            std::function<void(std::optional<std::string>)> handler) {
  loadBytes(id, [handler = std::move(handler)](gx::Ref<gx::Bytes> bytes) {
    if (!handler) return;
    if (!bytes) return handler(std::nullopt);
    handler(std::string(bytes->data.begin(), bytes->data.end()));
  });
}

void AssetLibrary::loadBitmapData(const std::string& id, Handler<BitmapData> handler) {
  gx::Ref<BitmapData> result = getBitmapData(id);
  if (handler) handler(result);
}

void AssetLibrary::loadFont(const std::string& id, Handler<Font> handler) {
  gx::Ref<Font> result = getFont(id);
  if (handler) handler(result);
}

void AssetLibrary::loadMusic(const std::string& id, Handler<Sound> handler) {
  gx::Ref<Sound> result = getMusic(id);
  if (handler) handler(result);
}

void AssetLibrary::loadSound(const std::string& id, Handler<Sound> handler) {
  gx::Ref<Sound> result = getSound(id);
  if (handler) handler(result);
}

void AssetLibrary::poll() {}

// Passes the limit on and moves the data into the Bytes object, without a second copy.
gx::Ref<gx::Bytes> AssetLibrary::readFile(const std::string& path, std::size_t maxBytes) {
  std::optional<std::vector<std::uint8_t>> data = readFileData(path, maxBytes);
  if (!data) return nullptr;
  return gx::make<gx::Bytes>(std::move(*data));
}

std::optional<std::vector<std::uint8_t>> AssetLibrary::readFileData(const std::string& path,
                                                                    std::size_t maxBytes) {
  // Opened at the end, so tellg() gives the size at once.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  // Tested before the buffer is allocated; a file of exactly maxBytes is accepted.
  if (size < 0 || static_cast<std::size_t>(size) > maxBytes) return std::nullopt;
  in.seekg(0);
  std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
  // An empty file needs no read and gives an empty vector, not nullopt.
  if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
  return data;
}

}  // namespace platform
