/*
 * Resolves asset ids to carried bytes or to files and turns either into bytes, pictures, sounds
 * and fonts, at once or through a worker. Construction fills the maps in a fixed order: carried
 * files, then the manifest, then the fonts, which are looked up in both. A load notes its source
 * on the game thread, request() queues it under a ticket, run() reads or decodes it on the worker,
 * and poll() passes the answer to the waiting handler. Queues, counters and worker are static, so
 * every library shares them, while the id maps belong to one object.
 */
#include "game/DefaultAssetLibrary.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "gx/system/GxAssets.h"
#include "gx/util/GxSaveReader.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Record.h"

namespace game {

using platform::AssetType;

gx::BlockingQueue<DefaultAssetLibrary::WorkerMessage> DefaultAssetLibrary::workerIncomingQueue;
gx::BlockingQueue<DefaultAssetLibrary::WorkerMessage> DefaultAssetLibrary::workerResult;
std::map<std::int32_t, DefaultAssetLibrary::Finish> DefaultAssetLibrary::waiting_;
// After the queues, so that at the program's end the worker is stopped and
// joined before they go.
std::jthread DefaultAssetLibrary::workerThread;

namespace {

bool isSoundType(AssetType t) {
  return t == AssetType::SOUND || t == AssetType::MUSIC;
}

// Constants, not strings made at start: the worker may still read them
// while the program's statics go.
constexpr std::string_view WORK = "WORK";
constexpr std::string_view RESULT = "RESULT";
constexpr std::string_view EXIT = "EXIT";

// The two below run on the worker: they read only their source.
std::optional<std::vector<std::uint8_t>> readSource(const DefaultAssetLibrary::Source& source) {
  if (source.carried)
    return std::vector<std::uint8_t>(source.carried->bytes.begin(), source.carried->bytes.end());
  if (source.file.empty()) return std::nullopt;
  return platform::AssetLibrary::readFileData(source.file);
}

std::shared_ptr<const platform::AudioClip> clipOf(const DefaultAssetLibrary::Source& source,
                                                  std::string* error) {
  if (source.carried) {
    const std::string_view b = source.carried->bytes;
    // Carried sounds are decoded whole, as getSound has them.
    return platform::AudioClip::fromBytes(
        std::make_shared<const std::vector<std::uint8_t>>(b.begin(), b.end()), false, error);
  }
  if (source.file.empty()) return nullptr;
  return platform::AudioClip::fromFile(source.file, source.stream, error);
}

// The registered name of a font the library names at construction.
std::optional<std::string> fontNameOf(const std::string& id) {
  for (const DefaultAssetLibrary::NamedFont& f : DefaultAssetLibrary::fonts())
    if (f.id == id) return f.name;
  return std::nullopt;
}

// The folder of every asset beside the executable, in the working directory.
constexpr const char* ASSET_FOLDER = "assets";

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

// The order matters. Carried files go in first because takeManifestRecord skips ids already in
// className, and the manifest comes before registerFonts because that needs the paths of the file
// fonts.
void DefaultAssetLibrary::construct() {
  className.clear();
  path.clear();
  type.clear();
  for (const CarriedFile& f : CarriedFiles::list()) {
    // Keeps a pointer into the carried list, not a copy, so the listed entries must outlive the
    // library and the loads that borrow them.
    className[std::string(f.id)] = &f;
    type[std::string(f.id)] = f.type;
  }
  checkAssetFolder();
  loadManifest();
  registerFonts();
  const auto& args = platform::Lib::args();
  if (std::find(args.begin(), args.end(), "-livereload") != args.end()) startLiveReload();
}

DefaultAssetLibrary::~DefaultAssetLibrary() {
  if (timer) timer->stop();
}

// Asking for no type or for BINARY accepts every known id. Sound and music stand in for each
// other, so a MUSIC asset passes for SOUND. A BINARY asset also passes for TEXT, but a SOUND asset
// does not.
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
  // One check covers an unknown id, where nothing was loaded, and a source that gave no audio:
  // both return null rather than a silent sound.
  return sound->hasAudio() ? sound : nullptr;
}

gx::Ref<platform::Sound> DefaultAssetLibrary::getSound(const std::string& id) {
  auto t = type.find(id);
  // The stored type decides: MUSIC streams from its file even when asked for as a sound. soundOf
  // does not use the flag for carried assets.
  return soundOf(id, t != type.end() && t->second == AssetType::MUSIC);
}

gx::Ref<platform::Sound> DefaultAssetLibrary::getMusic(const std::string& id) {
  return soundOf(id, true);
}

void DefaultAssetLibrary::registerFonts() {
  // Each font is tried as carried bytes first, then as a manifest path; one found in neither is
  // logged and the rest are still registered.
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
  // A named font is looked up among the registered fonts without reading its file here. Other ids
  // need a manifest path, so a carried font outside the fonts() list gives null.
  if (std::optional<std::string> name = fontNameOf(id)) return platform::Font::find(*name);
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
  // Compares each part between slashes as a whole. In "assets/a/../b" the parts start at 0, 7, 9
  // and 12, and the one at 9 is "..", so the path is refused, while "assets/..b" passes. The loop
  // also runs with start equal to the size, for the empty part after a final slash.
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
    // Records merge into the maps in order: a repeated id takes the last record's path and type,
    // and an id dropped from a reloaded manifest stays known.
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
  // Unlike a malformed record, which throws and so ends the reading of all that follow, a refused
  // path drops only this record.
  if (!isSafePath(file)) {
    platform::Lib::trace("Warning: Skipped asset manifest record \"" + id +
                         "\": its path must lie under assets/ (\"" + file + "\")");
    return;
  }
  // Both maps are written only after every check, so a record never leaves a path without a type.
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
  // Recorded before the read, so a manifest that fails to parse is not tried again until its time
  // moves on.
  lastModified = modified;
  loadManifest();
  if (hasEventListener(platform::Event::CHANGE)) {
    platform::Event change(platform::Event::CHANGE);
    dispatchEvent(change);
  }
}

// The maps are read here so that the worker never touches them. A queued load keeps the source it
// was asked with, even if live reload changes the path meanwhile.
DefaultAssetLibrary::Source DefaultAssetLibrary::sourceOf(const std::string& id) const {
  Source source;
  if (auto c = className.find(id); c != className.end()) {
    source.carried = c->second;
  } else if (auto p = path.find(id); p != path.end()) {
    source.file = p->second;
  }
  auto t = type.find(id);
  source.stream = t != type.end() && t->second == AssetType::MUSIC;
  return source;
}

void DefaultAssetLibrary::request(Operation operation, const std::string& id, Source source,
                                  Finish finish) {
  // Tickets follow the loading counter: the first load after a reset gets 1, the next 2. Only
  // initStatics sets the counter back, and it also drops the waiting handlers, so a ticket never
  // names two waiting requests.
  const std::int32_t ticket = loading + 1;
  waiting_[ticket] = std::move(finish);
  WorkerMessage work;
  work.message = std::string(WORK);
  work.ticket = ticket;
  work.operation = operation;
  work.id = id;
  work.source = std::move(source);
  workerIncomingQueue.push(std::move(work));
  ++loading;
}

void DefaultAssetLibrary::loadBytes(const std::string& id, Handler<gx::Bytes> handler) {
  request(Operation::GET_BYTES, id, sourceOf(id), [handler = std::move(handler)](WorkResult r) {
    if (!r.error.empty()) platform::Lib::trace(r.error);
    gx::Ref<gx::Bytes> bytes;
    if (r.bytes) bytes = gx::make<gx::Bytes>(std::move(*r.bytes));
    if (handler) handler(bytes);
  });
}

void DefaultAssetLibrary::loadBitmapData(const std::string& id,
                                         Handler<platform::BitmapData> handler) {
  // Only text and fonts are carried, so every picture is a file.
  Source source;
  if (auto p = path.find(id); p != path.end()) source.file = p->second;
  request(Operation::GET_BITMAP_DATA, id, std::move(source),
          [handler = std::move(handler)](WorkResult r) {
            gx::Ref<platform::BitmapData> bitmap;
            if (r.image) bitmap = platform::BitmapData::fromDecoded(std::move(*r.image));
            if (!r.error.empty()) platform::Lib::trace(r.error);
            if (handler) handler(bitmap);
          });
}

void DefaultAssetLibrary::loadSound(const std::string& id, Handler<platform::Sound> handler) {
  requestSound(Operation::GET_SOUND, id, sourceOf(id), std::move(handler));
}

void DefaultAssetLibrary::loadMusic(const std::string& id, Handler<platform::Sound> handler) {
  Source source = sourceOf(id);
  source.stream = true;
  requestSound(Operation::GET_MUSIC, id, std::move(source), std::move(handler));
}

void DefaultAssetLibrary::requestSound(Operation operation, const std::string& id, Source source,
                                       Handler<platform::Sound> handler) {
  // This and the text below are taken before source is moved into the request, since the handler
  // runs later and needs them. An unknown id hands the handler null without trying takeClip.
  const bool known = source.carried || !source.file.empty();
  std::string from = source.carried ? "from bytes" : "\"" + source.file + "\"";
  request(operation, id, std::move(source),
          [known, from = std::move(from), handler = std::move(handler)](WorkResult r) {
            gx::Ref<platform::Sound> sound;
            if (known) {
              sound = gx::make<platform::Sound>();
              if (!sound->takeClip(std::move(r.clip), from, r.error)) sound = nullptr;
            }
            if (handler) handler(sound);
          });
}

void DefaultAssetLibrary::loadFont(const std::string& id, Handler<platform::Font> handler) {
  std::optional<std::string> name = fontNameOf(id);
  Source source;
  // A named font is registered already: there is nothing to read.
  if (auto p = path.find(id); !name && p != path.end()) source.file = p->second;
  std::string file = source.file;
  // A named font still makes the round trip with an empty source, so its handler runs from poll()
  // like the others and never inside loadFont.
  request(
      Operation::GET_FONT, id, std::move(source),
      [name = std::move(name), file = std::move(file), handler = std::move(handler)](WorkResult r) {
        gx::Ref<platform::Font> font;
        if (name) {
          font = platform::Font::find(*name);
        } else if (!file.empty()) {
          gx::Ref<gx::Bytes> bytes;
          if (r.bytes) bytes = gx::make<gx::Bytes>(std::move(*r.bytes));
          font = platform::Font::load(file, true, std::move(bytes));
        }
        if (handler) handler(font);
      });
}

void DefaultAssetLibrary::poll() {
  // A handler may drop the last hold on this library.
  gx::Ref<DefaultAssetLibrary> keep(this);
  // Two loads bring loading to 2. After one answer loaded is 1 and the worker stays; after the
  // second the counts are equal and the next poll() ends it. Work asked for before the thread
  // starts waits in the queue.
  if (loading > loaded) {
    if (!workerThread.joinable()) workerThread = std::jthread(&DefaultAssetLibrary::doWork);
    for (auto m = workerResult.tryTake(); m && m->message == RESULT; m = workerResult.tryTake()) {
      // Counted even when no handler waits for the ticket, or the two counters would never meet
      // and poll() would never end the worker.
      ++loaded;
      auto finish = waiting_.find(m->ticket);
      if (finish == waiting_.end()) continue;
      Finish handler = std::move(finish->second);
      // Moved out and erased before the call, so the handler runs at most once even when it polls
      // again itself.
      waiting_.erase(finish);
      handler(std::move(m->result));
    }
  } else {
    endWorker();
  }
}

void DefaultAssetLibrary::endWorker() {
  // Without a worker no EXIT may be queued: it would stay there and end a worker started later.
  if (!workerThread.joinable()) return;
  WorkerMessage exit;
  exit.message = std::string(EXIT);
  workerIncomingQueue.push(std::move(exit));
  // Blocks the calling thread until the worker has returned. When poll() calls this every load has
  // been answered, so no work is waited for.
  workerThread.join();
}

void DefaultAssetLibrary::doWork(std::stop_token stop) {
  for (;;) {
    // std::jthread passes its own stop token because the function takes one as its first
    // parameter. An empty result ends the thread just as EXIT does.
    std::optional<WorkerMessage> m = workerIncomingQueue.take(stop);
    if (!m || m->message == EXIT) {
      platform::Lib::endThread();
      return;
    }
    if (m->message != WORK) continue;
    WorkerMessage answer;
    answer.message = std::string(RESULT);
    answer.ticket = m->ticket;
    answer.result = run(m->operation, m->source);
    workerResult.push(std::move(answer));
  }
}

DefaultAssetLibrary::WorkResult DefaultAssetLibrary::run(Operation operation,
                                                         const Source& source) {
  WorkResult r;
  // A std::exception becomes text in the result instead of leaving the thread function, which
  // would end the program. It also keeps one answer for each request, which the counters in poll()
  // rely on.
  try {
    switch (operation) {
      case Operation::GET_BYTES:
      case Operation::GET_FONT:
        r.bytes = readSource(source);
        break;
      case Operation::GET_BITMAP_DATA:
        if (!source.file.empty()) r.image = platform::BitmapData::decodeFile(source.file);
        break;
      case Operation::GET_SOUND:
      case Operation::GET_MUSIC:
        r.clip = clipOf(source, &r.error);
        break;
    }
  } catch (const std::exception& e) {
    r.error = e.what();
  }
  return r;
}

void DefaultAssetLibrary::initStatics() {
  // Work not started yet is dropped; the worker finishes what it is doing.
  workerIncomingQueue.clear();
  // The worker must be joined before the results are cleared, or a late answer could carry a
  // ticket that a new request is given again once the counters restart.
  endWorker();
  workerIncomingQueue.clear();
  workerResult.clear();
  waiting_.clear();
  loading = 0;
  loaded = 0;
}

void DefaultAssetLibrary::checkAssetFolder() {
  std::error_code ec;
  if (std::filesystem::is_directory(ASSET_FOLDER, ec)) return;
  std::filesystem::path where = std::filesystem::absolute(ASSET_FOLDER, ec);
  if (ec) where = ASSET_FOLDER;
  platform::Lib::trace("Warning: The folder \"" + std::string(ASSET_FOLDER) +
                       "\" is missing: it was looked for at \"" + where.string() +
                       "\", so every picture, sound and font beside the executable is missing");
}

void DefaultAssetLibrary::registerClass() {
  gx::ClassBuilder<DefaultAssetLibrary>("DefaultAssetLibrary")
      .extends<platform::AssetLibrary>()
      .constructor<>()
      .field("lastModified", &DefaultAssetLibrary::lastModified)
      .method("loadManifest", &DefaultAssetLibrary::loadManifest);
}

}  // namespace game
