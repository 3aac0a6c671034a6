// Audits the committed game content: every file the game names exists and
// has a manifest record, every picture has the frame grid the code cuts it
// into, every sound decodes, and every translation is complete.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Loudness.h"
#include "Palette.h"
#include "gx/util/GxSaveReader.h"
#include "platform/BitmapData.h"
#include "runtime/Array.h"
#include "runtime/Record.h"

namespace {

namespace fs = std::filesystem;

// Paths in the tables below are relative to this directory and are joined to it just before a file
// is opened. The manifest is compared with the bare relative paths.
const fs::path ROOT = KESTRANE_SOURCE_DIR;

// Binary mode keeps CR LF pairs intact, which the level order test depends on. A file that cannot
// be opened gives an empty string and no error, so callers must notice it themselves: the JSON
// reader throws at position 0 on empty text.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Just enough JSON for the two carried data files.
struct Json {
  // The default kind is also what a JSON null leaves behind, so a null and a missing member look
  // alike after a map lookup.
  enum Kind { NUL, BOOL, NUM, STR, ARR, OBJ } kind = NUL;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<Json> a;
  std::vector<std::string> keys;  // object members, in order
  // Runs parallel to keys: values[i] belongs to keys[i]. A key written twice stays here as two
  // entries.
  std::vector<Json> values;
};

// Assignment through the index makes the last of several equal keys win. Callers that index the
// result with an absent name get a fresh NUL value, so they check the kind or compare the content.
std::map<std::string, Json> members(const Json& j) {
  std::map<std::string, Json> m;
  for (std::size_t i = 0; i < j.keys.size(); ++i) m[j.keys[i]] = j.values[i];
  return m;
}

// A recursive descent parser over one string. p_ is the index of the next unread character, and a
// parsing step leaves it just past what it consumed. Malformed input ends in an exception, which
// the test framework reports as a failure of the running test.
class JsonReader {
 public:
  explicit JsonReader(std::string t) : t_(std::move(t)) {}
  Json read() {
    Json v = value();
    space();
    // Anything but white space after the top value is an error, so a file with a surplus bracket
    // does not pass as complete.
    if (p_ != t_.size()) fail();
    return v;
  }

