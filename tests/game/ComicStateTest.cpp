/*
 * Drives the comic with keys, mouse and controller and checks its cells, captions, layout,
 * skipping and what it leaves behind when it closes. In most tests a menu backdrop is made with
 * the comic as its sub-state, and the tests reach into the comic's fields after running a number
 * of frames. A page turn takes a fade-out and a fade-in, and input during a fade is dropped, so
 * the frame counts between inputs matter as much as the inputs. The last tests compare the first
 * cell with stored pictures in two languages.
 */
#include "game/ComicState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "Golden.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/LvlData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuBackground.h"
#include "gx/GxCamera.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/util/GxPoint.h"
#include "menu/MenuFixture.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/ControllerFamily.h"
#include "platform/Stage.h"

namespace {

using game::ComicState;
namespace GxG = gx::GxG;

// The comic over the menu backdrop, in a window of 640 x 360 unless a test
// resizes it.
class ComicStateTest : public gametest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The tests dereference what Translation::get returns, so the texts must be loaded before they
    // run.
    game::Translation::load();
    run->resize(640, 360);
    run->frame();
  }
  // The returned pointer does not own the comic. Opening another one replaces the state, so a test
  // that calls this again must use the new pointer.
  ComicState* openComic(std::int32_t context) {
    GxG::switchState(gx::make<game::menu::MenuBackground>(gx::make<ComicState>(context)));
    // The switch and the opening of the sub-state need these frames before the comic can be found
    // as the current screen.
    run->frames(2);
    auto* comic = screen<ComicState>();
    // Past the opening fade.
    run->frames(40);
    return comic;
  }
  // Null when the current state is not a menu backdrop, or when its sub-state is empty or
  // something else.
  ComicState* screenComic() const {
    auto backdrop = run->state<game::menu::MenuBackground>();
    return backdrop ? dynamic_cast<ComicState*>(backdrop->subState.get()) : nullptr;
  }
  // The comic's camera shows one window pixel a pixel.
  void clickOn(const gx::GxSprite& b) { click(b.x + b.get_width() / 2, b.y + b.get_height() / 2); }
  // One key press, then long enough for a fade-out and a fade-in.
  void page(const std::string& key) {
    tap(key);
    run->frames(45);
  }
};

TEST_F(ComicStateTest, ScaleFoldersAreTheShortestDecimalOfTwentieths) {
  // Trailing zeros are dropped: 4 / 20 gives "0.2", not "0.20", and 20 / 20 gives "1". Values such
  // as 0.35 have no exact binary form, so the name must come out rounded.
  struct Case {
    int k;
    const char* folder;
  } cases[] = {{4, "0.2"}, {5, "0.25"}, {7, "0.35"}, {11, "0.55"}, {19, "0.95"}, {20, "1"}};
  for (const Case& c : cases) EXPECT_EQ(ComicState::scaleFolder(c.k / 20.0), c.folder);
  // Each of the 17 scales from 0.2 to 1 needs its own picture of the five cells, 85 files in all.
  for (int k = 4; k <= 20; ++k)
    for (int cell = 1; cell <= 5; ++cell)
      EXPECT_TRUE(platform::Assets::exists("assets/comics/" + ComicState::scaleFolder(k / 20.0) +
                                           "/" + std::to_string(cell) + ".png"))
          << k << " " << cell;
}

// A window size with the layout expected for it. For 640 x 360 the scale 0.4 makes the art 1280 *
// 0.4 = 512 wide, which leaves (640 - 512) / 2 = 64 on either side.
struct Window {
  const char* name;
  int width, height;
  double scale;
  double border;
  bool captionBelow;  // the window leaves room for the caption under the art
};

// GoogleTest finds this by the type's namespace and uses it to name the parameter in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const Window& w, std::ostream* os) {
  *os << w.name;
}

class ComicScaleTest : public ComicStateTest, public ::testing::WithParamInterface<Window> {};

TEST_P(ComicScaleTest, TheArtScaleFollowsTheWindow) {
  const Window& w = GetParam();
  ComicState* comic = openComic(ComicState::MENU);
  // The comic is already open at 640 x 360, so the other sizes test that it lays itself out anew,
  // not just its first layout.
  run->resize(w.width, w.height);
  run->frames(3);
  EXPECT_EQ(GxG::camera->width, w.width);
  EXPECT_EQ(comic->captionBorder, w.border);
  EXPECT_DOUBLE_EQ(comic->comic->get_width(), 1280 * w.scale);
  EXPECT_DOUBLE_EQ(comic->comic->get_height(), 720 * w.scale);
  EXPECT_DOUBLE_EQ(comic->comic->x, (w.width - comic->comic->get_width()) / 2);
  // At 320 x 180 the art is 720 * 0.2 = 144 high and leaves only 36 pixels, so the caption may
  // cover it there. The 1 below tolerates a pixel of overlap.
  if (w.captionBelow) {
    EXPECT_LE(comic->comic->y + comic->comic->get_height(), comic->caption->y + 1)
        << "the caption sits under the art";
  }
  EXPECT_EQ(comic->overlay->get_width(), w.width) << "the overlay follows the camera";
}

