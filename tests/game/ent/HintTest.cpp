#include <gtest/gtest.h>

#include <cmath>

#include "game/Translation.h"
#include "game/ent/EntGroup.h"
#include "game/ent/Hint.h"
#include "game/ent/ObjectLevel.h"
#include "gx/GxCamera.h"

namespace {

using game::Translation;
using game::ent::Hint;
using gametest::Drawn;
using gametest::drawnLevelWith;
using gametest::property;

class HintTest : public gametest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Translation::load();
    Translation::setLang(Translation::ENGLISH);
    Translation::langData[Translation::ENGLISH]["TEST_BOTH"] = "{JUMP}, {STOP} or {STOP}";
  }
  Hint& hint(std::size_t i = 0) const { return *gametest::entsOf<Hint>(play()).at(i); }
  // A level whose hint, two cells right of the spawn, shows the key.
  PlayState* startWith(const std::string& key, const std::string& more = "") {
    return start(drawnLevelWith(
        {
            "..............",
            "..S.H.........",
            "##############",
        },
        {{'H', {"Hint", property("hint", key) + more}}}));
  }
};

struct Text {
  const char* name;
  const char* key;
  int players;
  const char* shown;
};

class HintTextTest : public HintTest, public ::testing::WithParamInterface<Text> {};

// The single player's key names fill the markers; in single play the arrow
// keys are named too.
TEST_P(HintTextTest, ShowsItsTranslatedTextWithTheSinglePlayersKeys) {
  // Hints are built while the level loads, before the new level counts its
  // players: they read whether the last level was a match, which within a
  // match it was.
  if (GetParam().players > 1) {
    joinPlayers(GetParam().players);
    game::Reg::multiplayer = true;
  }
  startWith(GetParam().key);
  EXPECT_EQ(hint().get_text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, HintTextTest,
                         ::testing::Values(Text{"Stop", "HINT_2", 1, "Press A/LEFT to stop"},
                                           Text{"Jump", "HINT_5", 1, "Press W/UP to jump"},
                                           Text{"StopInAMatch", "HINT_2", 2, "Press A to stop"},
                                           Text{"BothMarkers", "TEST_BOTH", 1,
                                                "W/UP, A/LEFT or A/LEFT"},
                                           Text{"NoMarker", "HINT_3", 1, "Hurry or be smitten"},
                                           Text{"MissingKey", "NO_SUCH_HINT", 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintTest, FadesInNearTheHeroCentredOnItsPointAndStays) {
  startWith("HINT_2");
  Hint& h = hint();
  // Invisible until its first update, which starts the fade: full opacity
  // 0.33 s later.
  EXPECT_FALSE(h.initted);
  run->frame();
  EXPECT_TRUE(h.initted);
  EXPECT_EQ(h.alpha, 0);
  // The text is measured when first drawn visible (the fade's first step
  // comes a frame after it started); the next update places it.
  run->frames(2);
  EXPECT_GT(h.alpha, 0);
  EXPECT_GT(h.get_width(), 50);
  // Centred on the object's point, in the hero's view.
  EXPECT_EQ(h.x, std::floor(h.initialX - h.get_width() * 0.5));
  EXPECT_TRUE(h.isOnScreen(hero().cam.get()));
  EXPECT_EQ(h.borderStyle, Hint::BORDER_SHADOW);
  run->frames(16);
  EXPECT_LT(h.alpha, 1);
  run->frames(3);
  EXPECT_EQ(h.alpha, 1);
  // A restart fades it in again from where it is: nothing changes.
  h.resetEnt();
  run->frames(5);
  EXPECT_EQ(h.alpha, 1);
  // A wider text stays centred on the same point.
  const double before = h.x;
  h.set_text(h.get_text() + " and more words");
  run->frames(3);
  EXPECT_LT(h.x, before);
  EXPECT_EQ(h.x, std::floor(h.initialX - h.get_width() * 0.5));
}

TEST_F(HintTest, WithBypassYItsBottomStandsAtItsObjectsHeight) {
  start(gametest::tmx(gametest::layer(4, 3, "0,0,0,0\n0,0,0,0\n6,6,6,6") + "\n" +
                      gametest::objects(gametest::object("Spawn", "8", "40", 1) +
                                        gametest::object("Hint", "40", "26", 2,
                                                         property("hint", "HINT_3") +
                                                             property("bypassY", "true")))));
  EXPECT_EQ(hint().initalY, 206);
  // The text is measured when first drawn visible; the next update places
  // it.
  run->frames(3);
  EXPECT_EQ(hint().y + hint().get_height(), 206);
}

}  // namespace