 private:
  void fail() { throw std::runtime_error("bad JSON at " + std::to_string(p_)); }
  void space() {
    while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
  }
  // Skips white space first, then moves on just when the wanted character is there. On a mismatch
  // the character stays unread, so the caller can try another.
  bool eat(char c) {
    space();
    if (p_ < t_.size() && t_[p_] == c) return ++p_, true;
    return false;
  }
  std::string string() {
    // White space is skipped before the opening quote but not after it, so leading blanks inside
    // the text are kept.
    if (!eat('"')) fail();
    std::string out;
    while (p_ < t_.size() && t_[p_] != '"') {
      char c = t_[p_++];
      if (c == '\\') {
        // The checked access throws when the text ends right after a backslash.
        char e = t_.at(p_++);
        if (e == 'u') {
          // Four hex digits follow the u: 0041 is read as 65 and appended as the letter A.
          unsigned cp = std::stoul(t_.substr(p_, 4), nullptr, 16);
          p_ += 4;
          if (cp >= 0x80) fail();  // the data files keep non-ASCII as UTF-8
          out += static_cast<char>(cp);
        } else {
          // Apart from n and t, an escaped character stands for itself, which covers the quote,
          // the backslash and the slash.
          out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
      } else {
        out += c;
      }
    }
    // The loop stops at a quote or at the end of the text, so this fails exactly when the string
    // was not closed.
    if (!eat('"')) fail();
    return out;
  }
  // The first character selects the kind. Arrays and objects call back into this method for their
  // elements, so nesting is limited by the call stack alone.
  Json value() {
    space();
    Json v;
    if (p_ >= t_.size()) fail();
    char c = t_[p_];
    if (c == '{') {
      ++p_;
      v.kind = Json::OBJ;
      // The empty object has to be recognised here, because the loop below demands at least one
      // member. Arrays do the same.
      if (eat('}')) return v;
      do {
        space();
        std::string k = string();
        if (!eat(':')) fail();
        v.keys.push_back(k);
        v.values.push_back(value());
      } while (eat(','));
      if (!eat('}')) fail();
    } else if (c == '[') {
      ++p_;
      v.kind = Json::ARR;
      if (eat(']')) return v;
      do v.a.push_back(value());
      while (eat(','));
      if (!eat(']')) fail();
    } else if (c == '"') {
      v.kind = Json::STR;
      // The quote is still unread at this point, since string() consumes it itself, unlike the
      // braces and brackets above.
      v.s = string();
    } else if (t_.compare(p_, 4, "true") == 0 || t_.compare(p_, 5, "false") == 0) {
      v.kind = Json::BOOL;
      v.b = t_[p_] == 't';
      p_ += v.b ? 4 : 5;
    } else if (t_.compare(p_, 4, "null") == 0) {
      // The kind keeps its NUL default, so stepping over the word is enough.
      p_ += 4;
    } else {
      std::size_t used = 0;
      v.kind = Json::NUM;
      // The slice of 32 characters avoids copying the rest of the file for each number. For 0.25
      // followed by a comma, n becomes 0.25 and used becomes 4. Text that starts no number makes
      // stod throw, so an unknown word ends up as an error here.
      v.n = std::stod(t_.substr(p_, 32), &used);
      p_ += used;
    }
    return v;
  }
  std::string t_;
  std::size_t p_ = 0;
};

Json readJson(const std::string& path) {
  return JsonReader(readFile(ROOT / path)).read();
}

// Every sound id of the game, with its volume factor.
const std::map<std::string, double> VOLUMES = {{"final_boss_theme", 0.5},
                                               {"boss_theme", 0.5},
                                               {"castle_theme", 0.5},
                                               {"game_snow_theme", 0.5},
                                               {"game_theme", 0.5},
                                               {"menu_theme", 0.5},
                                               {"rain", 1.0},
                                               {"lava", 0.25},
                                               {"button", 0.1},
                                               {"blip_select", 0.2},
                                               {"win", 0.25},
                                               {"gem", 0.15},
                                               {"teleporter_end", 0.15},
                                               {"teleporter", 0.3},
                                               {"jump", 0.14},
                                               {"laser", 1.0},
                                               {"elevator", 0.15},
                                               {"thunder", 0.4},
                                               {"orc_1", 0.7},
                                               {"orc_2", 0.7},
                                               {"jump_pad", 0.15},
                                               {"saw", 0.02},
                                               {"death_elevator", 0.3},
                                               {"death_fall", 0.5},
                                               {"death_laser", 0.7},
                                               {"death_orc", 0.25},
                                               {"death_saw", 0.2},
                                               {"slip", 0.6},
                                               {"switcher", 0.1},
                                               {"death_thumper_spikes", 0.25},
                                               {"thumper_impact", 0.2},
                                               {"thumper_machinery", 0.08},
                                               {"boss_crush", 0.2},
                                               {"boss_fist", 0.23},
                                               {"boss_flick", 0.5},
                                               {"wizard_punch", 0.35},
                                               {"air_rush", 0.3},
                                               {"character_drop", 0.3},
                                               {"cannon_explosion", 0.2},
                                               {"cannon_shot", 0.2},
                                               {"steps", 0.5}};

// The id steps has one volume factor but stands for nine recordings, step_1 to step_9. The 41 ids
// therefore give 40 + 9 = 49 files.
std::vector<std::string> soundFiles() {
  std::vector<std::string> files;
  for (const auto& [id, f] : VOLUMES)
    if (id != "steps") files.push_back("assets/audio/" + id + ".ogg");
  for (int i = 1; i <= 9; ++i) files.push_back("assets/audio/step_" + std::to_string(i) + ".ogg");
  return files;
}

// Pictures and how the code cuts them: frame width and height and the number
// of frames it uses (all animated sheets lie in one row); 0 frames means a
// single picture of exactly that size, -1 a single picture of any size.
struct Expect {
  // Not owned: the text must outlive the entry, which holds for literals and for the static names
  // in pictures().
  const char* path;
  // Beside frames of -1, a width or height of 0 leaves that side unchecked. The entry 0, 9, -1 of
  // the lightning bar's ends demands a height of 9 and accepts whatever width.
  int w, h, frames;
};

// File name stems of sheets that share one layout, so pictures() gives them the same frame size
// and count.
const std::string SKINS[] = {"quelbrand", "squire",     "jester",          "hooded",
                             "orcknight", "fairmaiden", "princesspaladin", "goldenknight"};

std::vector<Expect> pictures() {
  std::vector<Expect> e = {
      {"assets/images/forest.png", 80, 96, 0},
      {"assets/images/dumborc.png", 24, 24, 8},
      {"assets/images/cancel.png", 24, 24, 4},
      {"assets/images/crown.png", 16, 11, 2},
      {"assets/images/lightning_bar_empty.png", 54, 9, 0},
      {"assets/images/lightning_bar_full.png", 54, 9, 0},
      {"assets/images/lightning_bar_left.png", 0, 9, -1},
      {"assets/images/lightning_bar_right.png", 0, 9, -1},
      {"assets/images/portal.png", 16, 24, 4},
      {"assets/images/portalgreen.png", 16, 24, 4},
      {"assets/images/portalorange.png", 16, 24, 4},
      {"assets/images/portalred.png", 16, 24, 4},
      {"assets/images/portalyellow.png", 16, 24, 4},
      {"assets/images/switcher.png", 23, 18, 3},
      {"assets/images/wall.png", 0, 0, -1},
      {"assets/images/signpost.png", 19, 20, 3},
      {"assets/images/boss_head.png", 29, 69, 5},
      {"assets/images/boss_body.png", 0, 0, -1},
      {"assets/images/boss_hand.png", 25, 25, 6},
      {"assets/images/boss_jaw.png", 17, 7, 2},
      {"assets/images/wizard.png", 31, 30, 4},
      {"assets/images/thumper_bot.png", 0, 0, -1},
      {"assets/images/thumper_mid.png", 0, 0, -1},
      {"assets/images/thumper_top.png", 0, 0, -1},
      {"assets/images/thumper_top_spiky.png", 0, 0, -1},
      {"assets/images/mortar_fence.png", 0, 0, -1},
      {"assets/images/mortar_base.png", 0, 0, -1},
      {"assets/images/mortar_orc.png", 56, 50, 4},
      {"assets/images/mortar.png", 0, 0, -1},
      {"assets/images/mortar_ball.png", 0, 0, -1},
      {"assets/images/mortar_marker.png", 0, 0, -1},
      {"assets/images/preloader/ostr.png", 0, 0, -1},
      {"assets/images/preloader/ninebell_title1.png", 0, 0, -1},
      {"assets/images/preloader/ninebell_title2.png", 0, 0, -1},
      {"assets/images/preloader/ninebell_robot.png", 24, 24, 7},
      {"assets/images/saw.png", 16, 10, 2},
      {"assets/images/flamepit.png", 16, 4, 2},
      {"assets/images/flamecrater.png", 16, 5, 2},
      {"assets/images/flamepitmarker.png", 0, 0, -1},
      {"assets/images/flamepitflame.png", 0, 0, -1},
      {"assets/images/platform.png", 0, 0, -1},
      {"assets/images/elevator.png", 0, 0, -1},
      {"assets/images/jumppad.png", 16, 8, 3},
      {"assets/images/booster.png", 16, 0, -1},
      {"assets/images/darkness_720p.png", 0, 0, -1},
      {"assets/images/background_720p.png", 0, 0, -1},
      {"assets/images/lightning.png", 48, 96, 8},
      {"assets/images/clouds.png", 32, 24, 4},
      {"assets/images/hut.png", 0, 0, -1},
      {"assets/images/gibs.png", 15, 16, 3},
      {"assets/images/buttonverysmall.png", 32, 24, 3},
      {"assets/images/buttonsmall2.png", 76, 24, 3},
      {"assets/images/title.png", 145, 39, 3},
      {"assets/images/buttonpause.png", 32, 24, 3},
      {"assets/images/buttonoptions.png", 32, 24, 3},
      {"assets/images/buttonbig.png", 128, 24, 3},
      {"assets/images/buttonhuge.png", 160, 24, 3},
      {"assets/images/buttonmega.png", 192, 24, 3},
      {"assets/images/buttonprettysmall.png", 64, 24, 3},
      {"assets/images/buttonverysmallgold2.png", 32, 24, 3},
      {"assets/images/buttoncog.png", 32, 24, 3},
      {"assets/images/buttonmedium.png", 102, 24, 3},
      {"assets/images/emptycursor.png", 0, 0, -1},
      {"assets/images/cursor.png", 0, 0, -1},
      {"assets/images/gem.png", 9, 9, 3},
      {"assets/images/scrollicon.png", 0, 0, -1},
      {"assets/images/gamepad_disco_gp.png", 0, 0, -1},
      {"assets/images/gamepad_disco_return.png", 0, 0, -1},
      {"assets/images/gamepad_disco_resume.png", 0, 0, -1},
      {"assets/images/multi_menu_tiles.png", 0, 0, -1},
      {"assets/images/elevator_win.png", 0, 0, -1},
      {"assets/comics/close.png", 0, 0, -1},
      {"assets/comics/left.png", 0, 0, -1},
      {"assets/comics/right.png", 0, 0, -1},
      {"assets/comics/arrow.png", 0, 0, -1},
  };
  static std::vector<std::string> names;  // keeps the c_str()s alive
  if (names.empty())
    for (const auto& s : SKINS) names.push_back("assets/images/" + s + ".png");
  // Pointers are taken after the name list is complete, because growing the vector moves its
  // strings and could leave earlier pointers dangling. Later calls find the list filled and reuse
  // it.
  for (const auto& n : names) e.push_back({n.c_str(), 24, 24, 31});
  return e;
}

// Comic cell k/20 is 64k x 36k pixels; folders are named by the shortest
// decimal of k/20.
std::vector<std::pair<std::string, std::pair<int, int>>> comics() {
  // Seventeen folders of five pictures make 85 entries, from 256 x 144 pixels at k = 4 to 1280 x
  // 720 at k = 20.
  std::vector<std::pair<std::string, std::pair<int, int>>> out;
  for (int k = 4; k <= 20; ++k) {
    // For k from 4 to 19, k * 5 has two digits, so no leading zero is needed: k = 5 gives 0.25.
    // Starting at k = 1 would break this, as it would give 0.5. At k = 20 the remainder is 0,
    // hence the separate case.
    std::string s = k == 20 ? "1" : "0." + std::to_string(k * 5 % 100);
    // Drops a final zero to get the shortest form: k = 4 gives 0.20 and then 0.2.
    if (s.size() == 4 && s.back() == '0') s.pop_back();
    for (int n = 1; n <= 5; ++n)
      out.push_back({"assets/comics/" + s + "/" + std::to_string(n) + ".png", {64 * k, 36 * k}});
  }
  return out;
}

const char* const FONTS[] = {"assets/fonts/Bukyvede-Bold.ttf", "assets/fonts/Hardpixel.ttf",
                             "assets/fonts/Kingthings_Petrock.ttf"};
// Kept apart from the fonts above because these must be listed in the manifest even while their
// files are absent.
const char* const ENGINE_FONTS[] = {"assets/fonts/nokiafc22.ttf", "assets/fonts/arial.ttf"};

// Maps each manifest path to its type. The expectations inside run in whichever test calls this,
// so a malformed record fails that test too.
std::map<std::string, std::string> manifest() {
  std::map<std::string, std::string> types;
  gx::Dynamic list = gx::util::GxSaveReader::read(readFile(ROOT / "manifest"));
  auto arr = gx::Convert<gx::Ref<gx::Array>>::from(list);
  for (const auto& item : arr->items) {
    auto rec = gx::Convert<gx::Ref<gx::Record>>::from(item);
    std::string id = rec->get("id").toString(), path = rec->get("path").toString();
    EXPECT_EQ(id, path);
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(path.rfind("assets/", 0), 0u) << path;
    EXPECT_EQ(path.find(".."), std::string::npos) << path;
    // The insertion reports false when the path is already present. The first record's type is
    // then the one that stays in the map.
    EXPECT_TRUE(types.emplace(path, rec->get("type").toString()).second) << "twice: " << path;
  }
  return types;
}

TEST(AssetAuditTest, EveryNamedFileExistsWithAManifestRecordOfItsType) {
  auto types = manifest();
  // Checks one file from the code's side: on disk, in the manifest, and of the right type. The
  // ASSERT leaves just this lambda, so the files after a missing record are still checked.
  auto expect = [&](const std::string& path, const std::string& type) {
    EXPECT_TRUE(fs::exists(ROOT / path)) << path;
    auto it = types.find(path);
    ASSERT_NE(it, types.end()) << "no manifest record for " << path;
    EXPECT_EQ(it->second, type) << path;
  };
  for (const auto& e : pictures()) expect(e.path, "IMAGE");
  for (const auto& c : comics()) expect(c.first, "IMAGE");
  for (const auto& s : soundFiles())
    expect(s, s.find("_theme") != std::string::npos ? "MUSIC" : "SOUND");
  for (const char* f : FONTS) expect(f, "FONT");
  expect("assets/thanks.txt", "TEXT");
  // The opposite direction: a manifest record must have a file behind it. The two engine fonts are
  // exempt and are matched by a part of their name.
  for (const auto& [path, type] : types)
    EXPECT_TRUE(fs::exists(ROOT / path) || path.find("nokiafc22") != std::string::npos ||
                path.find("arial") != std::string::npos)
        << "manifest names a missing file: " << path;
  // The carried data files live inside the executable, not in the manifest.
  for (const char* carried : {"assets/order.txt", "assets/languages.json", "assets/volume.json"}) {
    EXPECT_TRUE(fs::exists(ROOT / carried)) << carried;
    EXPECT_EQ(types.count(carried), 0u) << carried;
  }
}

TEST(AssetAuditTest, EngineFontsAreListed) {
  auto types = manifest();
  for (const char* f : ENGINE_FONTS) {
    // Indexing creates a blank type for an unlisted font, so a missing record fails the
    // comparison.
    EXPECT_EQ(types[f], "FONT") << f;
    // The manifest record is checked before this point, so a missing record counts as a failure
    // even when the file is absent. The skip ends the test at the first font not on disk.
    if (!fs::exists(ROOT / f)) GTEST_SKIP() << f << " comes with the engine's text work";
  }
}

TEST(AssetAuditTest, PicturesHaveTheFrameGridsTheCodeCuts) {
  for (const auto& e : pictures()) {
    // Adds the picture's path to the failures of this turn, as the checks below do not name it.
    SCOPED_TRACE(e.path);
    auto bmp = platform::BitmapData::fromFile((ROOT / e.path).string());
    // A sheet may hold more frames than the code uses, but no partial one. For the crown, 16 wide
    // with 2 frames, widths of 32 and 48 pass, 40 fails on the remainder and 16 on the count.
    if (e.frames > 0) {
      EXPECT_EQ(bmp->height(), e.h);  // one row
      EXPECT_EQ(bmp->width() % e.w, 0);
      EXPECT_GE(bmp->width() / e.w, e.frames);
    } else if (e.frames == 0) {
      EXPECT_EQ(bmp->width(), e.w);
      EXPECT_EQ(bmp->height(), e.h);
    } else {
      if (e.w) {
        EXPECT_EQ(bmp->width(), e.w);
      }
      if (e.h) {
        EXPECT_EQ(bmp->height(), e.h);
      }
    }
  }
  // Comic pages have to match their folder's scale exactly, with no tolerance for rounding.
  for (const auto& [path, size] : comics()) {
    auto bmp = platform::BitmapData::fromFile((ROOT / path).string());
    EXPECT_EQ(bmp->width(), size.first) << path;
    EXPECT_EQ(bmp->height(), size.second) << path;
  }
}

TEST(AssetAuditTest, ScreenFillersAndFixedPointsAreLargeEnough) {
  // Returns the loaded picture itself, from which the checks read width or height.
  auto size = [](const char* p) { return platform::BitmapData::fromFile((ROOT / p).string()); };
  for (const char* p : {"assets/images/background_720p.png", "assets/images/darkness_720p.png"}) {
    auto b = size(p);
    // 352 x 212 equals the 320 x 180 view plus 16 pixels on each side.
    EXPECT_GE(b->width(), 352) << p;
    EXPECT_GE(b->height(), 212) << p;
  }
  EXPECT_GT(size("assets/images/platform.png")->height(), 4);
  EXPECT_GE(size("assets/images/booster.png")->height(), 5);
  EXPECT_GE(size("assets/images/elevator_win.png")->height(), 8);
  EXPECT_GE(size("assets/images/multi_menu_tiles.png")->height(), 16);
  auto mortar = size("assets/images/mortar.png");  // the barrel turns about pixel (11, 36)
  // The comparison is strict because 11 and 36 are pixel indices counted from 0: the pixel exists
  // from a width of 12 and a height of 37 upwards.
  EXPECT_GT(mortar->width(), 11);
  EXPECT_GT(mortar->height(), 36);
}

// The level and the menus show the backdrop unscaled from (-16, -16) in a
// 320 x 180 view: that corner is the scene players see. Every column of it
// has sky at the top and land (mountains, hills, ground) at the bottom, and
// land fills a fair share of it.
TEST(AssetAuditTest, TheBackdropsSeenCornerShowsLandUnderTheSky) {
  using namespace content;
  auto b = platform::BitmapData::fromFile((ROOT / "assets/images/background_720p.png").string());
  // Colours are compared exactly, so a pixel of a blended shade counts as neither sky nor land.
  // Smoothing the picture's edges would therefore affect the checks below.
  const std::set<std::uint32_t> sky = {PALETTE[N], PALETTE[U], PALETTE[C], PALETTE[W]};
  const std::set<std::uint32_t> land = {PALETTE[S], PALETTE[O], PALETTE[L], PALETTE[D]};
  // Drawing from (-16, -16) puts picture pixel (16, 16) in the view's top left corner, so the part
  // examined covers columns 16 to 335 and rows 16 to 195.
  const int left = 16, top = 16, width = 320, height = 180;
  int landPixels = 0;
  std::set<std::uint32_t> colours;
  for (int x = left; x < left + width; ++x) {
    EXPECT_TRUE(sky.count(b->getPixel32(x, top))) << "sky at the top of column " << x;
    EXPECT_TRUE(land.count(b->getPixel32(x, top + height - 1))) << "land under column " << x;
    for (int y = top; y < top + height; ++y) {
      const std::uint32_t c = b->getPixel32(x, y);
      colours.insert(c);
      landPixels += land.count(c) ? 1 : 0;
    }
  }
  EXPECT_GE(colours.size(), 7u) << "sky bands, clouds, mountains and hills";
  // Of the 57600 pixels in view, land must cover more than 14400 and fewer than 43200.
  EXPECT_GT(landPixels, width * height / 4);
  EXPECT_LT(landPixels, width * height * 3 / 4);
}

TEST(AssetAuditTest, EverySoundDecodes) {
  for (const auto& s : soundFiles()) {
    OggVorbis_File vf;
    // Nothing after this may use the handle if opening failed, so the test stops here.
    ASSERT_EQ(ov_fopen((ROOT / s).string().c_str(), &vf), 0) << s;
    // The -1 asks for the length of the whole file. It is worked out from positions stored in the
    // file, not by decoding, which is why the full read below is still needed.
    double secs = ov_time_total(&vf, -1);
    EXPECT_GT(secs, 0.03) << s;
    if (s.find("_theme") != std::string::npos) {
      EXPECT_GE(secs, 30.0) << s;
    }
    char buf[4096];
    int bit = 0;
    // ov_read returns the number of bytes decoded, here as signed 16-bit little-endian samples.
    long total = 0, n;
    while ((n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &bit)) > 0) total += n;
    // The loop ends on zero at the end of the file and on a negative code for an error, and this
    // tells the two apart.
    EXPECT_EQ(n, 0) << s;
    EXPECT_GT(total, 0) << s;
    // Also closes the file that ov_fopen opened.
    ov_clear(&vf);
  }
}

// Decoded to mono: the channels averaged.
std::vector<float> decodeMono(const fs::path& file, int& rate) {
  OggVorbis_File vf;
  // On failure the result is empty and rate is left as the caller set it, so the caller must test
  // for emptiness before using either.
  if (ov_fopen(file.string().c_str(), &vf) != 0) return {};
  const vorbis_info* info = ov_info(&vf, -1);
  // The info belongs to the open file, so the rate and channel count are copied out before
  // ov_clear releases it.
  rate = static_cast<int>(info->rate);
  const int channels = info->channels;
  std::vector<float> out;
  // Will point at the decoder's own buffers, one array per channel. They hold good until the next
  // read, so the samples are mixed down at once.
  float** pcm = nullptr;
  int bit = 0;
  long n;
  // Here n counts samples per channel, where ov_read counts bytes.
  while ((n = ov_read_float(&vf, &pcm, 4096, &bit)) > 0)
    for (long i = 0; i < n; ++i) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      // Averaging instead of summing keeps the level in range: 0.5 on the left and -0.1 on the
      // right give 0.2.
      out.push_back(sum / static_cast<float>(channels));
    }
  ov_clear(&vf);
  return out;
}

