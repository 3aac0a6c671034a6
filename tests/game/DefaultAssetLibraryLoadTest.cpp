// The asset library's loads on its worker thread. These tests need only the
// platform below the library, so they also build alone under ThreadSanitizer
// (asset_worker_tests).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "OggWriter.h"
#include "game/DefaultAssetLibrary.h"
#include "gx/util/GxSaveWriter.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/Font.h"
#include "platform/Lib.h"
#include "runtime/Array.h"
#include "runtime/Make.h"
#include "runtime/Record.h"

namespace {

namespace fs = std::filesystem;
using game::DefaultAssetLibrary;

void spill(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

gx::Dynamic record(const std::string& id, const std::string& type) {
  return gx::Dynamic(
      gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
          {"id", id}, {"path", id}, {"type", type}}));
}

// Threads of this process, the worker included while it runs.
std::ptrdiff_t threadCount() {
  return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
}

// A working directory of its own with a few assets and their manifest, and
// no worker or load left from another test.
class DefaultAssetLibraryLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = fs::temp_directory_path() /
          ("kestrane-load-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::create_directories(dir / "assets/images");
    fs::create_directories(dir / "assets/audio");
    oldCwd = fs::current_path();
    fs::current_path(dir);
    platform::Lib::setArgs({});
    platform::Assets::setLibrary(nullptr);
    DefaultAssetLibrary::initStatics();

    spill(dir / "assets/thanks.txt", "thank you");
    spill(dir / "assets/images/broken.png", "not really a picture");
    auto picture = gx::make<platform::BitmapData>(3, 2, true, 0x80FF0000u);
    picture->savePNG((dir / "assets/images/red.png").string());
    testsupport::OggSpec shortSound;
    testsupport::writeFile((dir / "assets/audio/jump.ogg").string(),
                           testsupport::encodeOgg(shortSound));
    testsupport::writeFile((dir / "assets/audio/theme.ogg").string(),
                           testsupport::encodeOgg(shortSound));
    auto list = gx::make<gx::Array>();
    for (const auto& [id, type] :
         std::vector<std::pair<std::string, std::string>>{{"assets/thanks.txt", "TEXT"},
                                                          {"assets/pipe", "BINARY"},
                                                          {"assets/images/red.png", "IMAGE"},
                                                          {"assets/images/broken.png", "IMAGE"},
                                                          {"assets/audio/jump.ogg", "SOUND"},
                                                          {"assets/audio/theme.ogg", "MUSIC"},
                                                          {"assets/audio/missing.ogg", "SOUND"},
                                                          {"assets/fonts/Hardpixel.ttf", "FONT"},
                                                          {"assets/fonts/missing.ttf", "FONT"}})
      list->push(record(id, type));
    spill(dir / "manifest", gx::util::GxSaveWriter::write(gx::Dynamic(list)));
    lib = gx::make<DefaultAssetLibrary>();
  }

  void TearDown() override {
    lib = nullptr;
    DefaultAssetLibrary::initStatics();
    fs::current_path(oldCwd);
    fs::remove_all(dir);
  }

  // Polls as the stage does, until `done` or a generous deadline (a
  // sanitizer build is slow).
  template <class Done>
  bool pollUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      lib->poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  fs::path dir;
  fs::path oldCwd;
  gx::Ref<DefaultAssetLibrary> lib;
};

// A named pipe holds the worker in its read until the test opens the pipe's
// other end (also when the test fails half-way, so the worker can end).
class Pipe {
 public:
  explicit Pipe(const fs::path& p) : path_(p) { ::mkfifo(p.c_str(), 0600); }
  ~Pipe() { release(); }
  // Waits for the reader to be there (opening the writing end without
  // waiting fails until then), then lets it read the end of the pipe.
  bool release() {
    if (released_) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int fd = -1;
    while ((fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(fd);
    released_ = true;
    return true;
  }

 private:
  fs::path path_;
  bool released_ = false;
};

TEST_F(DefaultAssetLibraryLoadTest, HandlersRunOnTheGameThreadInTheOrderTheWorkerFinishes) {
  Pipe pipe(dir / "assets/pipe");
  const std::thread::id game = std::this_thread::get_id();
  std::vector<std::string> order;
  bool otherThread = false;
  auto mark = [&](const std::string& what) {
    order.push_back(what);
    otherThread = otherThread || std::this_thread::get_id() != game;
  };
  std::optional<std::string> text;
  gx::Ref<platform::BitmapData> picture;
  gx::Ref<platform::Sound> sound, music;
  lib->loadBytes("assets/pipe", [&](gx::Ref<gx::Bytes>) { mark("pipe"); });
  lib->loadText("assets/thanks.txt", [&](std::optional<std::string> t) {
    mark("text");
    text = t;
  });
  lib->loadBitmapData("assets/images/red.png", [&](gx::Ref<platform::BitmapData> b) {
    mark("picture");
    picture = b;
  });
  lib->loadSound("assets/audio/jump.ogg", [&](gx::Ref<platform::Sound> s) {
    mark("sound");
    sound = s;
  });
  lib->loadSound("assets/audio/theme.ogg", [&](gx::Ref<platform::Sound> s) {
    mark("music");
    music = s;
  });
  EXPECT_TRUE(order.empty()) << "a load answered before any poll";
  EXPECT_EQ(DefaultAssetLibrary::loading, 5);

  // The worker is held on the pipe: polls go on without waiting for it.
  for (int i = 0; i < 20; ++i) lib->poll();
  EXPECT_TRUE(DefaultAssetLibrary::workerThread.joinable());
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(DefaultAssetLibrary::loaded, 0);

  ASSERT_TRUE(pipe.release());
  ASSERT_TRUE(pollUntil([&] { return DefaultAssetLibrary::loaded == 5; }));
  EXPECT_EQ(order, (std::vector<std::string>{"pipe", "text", "picture", "sound", "music"}));
  EXPECT_FALSE(otherThread);
  EXPECT_EQ(text, "thank you");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(picture->getPixel32(2, 1), 0x80FF0000u);
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->clip()->streamed());
  EXPECT_NEAR(sound->length(), 100, 1);
  // An asset listed as music streams, as getSound has it.
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->clip()->streamed());
}

