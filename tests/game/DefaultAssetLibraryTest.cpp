/*
 * Runs the asset library against a small temporary folder and checks what it serves, refuses and
 * logs. The fixture writes a few files and a manifest there, then a test builds a library, which
 * reads the manifest from the working directory, and queries it by id and type. Answers come from
 * two sources: files carried in the executable and files the manifest names on disk. Warnings go
 * to standard output, so tests capture it around the construction of the library. A manifest must
 * be written before the library that should see it is built, except where live reload is tested.
 */
#include "game/DefaultAssetLibrary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/CarriedFiles.h"
#include "gx/util/GxSaveWriter.h"
#include "platform/Font.h"
#include "platform/Timer.h"
#include "runtime/Array.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"

namespace {

using game::DefaultAssetLibrary;
using gametest::fs::path;
using platform::AssetType;

// One manifest record as plain strings. The type stays text so that a test can write a name the
// library does not know.
struct Rec {
  std::string id;
  std::string path;
  std::string type;
};

// Builds an array of id, path and type records and serializes it with the engine's save writer,
// the form in which the library reads its manifest. Records keep the given order, which matters
// when reading stops halfway.
std::string manifestText(const std::vector<Rec>& records) {
  auto list = gx::make<gx::Array>();
  for (const Rec& r : records)
    list->push(
        gx::Dynamic(gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
            {"id", r.id}, {"path", r.path}, {"type", r.type}})));
  return gx::util::GxSaveWriter::write(gx::Dynamic(list));
}

// Without a newline find gives npos, and substr then returns the whole text. Tests use this
// because a library may log more after the manifest warning, such as fonts that are not listed.
std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

class DefaultAssetLibraryTest : public gametest::GameFixture {
 protected:
  // The base SetUp must run first: it creates dir and makes it the working directory, which the
  // relative asset paths depend on.
  void SetUp() override {
    GameFixture::SetUp();
    gametest::spill(dir / "assets/images/a.png", "not really a picture");
    gametest::spill(dir / "assets/audio/theme.ogg", "theme");
    gametest::spill(dir / "assets/thanks.txt", "thank you");
    // jump.ogg and blob.bin are listed but never written, so tests can tell a known id from a
    // readable file. The order.txt record gives a carried id another path and type, to show that
    // the carried file wins.
    writeManifest({{"assets/images/a.png", "assets/images/a.png", "IMAGE"},
                   {"assets/audio/theme.ogg", "assets/audio/theme.ogg", "MUSIC"},
                   {"assets/audio/jump.ogg", "assets/audio/jump.ogg", "SOUND"},
                   {"assets/thanks.txt", "assets/thanks.txt", "TEXT"},
                   {"assets/blob.bin", "assets/blob.bin", "BINARY"},
                   {"assets/order.txt", "assets/elsewhere.txt", "IMAGE"}});
  }
  // Replaces the whole manifest. A library that is already built notices only if it was started
  // with live reload.
  void writeManifest(const std::vector<Rec>& records) {
    gametest::spill(dir / "manifest", manifestText(records));
  }
  // Construction reads the manifest and registers the fonts, so anything a test wants logged or
  // loaded must be arranged before this call.
  gx::Ref<DefaultAssetLibrary> make() { return gx::make<DefaultAssetLibrary>(); }
};