// Every sound sits centred on zero and at its kind's loudness (themes one
// level, effects another; the volume file's factors apply on top when the
// game plays them). The report lists each sound's figures.
TEST(AssetAuditTest, EverySoundIsCentredAndAtItsKindsLoudness) {
  namespace L = content::loudness;
  std::vector<std::string> files = soundFiles();
  // These two lie outside the volume table and are added by hand. Their names lack _theme, so they
  // are measured against the effects' target.
  files.push_back("assets/sounds/beep.ogg");
  files.push_back("assets/sounds/gx.ogg");
  std::ostringstream report;
  for (const std::string& f : files) {
    int rate = 0;
    const std::vector<float> s = decodeMono(ROOT / f, rate);
    // An unreadable file stops the test before its figures are computed, since the rate would
    // still be 0.
    ASSERT_FALSE(s.empty()) << f;
    const bool theme = f.find("_theme") != std::string::npos;
    const double dc = L::dcOffset(s), loud = L::loudnessDb(s, rate, theme);
    // Written before the expectations, so the report also holds the figures of sounds that miss
    // their target.
    report << f << ": DC " << dc << ", " << loud << " dBFS (target " << L::targetDb(theme) << ")\n";
    // The offset can lie on either side of zero, so its magnitude is compared.
    EXPECT_LT(std::fabs(dc), L::MAX_DC) << f;
    EXPECT_NEAR(loud, L::targetDb(theme), L::TOLERANCE_DB) << f;
  }
  std::cout << report.str();
}