TEST_F(DefaultAssetLibraryLoadTest, CountersAreSharedByEveryLibrary) {
  auto other = gx::make<DefaultAssetLibrary>();
  int answered = 0;
  lib->loadText("assets/thanks.txt", [&](std::optional<std::string>) { ++answered; });
  other->loadMusic("assets/audio/theme.ogg", [&](gx::Ref<platform::Sound> s) {
    ++answered;
    EXPECT_TRUE(s && s->clip()->streamed());
  });
  // Unknown ids are answered too, with nothing.
  other->loadBytes("assets/unknown.bin", [&](gx::Ref<gx::Bytes> b) {
    ++answered;
    EXPECT_FALSE(b);
  });
  EXPECT_EQ(DefaultAssetLibrary::loading, 3);
  EXPECT_EQ(DefaultAssetLibrary::loaded, 0);
  // One library's polls answer the loads asked of both.
  ASSERT_TRUE(pollUntil([&] { return answered == 3; }));
  EXPECT_EQ(DefaultAssetLibrary::loaded, 3);
  EXPECT_EQ(DefaultAssetLibrary::loading, 3);
}

TEST_F(DefaultAssetLibraryLoadTest, AnErrorOnTheWorkerReachesTheCaller) {
  struct Case {
    const char* what;
    std::function<void(std::function<void(bool)>)> load;
    const char* logged;
  } cases[] = {
      {"broken picture",
       [&](auto answer) {
         lib->loadBitmapData("assets/images/broken.png",
                             [answer](gx::Ref<platform::BitmapData> b) { answer(bool(b)); });
       },
       "Cannot load image \"assets/images/broken.png\""},
      {"missing sound",
       [&](auto answer) {
         lib->loadSound("assets/audio/missing.ogg",
                        [answer](gx::Ref<platform::Sound> s) { answer(bool(s)); });
       },
       "Sound \"assets/audio/missing.ogg\" not loaded"},
      {"missing font",
       [&](auto answer) {
         lib->loadFont("assets/fonts/missing.ttf",
                       [answer](gx::Ref<platform::Font> f) { answer(bool(f)); });
       },
       "Cannot read the font \"assets/fonts/missing.ttf\""},
  };
  for (const Case& c : cases) {
    std::optional<bool> got;
    c.load([&](bool something) { got = something; });
    testing::internal::CaptureStdout();
    const bool answered = pollUntil([&] { return got.has_value(); });
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(answered) << c.what;
    EXPECT_FALSE(*got) << c.what;
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << ": " << log;
  }
  // The worker goes on serving after its errors.
  std::optional<std::string> text;
  lib->loadText("assets/thanks.txt", [&](std::optional<std::string> t) { text = t; });
  ASSERT_TRUE(pollUntil([&] { return text.has_value(); }));
  EXPECT_EQ(text, "thank you");
  // A named font is the one registered by name.
  gx::Ref<platform::Font> font;
  lib->loadFont("assets/fonts/arial.ttf", [&](gx::Ref<platform::Font> f) { font = f; });
  ASSERT_TRUE(
      pollUntil([&] { return DefaultAssetLibrary::loaded == DefaultAssetLibrary::loading; }));
  EXPECT_EQ(font, platform::Font::find("Arial"));
}

TEST_F(DefaultAssetLibraryLoadTest, ExitJoinsTheWorkerOnceNothingIsOutstanding) {
  const std::ptrdiff_t before = threadCount();
  for (int round = 0; round < 2; ++round) {
    bool answered = false;
    lib->loadBytes("assets/thanks.txt", [&](gx::Ref<gx::Bytes>) { answered = true; });
    EXPECT_FALSE(DefaultAssetLibrary::workerThread.joinable()) << "started before a poll";
    ASSERT_TRUE(pollUntil([&] { return answered; }));
    EXPECT_TRUE(DefaultAssetLibrary::workerThread.joinable());
    EXPECT_EQ(threadCount(), before + 1);
    // The next poll finds nothing outstanding: "EXIT", and the worker is
    // joined; a later load starts a new one.
    lib->poll();
    EXPECT_FALSE(DefaultAssetLibrary::workerThread.joinable());
    EXPECT_TRUE(pollUntil([&] { return threadCount() == before; })) << "round " << round;
  }

  // Loads asked for and never polled are dropped with the worker.
  bool called = false;
  lib->loadText("assets/thanks.txt", [&](std::optional<std::string>) { called = true; });
  DefaultAssetLibrary::initStatics();
  EXPECT_FALSE(DefaultAssetLibrary::workerThread.joinable());
  EXPECT_EQ(DefaultAssetLibrary::loading, 0);
  lib->poll();
  EXPECT_FALSE(called);
}

}  // namespace