// The wide window is limited by its height: 1280 pixels of art would fit across 1600, but 720 do
// not fit into 600. In the largest window the scale is 1, the full size of the art.
INSTANTIATE_TEST_SUITE_P(Windows, ComicScaleTest,
                         ::testing::Values(Window{"Tiny320x180", 320, 180, 0.2, 8, false},
                                           Window{"Start640x360", 640, 360, 0.4, 8, true},
                                           Window{"Mid960x540", 960, 540, 0.65, 12, true},
                                           Window{"Hd1280x720", 1280, 720, 0.85, 16, true},
                                           Window{"Wide1600x600", 1600, 600, 0.7, 16, true},
                                           Window{"FullHd1920x1080", 1920, 1080, 1.0, 16, true}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           // Becomes part of the test's name, so names must be unique and hold no
                           // spaces or punctuation.
                           return std::string(info.param.name);
                         });

TEST_F(ComicStateTest, KeysPageForwardAndBackAndIgnoreInputDuringAFade) {
  ComicState* comic = openComic(ComicState::MENU);
  page("LEFT");
  EXPECT_EQ(comic->curCell, 0) << "nothing before the first cell";
  EXPECT_FALSE(comic->prevBtn->enabled);
  page("RIGHT");
  page("D");
  EXPECT_EQ(comic->curCell, 2);
  EXPECT_TRUE(comic->prevBtn->enabled);
  page("A");
  EXPECT_EQ(comic->curCell, 1);
  tap("ENTER");
  tap("ENTER");  // during the fade: dropped
  run->frames(45);
  // Cell 1 plus one page; it would be 3 if the second ENTER had counted.
  EXPECT_EQ(comic->curCell, 2);
  // Cells count from 0 and caption keys from 1, so cell 2 shows INTRO_3.
  EXPECT_EQ(comic->caption->get_text(), *game::Translation::get("INTRO_3"));
}

TEST_F(ComicStateTest, TheMouseClicksTheArrowsAndThePointerShowsThenRests) {
  ComicState* comic = openComic(ComicState::MENU);
  // No mouse input so far, so the pointer is still hidden. The click below also moves the mouse,
  // which brings it up.
  EXPECT_EQ(comic->cursor->alpha, 0);
  clickOn(*comic->nextBtn);
  run->frames(45);
  EXPECT_EQ(comic->curCell, 1);
  EXPECT_NEAR(comic->cursor->alpha, 0.6, 1e-9) << "shown once the mouse moved";
  clickOn(*comic->prevBtn);
  run->frames(45);
  EXPECT_EQ(comic->curCell, 0);
  run->frames(100);  // 1.6 s without a move
  // A new fade to 0 starts every step from there: it fades, never quite out.
  EXPECT_LT(comic->cursor->alpha, 0.01);
}

TEST_F(ComicStateTest, AControllerStickPagesOnceThenWaitsSixteenSteps) {
  ComicState* comic = openComic(ComicState::MENU);
  const std::int32_t pad = run->addController(platform::ControllerFamily::XINPUT);
  run->frame();
  run->moveAxis(pad, platform::ControllerAxis::LEFT_X, 1);
  run->frames(2);
  // The push filled the buffer, which has since counted down by two; a held stick asks for another
  // page only when it has run out.
  EXPECT_EQ(comic->dpadBuffer, ComicState::DPAD_BUFFER - 2);
  // The request was taken, but the cell changes only once the fade-out is over.
  EXPECT_EQ(comic->curCell, 0) << "still fading";
  run->frames(40);
  EXPECT_EQ(comic->curCell, 1);
  // Held: a request every 16 steps, dropped while the fade runs, so the
  // next page comes at the fourth request, 48 steps after the first.
  run->frames(35);
  // Now 2 + 40 + 35 = 77 frames after the push, about 29 after the request that was taken, which
  // is enough for its fade-out.
  EXPECT_EQ(comic->curCell, 2) << "a held stick moves on again";
  run->moveAxis(pad, platform::ControllerAxis::LEFT_X, 0);
  run->frames(45);
  // Read here rather than assumed, so the step back is measured from wherever the held stick
  // ended.
  const int cell = comic->curCell;
  run->moveAxis(pad, platform::ControllerAxis::LEFT_X, -1);
  // Far shorter than the 16 steps of the buffer, so the push counts as one page.
  run->frames(2);
  run->moveAxis(pad, platform::ControllerAxis::LEFT_X, 0);
  run->frames(45);
  EXPECT_EQ(comic->curCell, cell - 1);
  run->pressButton(pad, platform::ControllerButton::START);
  run->frame();
  run->releaseButton(pad, platform::ControllerButton::START);
  run->frames(30);
  EXPECT_TRUE(screen<game::menu::MainMenu>()) << "START skips the menu's comic";
}