TEST(AssetAuditTest, VolumeFileListsEverySoundWithItsFactor) {
  Json v = readJson("assets/volume.json");
  ASSERT_EQ(v.kind, Json::OBJ);
  std::map<std::string, Json> m = members(v);
  ASSERT_EQ(m["sound_debug"].kind, Json::BOOL);
  EXPECT_FALSE(m["sound_debug"].b);
  // The extra one is the sound_debug switch. Together with the loop below, equal sizes prove that
  // the file names no sound missing from the table.
  EXPECT_EQ(m.size(), VOLUMES.size() + 1);
  for (const auto& [id, f] : VOLUMES) {
    ASSERT_EQ(m.count(id), 1u) << id;
    // An entry that is not a number keeps n at 0 and fails here, as no factor in the table is 0.
    EXPECT_DOUBLE_EQ(m[id].n, f) << id;
  }
}

TEST(AssetAuditTest, LevelOrderHasEightyTitlesInCrLfLines) {
  std::string text = readFile(ROOT / "assets/order.txt");
  ASSERT_FALSE(text.empty());
  // The last title has no line end. A closing newline would add an empty 81st line to the split
  // below.
  EXPECT_NE(text.back(), '\n');
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits at newlines: for A, CR, LF, B the newline is at 2, the line is the one character before
  // the CR, and the next line starts at 3. The rest after the last newline is added once the loop
  // ends.
  for (std::size_t p; (p = text.find('\n', start)) != std::string::npos; start = p + 1) {
    EXPECT_EQ(text[p - 1], '\r');
    lines.push_back(text.substr(start, p - start - 1));
  }
  lines.push_back(text.substr(start));
  ASSERT_EQ(lines.size(), 80u);
  // Indices count from 0, so the 64 ordinary levels fill 0 to 63 and the 16 challenges fill 64 to
  // 79.
  EXPECT_EQ(lines[0], "The Floating Isles");
  EXPECT_EQ(lines[63], "Overthrown");
  EXPECT_EQ(lines[64], "Death Challenge #1");
  EXPECT_EQ(lines[79], "Death Challenge #16");
  // A set drops repeats, so 80 remaining entries mean that no title occurs twice.
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 80u);
  // In English the shown level names are the titles themselves.
  Json langs = readJson("assets/languages.json");
  ASSERT_FALSE(langs.a.empty());
  // English is the first language in the file; the translation test checks that order by name.
  auto english = members(langs.a[0]);
  std::map<std::string, std::string> names;
  for (const Json& e : english["data"].a) {
    auto kv = members(e);
    names[kv["key"].s] = kv["value"].s;
  }
  for (int i = 0; i < 80; ++i)
    EXPECT_EQ(names["LEVEL_NAME_" + std::to_string(i + 1)], lines[i]) << i + 1;
}

