#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "game/CarriedFiles.h"
#include "platform/AssetLibrary.h"
#include "platform/AudioClip.h"
#include "platform/BitmapData.h"
#include "platform/Timer.h"
#include "runtime/BlockingQueue.h"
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
//
// Loads (loadBytes, loadBitmapData, ...) run on one worker thread that every
// library shares. A request goes to it as a "WORK" message; the worker reads
// and decodes into plain values (bytes, pixels, audio) and answers with a
// "RESULT"; poll(), on the game thread, makes the bitmap, sound or font from
// them and calls the request's handler, in the order the worker finished.
// The worker starts at the first poll with a load outstanding and is sent
// "EXIT" and joined at the first poll with none. The engine's objects, whose
// reference counts are not atomic, never reach the worker; the handlers wait
// on the game thread.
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

  void loadBytes(const std::string& id, Handler<gx::Bytes> handler) override;
  void loadBitmapData(const std::string& id, Handler<platform::BitmapData> handler) override;
  void loadFont(const std::string& id, Handler<platform::Font> handler) override;
  void loadMusic(const std::string& id, Handler<platform::Sound> handler) override;
  void loadSound(const std::string& id, Handler<platform::Sound> handler) override;
  void poll() override;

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
  // Ends the worker, drops the loads outstanding (their handlers are not
  // called) and sets the counters to 0.
  static void initStatics();

  // The getter a load runs.
  enum class Operation { GET_BYTES, GET_BITMAP_DATA, GET_SOUND, GET_MUSIC, GET_FONT };
  // Where a load reads from, found on the game thread when it is asked for:
  // carried bytes (which never change) or a file; neither for an id the
  // library does not hold.
  struct Source {
    const CarriedFile* carried = nullptr;
    std::string file;
    bool stream = false;
  };
  // What the worker made: plain values only. `error` is the text of what
  // went wrong, for the log.
  struct WorkResult {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::optional<platform::BitmapData::Decoded> image;
    std::shared_ptr<const platform::AudioClip> clip;
    std::string error;
  };
  // "WORK" (ticket, operation, id, source), "RESULT" (ticket, result) or
  // "EXIT". The ticket names the request whose handler waits for the result.
  struct WorkerMessage {
    std::string message;
    std::int32_t ticket = 0;
    Operation operation = Operation::GET_BYTES;
    std::string id;
    Source source;
    WorkResult result;
  };

  // Loads asked for and loads handed to their handlers, by every library;
  // both only change on the game thread.
  static inline std::int32_t loaded = 0;
  static inline std::int32_t loading = 0;
  static gx::BlockingQueue<WorkerMessage> workerIncomingQueue;
  static gx::BlockingQueue<WorkerMessage> workerResult;
  // The worker, or none (not joinable).
  static std::jthread workerThread;

  std::map<std::string, const CarriedFile*> className;
  std::map<std::string, std::string> path;
  std::map<std::string, platform::AssetType> type;
  // Modification time of the manifest in ms (live reload only).
  double lastModified = 0;
  gx::Ref<platform::Timer> timer;

 private:
  using Finish = std::function<void(WorkResult)>;

  // Runs on the worker until "EXIT" (or a stop request when the program
  // ends with the worker still there).
  static void doWork(std::stop_token stop);
  // Sends "EXIT" to the worker, if there is one, and waits for it to end.
  static void endWorker();
  static WorkResult run(Operation operation, const Source& source);
  void request(Operation operation, const std::string& id, Source source, Finish finish);
  void requestSound(Operation operation, const std::string& id, Source source,
                    Handler<platform::Sound> handler);
  Source sourceOf(const std::string& id) const;
  // Says once, naming the full path, when the folder of the files beside the
  // executable is missing.
  static void checkAssetFolder();
  // The handlers of the loads outstanding, by ticket (game thread only).
  static std::map<std::int32_t, Finish> waiting_;
  void takeManifestRecord(const gx::Dynamic& record);
  void registerFonts();
  gx::Ref<platform::Sound> soundOf(const std::string& id, bool stream);
  void startLiveReload();
  void checkManifestTime();
  std::string manifestFullPath_;
};

}  // namespace game