TEST_F(ComicStateTest, OnlyTheMenuComicCanBeSkipped) {
  // An intro whose parent is a backdrop still has no skip.
  ComicState* comic = openComic(ComicState::INTRO);
  EXPECT_FALSE(comic->skipBtn->visible);
  EXPECT_FALSE(comic->skipBtn->active);
  tap("ESCAPE");
  tap("BACKSPACE");
  run->frames(30);
  // Still the same comic object, and no overlay fade has begun, so the keys neither closed it nor
  // started to.
  EXPECT_EQ(screenComic(), comic);
  EXPECT_FALSE(comic->overlayTween);

  comic = openComic(ComicState::MENU);
  EXPECT_TRUE(comic->skipBtn->visible);
  clickOn(*comic->skipBtn);
  run->frames(30);
  EXPECT_TRUE(screen<game::menu::MainMenu>());
  // The comic's camera has the size of the window, 640 here; leaving must bring back the width of
  // 320 for the menu.
  EXPECT_EQ(GxG::width, 320) << "the logical screen is back";
  EXPECT_EQ(GxG::camera->width, 320);
}

TEST_F(ComicStateTest, TheMenuComicIsTheEndingOnceTheStoryIsDone) {
  // The story counts as done from a total of 64. Both cases open the comic with MENU, so the total
  // alone turns the intro on black into the ending on white.
  struct Case {
    int total;
    const char* firstKey;
    std::uint32_t overlay;
  } cases[] = {{63, "INTRO_1", 0xFF000000}, {64, "END_1", 0xFFFFFFFF}};
  for (const Case& c : cases) {
    game::menu::LvlData::setTotal(c.total);
    ComicState* comic = openComic(ComicState::MENU);
    EXPECT_EQ(comic->caption->get_text(), *game::Translation::get(c.firstKey)) << c.total;
    EXPECT_EQ(comic->overlayColor, c.overlay) << c.total;
  }
}

TEST_F(ComicStateTest, TheLastCellEndsTheComicOverItsParentAndRestoresIt) {
  // Made without a sub-state, so that the comic can be opened over a state that is already
  // running.
  auto backdrop = gx::make<game::menu::MenuBackground>(nullptr);
  GxG::switchState(backdrop);
  run->frames(2);
  // Set to true so that the comic has a value to switch off and put back; the scroll of 42 below
  // likewise marks a view that must survive.
  backdrop->persistentUpdate = true;
  GxG::camera->scroll->set(0, 42);
  auto comic = gx::make<ComicState>(ComicState::END);
  backdrop->openSubState(comic);
  run->frames(40);
  // While the comic is open its parent neither updates nor draws.
  EXPECT_FALSE(backdrop->persistentUpdate);
  EXPECT_FALSE(backdrop->persistentDraw);
  EXPECT_EQ(comic->caption->get_text(), *game::Translation::get("END_1"));
  // Four pages lead from cell 0 to cell 4, the last; only the page after that closes the comic.
  for (int i = 0; i < 4; ++i) page("RIGHT");
  EXPECT_EQ(comic->curCell, 4);
  page("RIGHT");
  // The test holds its own reference to the comic, so it can still be compared after closing.
  EXPECT_NE(backdrop->subState, comic) << "closed";
  EXPECT_TRUE(backdrop->persistentUpdate);
  EXPECT_TRUE(backdrop->persistentDraw);
  EXPECT_EQ(GxG::camera->scroll->y, 42) << "the ending keeps the level's view";
}

// The name is both the test's name and the file name of the golden picture, without its extension.
struct Shot {
  const char* name;
  std::int32_t lang;
};

void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.name;
}

class ComicGoldenTest : public ComicStateTest, public ::testing::WithParamInterface<Shot> {};

// The first cell with its caption, pixel for pixel. After a deliberate change
// of the comic, its art or fonts, run with KESTRANE_UPDATE_GOLDEN=1 to write
// the pictures anew and look at them.
TEST_P(ComicGoldenTest, TheCellMatchesItsGoldenImage) {
  const Shot& shot = GetParam();
  platform::Assets::initialize();
  // Set before the comic opens, so that its first caption is already in this language.
  game::Translation::setLang(shot.lang);
  // Keeps the mouse pointer out of the captured picture.
  GxG::mouse->set_visible(false);
  openComic(ComicState::MENU);
  // Together with the frames in openComic this leaves the opening fade well behind; a capture
  // during it would not match.
  run->frames(20);
  gametest::expectGolden(run->stage().capture(), std::string(KESTRANE_SOURCE_DIR) +
                                                     "/tests/game/golden/" + shot.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Cells, ComicGoldenTest,
                         ::testing::Values(Shot{"comic_cell_en", game::Translation::ENGLISH},
                                           Shot{"comic_cell_ru", game::Translation::RUSSIAN}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