// Lists the markers grouped by kind, not by their place in the text. A translation may therefore
// move a %d ahead of a %s, but must use each marker as often as English does. The join prompt, for
// example, yields three %s.
std::vector<std::string> placeholders(const std::string& s) {
  std::vector<std::string> out;
  for (const char* p : {"%s", "%d", "{STOP}", "{JUMP}"})
    for (std::size_t i = s.find(p); i != std::string::npos; i = s.find(p, i + 1)) out.push_back(p);
  return out;
}

TEST(AssetAuditTest, TranslationsAreCompleteWithTheEnglishPlaceholders) {
  Json langs = readJson("assets/languages.json");
  ASSERT_EQ(langs.kind, Json::ARR);
  ASSERT_EQ(langs.a.size(), 5u);
  // The order matters, since the checks below select languages by index: 0 is English, 2 Russian,
  // 3 German and 4 French.
  const char* names[] = {"en_US", "es_ES", "ru_RU", "de_DE", "fr_FR"};
  std::vector<std::map<std::string, std::string>> maps;
  for (int i = 0; i < 5; ++i) {
    const Json& l = langs.a[i];
    std::map<std::string, Json> rec = members(l);
    EXPECT_EQ(rec["name"].s, names[i]);
    std::map<std::string, std::string> m;
    int selectLevel = 0;
    for (const Json& e : rec["data"].a) {
      std::map<std::string, Json> kv = members(e);
      m[kv["key"].s] = kv["value"].s;  // a later text wins
      // Adds 1 for a match and 0 otherwise. The count has to be taken here because the map keeps
      // one entry however often the key occurs.
      selectLevel += kv["key"].s == "SELECT_LEVEL";
    }
    EXPECT_EQ(selectLevel, 2) << names[i];
    maps.push_back(m);
  }
  const auto& en = maps[0];
  const std::set<std::string> englishOnly = {"HINT_2_MOBILE", "HINT_5_MOBILE"};
  // Expected in Russian and German and absent from Spanish and French. They cannot be in English
  // either, or the loop below would demand them of the other languages too.
  const std::set<std::string> russianGerman = {"PressBtS", "Credits1", "Credits2", "Credits3"};
  for (int i = 1; i < 5; ++i) {
    for (const auto& [key, text] : en) {
      // For these keys absence is the requirement. French has no LOADING text, the one gap allowed
      // to a single language.
      if (englishOnly.count(key) || (i == 4 && key == "LOADING")) {
        EXPECT_EQ(maps[i].count(key), 0u) << names[i] << " " << key;
        continue;
      }
      // Has to stop the test, because the lookups after it throw on a missing key.
      ASSERT_EQ(maps[i].count(key), 1u) << names[i] << " lacks " << key;
      EXPECT_EQ(placeholders(maps[i].at(key)), placeholders(text)) << names[i] << " " << key;
      EXPECT_FALSE(maps[i].at(key).empty()) << names[i] << " " << key;
    }
    for (const auto& k : russianGerman) EXPECT_EQ(maps[i].count(k), (i == 2 || i == 3) ? 1u : 0u);
    // Catches surplus keys, which the loop over the English ones cannot see. If English had 200
    // keys, Spanish would need 198, Russian and German 202 with their four extra, and French 197
    // without LOADING; the corrections bring each back to 198.
    EXPECT_EQ(maps[i].size() + (i == 4) - (i == 2 || i == 3 ? 4 : 0), en.size() - 2) << names[i];
  }
  // Keys every language must hold, and the English texts the game fixes.
  for (int n = 1; n <= 80; ++n) EXPECT_EQ(en.count("LEVEL_NAME_" + std::to_string(n)), 1u);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(en.count("INTRO_" + std::to_string(n)), 1u);
    EXPECT_EQ(en.count("END_" + std::to_string(n)), 1u);
  }
  // Texts compared word for word, including the trailing blank after the colon in the control
  // labels. Changing one in the language file means changing it here as well.
  const std::map<std::string, std::string> fixed = {{"LOADING", "Loading... %d / 100"},
                                                    {"PRESS_JOIN_PC", "Press %s / %s / %s to join"},
                                                    {"HINT_0", "->"},
                                                    {"HINT_1", "<-"},
                                                    {"HINT_2", "Press {STOP} to stop"},
                                                    {"HINT_5", "Press {JUMP} to jump"},
                                                    {"CTRL_STOP", "Stop: "},
                                                    {"CTRL_STOP_RIGHT", "Stop right: "},
                                                    {"CTRL_JUMP", "Jump: "},
                                                    {"CTRL_RESTART", "Restart: "},
                                                    {"CTRL_BIND", "Press a key to bind to action"},
                                                    {"LEVEL_NAME_1", "The Floating Isles"},
                                                    {"LEVEL_NAME_65", "Death Challenge #1"}};
  for (const auto& [k, v] : fixed) EXPECT_EQ(en.at(k), v) << k;
  // The entry for the Russian language is the same in all five languages: its own name in its own
  // script, left untranslated.
  for (const auto& m : maps) EXPECT_EQ(m.at("ru_RU"), "Русский");
  EXPECT_NE(maps[1].at("SELECT_LEVEL"), "Elegir nivel");  // the later Spanish text wins
}

}  // namespace
