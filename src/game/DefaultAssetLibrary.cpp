#include "game/DefaultAssetLibrary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "gx/system/GxAssets.h"
#include "gx/util/GxSaveReader.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Record.h"

namespace game {

using platform::AssetType;

namespace {

bool isSoundType(AssetType t) {
  return t == AssetType::SOUND || t == AssetType::MUSIC;
}

void warn(const std::string& why) {
  platform::Lib::trace("Warning: Could not load asset manifest (" + why + ")");
}

std::string textField(const gx::Record& record, const char* name) {
  gx::Dynamic v = record.get(name);
  if (!v.isString()) throw gx::Error(std::string("Record field \"") + name + "\" is no text");
  return v.asString();
}

// Milliseconds of the file's last change, on the file system's clock; -1
// when it cannot be had.
double modificationTime(const std::string& file) {
  std::error_code ec;
  auto t = std::filesystem::last_write_time(file, ec);
  if (ec) return -1;
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
}

}  // namespace

std::vector<DefaultAssetLibrary::NamedFont> DefaultAssetLibrary::fonts() {
  using gx::system::GxAssets;
  return {
      {"Bukyvede Bold", "assets/fonts/Bukyvede-Bold.ttf", true},
      {"Hardpixel", "assets/fonts/Hardpixel.ttf", false},
      {"Kingthings Petrock", "assets/fonts/Kingthings_Petrock.ttf", true},
      {GxAssets::FONT_DEFAULT, GxAssets::FONT_DEFAULT_FILE, false},
      {GxAssets::FONT_DEBUGGER, GxAssets::FONT_DEBUGGER_FILE, true},
  };
}

void DefaultAssetLibrary::construct() {
  className.clear();
  path.clear();
  type.clear();
  for (const CarriedFile& f : CarriedFiles::list()) {
    className[std::string(f.id)] = &f;
    type[std::string(f.id)] = f.type;
  }
  loadManifest();
  registerFonts();
  const auto& args = platform::Lib::args();
  if (std::find(args.begin(), args.end(), "-livereload") != args.end()) startLiveReload();
}

DefaultAssetLibrary::~DefaultAssetLibrary() {
  if (timer) timer->stop();
}

bool DefaultAssetLibrary::exists(const std::string& id, Type requested) const {
  auto it = type.find(id);
  if (it == type.end()) return false;
  const AssetType t = it->second;
  if (!requested || *requested == AssetType::BINARY) return true;
  if (t == *requested) return true;
  if (isSoundType(t) && isSoundType(*requested)) return true;
  return t == AssetType::BINARY && *requested == AssetType::TEXT;
}

bool DefaultAssetLibrary::isLocal(const std::string&, Type) const {
  return true;
}

gx::Ref<gx::Bytes> DefaultAssetLibrary::getBytes(const std::string& id) {
  if (auto c = className.find(id); c != className.end()) {
    const std::string_view bytes = c->second->bytes;
    return gx::make<gx::Bytes>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  auto p = path.find(id);
  if (p == path.end()) return nullptr;
  return readFile(p->second);
}

gx::Ref<platform::BitmapData> DefaultAssetLibrary::getBitmapData(const std::string& id) {
  // Only text and fonts are carried, so every picture is a file.
  auto p = path.find(id);
  if (p == path.end()) return nullptr;
  return platform::BitmapData::fromFile(p->second);
}

gx::Ref<platform::Sound> DefaultAssetLibrary::soundOf(const std::string& id, bool stream) {
  auto sound = gx::make<platform::Sound>();
  if (className.count(id)) {
    gx::Ref<gx::Bytes> bytes = getBytes(id);
    sound->loadCompressedDataFromByteArray(bytes.get());
  } else if (auto p = path.find(id); p != path.end()) {
    sound->load(p->second, stream);
  }
  return sound->hasAudio() ? sound : nullptr;
}

gx::Ref<platform::Sound> DefaultAssetLibrary::getSound(const std::string& id) {
  auto t = type.find(id);
  return soundOf(id, t != type.end() && t->second == AssetType::MUSIC);
}

gx::Ref<platform::Sound> DefaultAssetLibrary::getMusic(const std::string& id) {
  return soundOf(id, true);
}

void DefaultAssetLibrary::registerFonts() {
  for (const NamedFont& f : fonts()) {
    if (className.count(f.id)) {
      platform::Font::registerFontBytes(f.name, getBytes(f.id), f.antiAliased, f.id);
    } else if (auto p = path.find(f.id); p != path.end()) {
      platform::Font::registerFont(f.name, p->second, f.antiAliased);
    } else {
      platform::Lib::trace("Warning: The font \"" + f.name + "\" (" + f.id + ") is not an asset");
    }
  }
}

gx::Ref<platform::Font> DefaultAssetLibrary::getFont(const std::string& id) {
  for (const NamedFont& f : fonts())
    if (id == f.id) return platform::Font::find(f.name);
  auto p = path.find(id);
  return p == path.end() ? nullptr : platform::Font::load(p->second);
}

std::string DefaultAssetLibrary::getPath(const std::string& id) const {
  auto p = path.find(id);
  return p == path.end() ? std::string() : p->second;
}

std::vector<std::string> DefaultAssetLibrary::list(Type requested) const {
  std::vector<std::string> ids;
  for (const auto& [id, t] : type)
    if (exists(id, requested)) ids.push_back(id);
  return ids;
}

bool DefaultAssetLibrary::isSafePath(const std::string& p) {
  if (p.rfind("assets/", 0) != 0 || p.size() == 7) return false;
  for (char c : p) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '\\' || c == ':') return false;
  }
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t slash = p.find('/', start);
    if (slash == std::string::npos) slash = p.size();
    if (p.compare(start, slash - start, "..") == 0) return false;
    start = slash + 1;
  }
  return true;
}

