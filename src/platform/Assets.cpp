/*
 * Routes asset requests to the one installed library or, without one, treats the id as a file path
 * where that is possible. With a library, most getters first ask available(), which logs a missing
 * id, and only then fetch. The library is held in a single static reference that initialize() and
 * setLibrary() change.
 */
#include "platform/Assets.h"

#include <filesystem>
#include <system_error>

#include "platform/Lib.h"
#include "runtime/Error.h"
#include "runtime/Registry.h"

namespace platform {

namespace {
// A static inside the function is created on first use, so it is ready even for calls made during
// static initialization.
gx::Ref<AssetLibrary>& installed() {
  static gx::Ref<AssetLibrary> library;
  return library;
}
}  // namespace

void Assets::initialize() {
  // A library set earlier through setLibrary() is kept.
  if (installed()) return;
  const gx::Class* cls = gx::Registry::instance().findClass(DEFAULT_LIBRARY_CLASS);
  if (!cls) return;
  installed() = gx::cast<AssetLibrary>(cls->create({}));
  // The cast left null, so nothing is installed when this throws.
  if (!installed()) throw gx::Error(DEFAULT_LIBRARY_CLASS + " must be an asset library");
}

// Loads still waiting in the replaced library are no longer served by poll() here.
void Assets::setLibrary(gx::Ref<AssetLibrary> library) {
  installed() = std::move(library);
}

AssetLibrary* Assets::library() {
  return installed().get();
}

bool Assets::exists(const std::string& id, AssetLibrary::Type type) {
  if (AssetLibrary* lib = library()) return lib->exists(id, type);
  // With the error code, a path that cannot be examined counts as missing instead of throwing. The
  // type plays no part without a library.
  std::error_code ec;
  return std::filesystem::is_regular_file(id, ec);
}

// Uses the library without a null check, so callers must first make sure one is installed.
bool Assets::available(const std::string& id, AssetType type) {
  if (library()->exists(id, type)) return true;
  Lib::trace("Warning: There is no " + assetTypeName(type) + " asset with an ID of \"" + id + "\"");
  return false;
}

gx::Ref<gx::Bytes> Assets::getBytes(const std::string& id) {
  if (!library()) return AssetLibrary::readFile(id);
  if (!available(id, AssetType::BINARY)) return nullptr;
  return library()->getBytes(id);
}

std::optional<std::string> Assets::getText(const std::string& id) {
  if (!library()) {
    gx::Ref<gx::Bytes> bytes = AssetLibrary::readFile(id);
    if (!bytes) return std::nullopt;
    return std::string(bytes->data.begin(), bytes->data.end());
  }
  if (!available(id, AssetType::TEXT)) return std::nullopt;
  return library()->getText(id);
}

gx::Ref<BitmapData> Assets::getBitmapData(const std::string& id) {
  if (library() && !available(id, AssetType::IMAGE)) return nullptr;
  // A picture that fails to decode with a gx::Error is logged and treated as missing, from the
  // library and from a file alike.
  try {
    return library() ? library()->getBitmapData(id) : BitmapData::fromFile(id);
  } catch (const gx::Error& e) {
    Lib::trace(e.what());
    return nullptr;
  }
}

// There is no reading from a file path here, unlike for pictures and fonts.
gx::Ref<Sound> Assets::getSound(const std::string& id) {
  if (!library() || !available(id, AssetType::SOUND)) return nullptr;
  return library()->getSound(id);
}

gx::Ref<Sound> Assets::getMusic(const std::string& id) {
  if (!library() || !available(id, AssetType::MUSIC)) return nullptr;
  return library()->getMusic(id);
}

gx::Ref<Font> Assets::getFont(const std::string& id) {
  if (!library()) return Font::load(id);
  if (!available(id, AssetType::FONT)) return nullptr;
  return library()->getFont(id);
}

std::string Assets::getPath(const std::string& id) {
  if (AssetLibrary* lib = library()) return lib->getPath(id);
  return id;
}

std::vector<std::string> Assets::list(AssetLibrary::Type type) {
  if (AssetLibrary* lib = library()) return lib->list(type);
  return {};
}

void Assets::poll() {
  if (AssetLibrary* lib = library()) lib->poll();
}

}  // namespace platform