TEST_F(DefaultAssetLibraryTest, ExistsFollowsTheTypeRules) {
  auto lib = make();
  using T = std::optional<AssetType>;
  // An empty requested type asks whether the id exists at all, whatever its type.
  struct Case {
    const char* id;
    T requested;
    bool expected;
  } cases[] = {
      {"assets/order.txt", AssetType::TEXT, true},    // carried text
      {"assets/order.txt", AssetType::IMAGE, false},  // a manifest record does not retype it
      {"assets/order.txt", AssetType::BINARY, true},  // any asset is bytes
      {"assets/order.txt", std::nullopt, true},
      {"assets/images/a.png", AssetType::IMAGE, true},
      {"assets/images/a.png", AssetType::TEXT, false},
      {"assets/audio/theme.ogg", AssetType::SOUND,
       true},  // music and sound stand in for each other
      {"assets/audio/theme.ogg", AssetType::MUSIC, true},
      {"assets/audio/jump.ogg", AssetType::MUSIC, true},
      {"assets/audio/jump.ogg", AssetType::FONT, false},
      {"assets/blob.bin", AssetType::TEXT, true},  // bytes read as text
      {"assets/thanks.txt", AssetType::BINARY, true},
      {"assets/nothing.png", AssetType::IMAGE, false},
      {"assets/nothing.png", std::nullopt, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lib->exists(c.id, c.requested), c.expected)
        << c.id << " as " << (c.requested ? platform::assetTypeName(*c.requested) : "any");
}

TEST_F(DefaultAssetLibraryTest, GettersServeCarriedBytesAndFilesBesideTheExecutable) {
  auto lib = make();
  // order.txt is not written into the test folder, so its text can only come from the executable;
  // the source tree supplies the expected content.
  const std::string order = gametest::slurp(path(KESTRANE_SOURCE_DIR) / "assets/order.txt");
  EXPECT_EQ(lib->getText("assets/order.txt"), order);
  // A carried file has no place on disk, so its path is empty, even though the manifest names one
  // for this id.
  EXPECT_EQ(lib->getPath("assets/order.txt"), "");
  EXPECT_EQ(lib->getText("assets/thanks.txt"), "thank you");
  EXPECT_EQ(lib->getPath("assets/audio/theme.ogg"), "assets/audio/theme.ogg");
  ASSERT_TRUE(lib->getBytes("assets/audio/theme.ogg"));
  EXPECT_EQ(lib->getBytes("assets/audio/theme.ogg")->toString(), "theme");
  // Listed but missing, and unknown: no bytes.
  EXPECT_FALSE(lib->getBytes("assets/blob.bin"));
  EXPECT_FALSE(lib->getText("assets/unknown.txt"));
  // isLocal does not test for existence: an unknown id still counts as local.
  EXPECT_TRUE(lib->isLocal("assets/unknown.txt", std::nullopt));
}

TEST_F(DefaultAssetLibraryTest, CarriesTheDataFilesThatExist) {
  for (const char* id : {"assets/order.txt", "assets/languages.json", "assets/volume.json"}) {
    const game::CarriedFile* f = game::CarriedFiles::find(id);
    ASSERT_TRUE(f) << id;
    EXPECT_EQ(f->type, AssetType::TEXT);
    EXPECT_EQ(std::string(f->bytes), gametest::slurp(path(KESTRANE_SOURCE_DIR) / id)) << id;
  }
  // The reverse check: a carried file whose source was renamed or deleted fails here.
  for (const game::CarriedFile& f : game::CarriedFiles::list())
    EXPECT_TRUE(gametest::fs::exists(path(KESTRANE_SOURCE_DIR) / std::string(f.id))) << f.id;
}

TEST_F(DefaultAssetLibraryTest, ListGivesTheIdsOfAType) {
  auto lib = make();
  auto sounds = lib->list(AssetType::SOUND);
  // Asking for sounds also returns music, and the ids come back sorted: theme.ogg precedes
  // jump.ogg in the manifest but follows it here.
  EXPECT_EQ(sounds, (std::vector<std::string>{"assets/audio/jump.ogg", "assets/audio/theme.ogg"}));
  auto all = lib->list(std::nullopt);
  // The manifest has six records, but order.txt is already among the carried files, so only five
  // ids are added.
  EXPECT_EQ(all.size(), game::CarriedFiles::list().size() + 5);
}

TEST_F(DefaultAssetLibraryTest, UnsafeManifestPathsAreLoggedAndSkipped) {
  // Records a to g each break one path rule: absolute, climbing out at the start, climbing out
  // midway, backslashes, a drive letter, outside assets, and a folder instead of a file. The valid
  // record h comes last to prove that a skipped record does not end the reading.
  writeManifest({{"a", "/etc/passwd", "TEXT"},
                 {"b", "../manifest", "TEXT"},
                 {"c", "assets/../../secret.txt", "TEXT"},
                 {"d", "assets\\..\\x.txt", "TEXT"},
                 {"e", "C:/x.txt", "TEXT"},
                 {"f", "images/x.png", "IMAGE"},
                 {"g", "assets/", "TEXT"},
                 {"h", "assets/thanks.txt", "TEXT"}});
  testing::internal::CaptureStdout();
  auto lib = make();
  std::string log = testing::internal::GetCapturedStdout();
  for (const char* id : {"a", "b", "c", "d", "e", "f", "g"}) {
    EXPECT_FALSE(lib->exists(id, std::nullopt)) << id;
    EXPECT_NE(log.find(std::string("Skipped asset manifest record \"") + id + "\""),
              std::string::npos)
        << log;
  }
  EXPECT_EQ(lib->getText("h"), "thank you");
}

TEST_F(DefaultAssetLibraryTest, SafePathRules) {
  EXPECT_TRUE(DefaultAssetLibrary::isSafePath("assets/images/forest.png"));
  EXPECT_TRUE(DefaultAssetLibrary::isSafePath("assets/data/Death Challenge #1.tmx"));
  // Two dots are refused only as a whole path segment; inside a name such as a..b they are
  // allowed.
  EXPECT_TRUE(DefaultAssetLibrary::isSafePath("assets/a..b/c"));
  for (const char* bad : {"", "assets", "assets/", "/assets/x", "assets/..", "assets/x/../../y",
                          "Assets/x", "assets/x\\y", "assets/c:x", "assets/x\ny"})
    EXPECT_FALSE(DefaultAssetLibrary::isSafePath(bad)) << bad;
}

TEST_F(DefaultAssetLibraryTest, ManifestProblemsAreWarningsAndKeepWhatWasRead) {
  // Unlike a bad path, an unknown type ends the reading: one is already stored and stays, while
  // three is never reached.
  writeManifest({{"one", "assets/thanks.txt", "TEXT"},
                 {"two", "assets/thanks.txt", "NOT_A_TYPE"},
                 {"three", "assets/thanks.txt", "TEXT"}});
  testing::internal::CaptureStdout();
  auto lib = make();
  EXPECT_EQ(firstLine(testing::internal::GetCapturedStdout()),
            "Warning: Could not load asset manifest (Unknown asset type \"NOT_A_TYPE\")");
  EXPECT_TRUE(lib->exists("one", AssetType::TEXT));
  EXPECT_FALSE(lib->exists("three", std::nullopt));

  gametest::spill(dir / "manifest", "aoy2:idy1:x");  // cut short
  testing::internal::CaptureStdout();
  make();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Warning: Could not load asset manifest ("),
            std::string::npos);
}

TEST_F(DefaultAssetLibraryTest, MissingOrEmptyManifest) {
  gametest::fs::remove(dir / "manifest");
  testing::internal::CaptureStdout();
  auto lib = make();
  // A missing manifest is a warning and leaves the carried files usable; an empty one, tested
  // below, is accepted without any message about the manifest.
  EXPECT_EQ(firstLine(testing::internal::GetCapturedStdout()),
            "Warning: Could not load asset manifest (bytes was null)");
  EXPECT_TRUE(lib->exists("assets/volume.json", AssetType::TEXT));
  EXPECT_FALSE(lib->exists("assets/thanks.txt", std::nullopt));

  gametest::spill(dir / "manifest", "");
  testing::internal::CaptureStdout();
  lib = make();
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("manifest"), std::string::npos);
  EXPECT_EQ(lib->list(std::nullopt).size(), game::CarriedFiles::list().size());
}