void DefaultAssetLibrary::loadManifest() {
  gx::Ref<gx::Bytes> bytes = readFile(manifestFile, MAX_MANIFEST_BYTES);
  if (!bytes) return warn("bytes was null");
  loadManifestText(std::string(bytes->data.begin(), bytes->data.end()));
}

void DefaultAssetLibrary::loadManifestText(const std::string& text) {
  if (text.empty()) return;
  try {
    // The manifest names no class or enum: it is plain records.
    gx::Dynamic records = gx::util::GxSaveReader::read(text);
    gx::Array* list = records.asArray();
    if (!list) throw gx::Error("The manifest is no array");
    for (const gx::Dynamic& record : list->items) takeManifestRecord(record);
  } catch (const std::exception& e) {
    warn(e.what());
  }
}

void DefaultAssetLibrary::takeManifestRecord(const gx::Dynamic& value) {
  gx::Record* record = value.asRecord();
  if (!record) throw gx::Error("A manifest entry is no record");
  const std::string id = textField(*record, "id");
  // A carried asset keeps its carried bytes.
  if (className.count(id)) return;
  const std::string file = textField(*record, "path");
  const std::string typeName = textField(*record, "type");
  std::optional<AssetType> t = platform::assetTypeFromName(typeName);
  if (!t) throw gx::Error("Unknown asset type \"" + typeName + "\"");
  if (!isSafePath(file)) {
    platform::Lib::trace("Warning: Skipped asset manifest record \"" + id +
                         "\": its path must lie under assets/ (\"" + file + "\")");
    return;
  }
  path[id] = file;
  type[id] = *t;
}

void DefaultAssetLibrary::startLiveReload() {
  std::error_code ec;
  manifestFullPath_ = std::filesystem::absolute(manifestFile, ec).string();
  if (ec) manifestFullPath_ = manifestFile;
  lastModified = modificationTime(manifestFullPath_);
  timer = gx::make<platform::Timer>(LIVE_RELOAD_INTERVAL);
  // The library stops its timer when it ends, so the timer never outlives it.
  timer->run = [this] { checkManifestTime(); };
}

void DefaultAssetLibrary::checkManifestTime() {
  const double modified = modificationTime(manifestFullPath_);
  if (modified <= lastModified) return;
  lastModified = modified;
  loadManifest();
  if (hasEventListener(platform::Event::CHANGE)) {
    platform::Event change(platform::Event::CHANGE);
    dispatchEvent(change);
  }
}

void DefaultAssetLibrary::registerClass() {
  gx::ClassBuilder<DefaultAssetLibrary>("DefaultAssetLibrary")
      .extends<platform::AssetLibrary>()
      .constructor<>()
      .field("lastModified", &DefaultAssetLibrary::lastModified)
      .method("loadManifest", &DefaultAssetLibrary::loadManifest);
}

}  // namespace game