TEST_F(DefaultAssetLibraryTest, LiveReloadRereadsTheManifestWhenItChanges) {
  // The manual clock is set before any library exists, so that a reload timer counts from 0 and
  // moves only through advanceClock.
  platform::Lib::useManualClock(0);
  auto plain = make();
  EXPECT_FALSE(plain->timer);

  // The argument has to be set before construction, which decides whether the library gets a
  // timer.
  platform::Lib::setArgs({"-livereload"});
  auto lib = make();
  ASSERT_TRUE(lib->timer);
  int changes = 0;
  auto onChange = gx::delegate([&](platform::Event* e) {
    EXPECT_EQ(e->type, "change");
    ++changes;
  });
  lib->addEventListener(platform::Event::CHANGE, onChange);
  EXPECT_FALSE(lib->exists("assets/new.txt", std::nullopt));

  writeManifest({{"assets/new.txt", "assets/thanks.txt", "TEXT"}});
  // The rewrite may fall within the same file time step as the first write, so the time is pushed
  // five seconds ahead to make the change visible.
  auto later = gametest::fs::last_write_time(dir / "manifest") + std::chrono::seconds(5);
  gametest::fs::last_write_time(dir / "manifest", later);
  // The check runs every 2000 ms: at 1999 nothing is reread, and one more millisecond triggers it.
  platform::Lib::advanceClock(1999);
  platform::Timer::pollAll();
  EXPECT_FALSE(lib->exists("assets/new.txt", std::nullopt));
  platform::Lib::advanceClock(1);
  platform::Timer::pollAll();
  EXPECT_TRUE(lib->exists("assets/new.txt", AssetType::TEXT));
  EXPECT_EQ(changes, 1);
  // Unchanged since: no second read.
  platform::Lib::advanceClock(2000);
  platform::Timer::pollAll();
  EXPECT_EQ(changes, 1);

  // The clock and the timers are shared by the whole process, so they are put back for the tests
  // that follow.
  lib->removeEventListener(platform::Event::CHANGE, onChange);
  lib = nullptr;
  platform::Timer::stopAll();
  platform::Lib::useRealClock();
}

TEST_F(DefaultAssetLibraryTest, FacadeReportsWhatTheLibraryLacks) {
  platform::Assets::initialize();
  ASSERT_TRUE(dynamic_cast<DefaultAssetLibrary*>(platform::Assets::library()));
  EXPECT_TRUE(platform::Assets::getText("assets/volume.json"));
  testing::internal::CaptureStdout();
  // The picture exists, but not as text, so the facade reports it just as it reports an id that is
  // missing altogether.
  EXPECT_FALSE(platform::Assets::getText("assets/images/a.png"));
  EXPECT_FALSE(platform::Assets::getBitmapData("assets/missing.png"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Warning: There is no TEXT asset with an ID of \"assets/images/a.png\"\n"
            "Warning: There is no IMAGE asset with an ID of \"assets/missing.png\"\n");
}

TEST_F(DefaultAssetLibraryTest, FontsAreRegisteredByNameFromFilesAndCarriedBytes) {
  // Neither font file is written to the folder: a listed font is registered by name and path
  // without its file being opened. The third font is left out to provoke the warning.
  writeManifest(
      {{"assets/fonts/Hardpixel.ttf", "assets/fonts/Hardpixel.ttf", "FONT"},
       {"assets/fonts/Kingthings_Petrock.ttf", "assets/fonts/Kingthings_Petrock.ttf", "FONT"}});
  testing::internal::CaptureStdout();
  auto lib = make();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Warning: The font \"Bukyvede Bold\" (assets/fonts/Bukyvede-Bold.ttf) is not an "
            "asset\n");
  auto hardpixel = platform::Font::find("Hardpixel");
  ASSERT_TRUE(hardpixel);
  EXPECT_EQ(hardpixel->path, "assets/fonts/Hardpixel.ttf");
  EXPECT_FALSE(hardpixel->bytes);
  EXPECT_EQ(lib->getFont("assets/fonts/Kingthings_Petrock.ttf"),
            platform::Font::find("Kingthings Petrock"));
  // The engine's two fonts are carried: they draw from the executable's bytes.
  for (const char* name : {"Nokia Cellphone FC Small", "Arial"}) {
    auto font = platform::Font::find(name);
    ASSERT_TRUE(font) << name;
    ASSERT_TRUE(font->bytes) << name;
    // A positive width shows that the carried bytes really load as a font.
    EXPECT_GT(font->measure("Quelbrand", 8, platform::Font::REGULAR), 0) << name;
  }
  EXPECT_EQ(lib->getFont("assets/fonts/arial.ttf"), platform::Font::find("Arial"));
  EXPECT_EQ(platform::Font::fallback(), platform::Font::find("Nokia Cellphone FC Small"));
}

TEST_F(DefaultAssetLibraryTest, SaysOnceWhereTheAssetsFolderWasLookedFor) {
  const std::string said = "Warning: The folder \"assets\" is missing";
  testing::internal::CaptureStdout();
  make();
  EXPECT_EQ(testing::internal::GetCapturedStdout().find(said), std::string::npos);

  gametest::fs::remove_all(dir / "assets");
  testing::internal::CaptureStdout();
  auto lib = make();
  // A second load on the same library must not repeat the message; the search below starts one
  // character past the first match to find a repeat.
  lib->loadManifest();
  const std::string log = testing::internal::GetCapturedStdout();
  const std::string line =
      said + ": it was looked for at \"" + (gametest::fs::current_path() / "assets").string() +
      "\", so every picture, sound and font beside the executable is missing\n";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(said, log.find(line) + 1), std::string::npos) << "said twice: " << log;
  // What the executable carries still works.
  EXPECT_TRUE(lib->getText("assets/order.txt"));
}

}  // namespace
