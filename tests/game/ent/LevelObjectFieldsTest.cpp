/*
 * Checks that properties written in a level file reach the objects made from it, and that other
 * names are refused. Each Made entry becomes a small level with one object; the test finds that
 * object by its class name, checks where it stands, reads its fields by name and then runs the
 * entry's extra check. The refusal test loads levels that each set one field not open to level
 * files and compares the whole error message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/ent/EntGroup.h"
#include "game/ent/ObjectLevel.h"
#include "game/ent/Thumper.h"
#include "game/ent/ThumperTop.h"
#include "gx/animation/GxAnimationController.h"

namespace {

using gametest::property;

// One level object made from a level file: its object name, its properties
// as the file gives them, and the fields they must reach (read by name),
// with what else they must have changed.
struct Made {
  // Becomes the test's name suffix, so it must be unique in the list and hold only letters, digits
  // and underscores.
  const char* name;
  // The class name without its "ent." prefix: "char.dorc.DumbOrc" is the class
  // "ent.char.dorc.DumbOrc".
  const char* object;
  std::vector<std::pair<std::string, std::string>> properties;
  // Typed values, unlike the text in properties: "1.6" in the file must arrive as the number 1.6.
  // An entry without properties checks the defaults.
  std::vector<std::pair<std::string, gx::Dynamic>> fields;
  // Runs last, for effects that the fields don't show, such as size, mirroring or the chosen
  // animation; null skips it.
  std::function<void(gx::GxSprite&)> also = nullptr;
};

class LevelObjectFieldsTest : public gametest::PlayFixture,
                              public ::testing::WithParamInterface<Made> {};

TEST_P(LevelObjectFieldsTest, IsMadeFromALevelFileWithItsFields) {
  const Made& made = GetParam();
  std::string props;
  for (const auto& [name, value] : made.properties) props += property(name, value);
  // The O in column 7 of row 1 becomes an object at x 7 * 16 + 8 = 120, y 2 * 16 + 8 = 40. It must
  // end up with its bottom at 32, the top of the ground row, plus the 180 checked below.
  start(gametest::drawnLevelWith(
      {
          "..........",
          "..S....O..",
          "##########",
      },
      {{'O', {made.object, props}}}));
  const std::string cls = std::string("ent.") + made.object;
  gx::GxSprite* found = nullptr;
  // Slots in the group can be null. The class name must match exactly, so a SpikyThumper, which is
  // also a Thumper, can't stand in for one.
  for (const gx::Ref<gx::GxBasic>& member : play().ents->members)
    if (member && member->getClass()->name() == cls)
      found = dynamic_cast<gx::GxSprite*>(member.get());
  ASSERT_NE(found, nullptr) << cls;
  // Standing centred on its point on the grid row below it.
  EXPECT_EQ(found->y + found->height, 2 * 16 + 180) << cls;
  for (const auto& [field, value] : made.fields)
    EXPECT_EQ(gx::getField(gx::Dynamic(gx::Ref<gx::GxSprite>(found)), field), value) << field;
  if (made.also) made.also(*found);
}

// A bare literal is a char pointer, and C++ prefers turning a pointer into a bool over building a
// std::string, so the string is made explicitly.
gx::Dynamic text(const char* s) {
  return gx::Dynamic(std::string(s));
}

// Only for entries whose object is a Thumper or derived from it; the cast throws std::bad_cast for
// others.
game::ent::ThumperTop& headOf(gx::GxSprite& base) {
  return *dynamic_cast<game::ent::Thumper&>(base).top;
}

INSTANTIATE_TEST_SUITE_P(
    Objects, LevelObjectFieldsTest,
    ::testing::Values(
        Made{"Orc", "char.dorc.DumbOrc", {}, {{"quickreact", false}, {"runAccel", 500}}},
        Made{"QuickOrc", "char.dorc.DumbOrc", {{"quickreact", "true"}}, {{"quickreact", true}}},
        Made{"Teleporter", "Teleporter", {}, {{"gfx", text("green")}}},
        Made{"OrangeTeleporter",
             "Teleporter",
             {{"gfx", "orange"}},
             {{"gfx", text("orange")}},
             [](gx::GxSprite& t) { EXPECT_EQ(t.width, 13); }},
        Made{"Switcher", "Switcher", {}, {{"flipped", false}, {"notifyBoss", false}}},
        Made{"FlippedBossSwitcher",
             "Switcher",
             {{"flipped", "true"}, {"notifyBoss", "true"}},
             {{"flipped", true}, {"notifyBoss", true}},
             [](gx::GxSprite& s) { EXPECT_TRUE(s.flipX); }},
        Made{"Wall", "Wall", {}, {}, [](gx::GxSprite& w) { EXPECT_EQ(w.height, 32); }},
        Made{"SignPost",
             "SignPost",
             {},
             {{"flipped", false}, {"up", false}, {"side", false}},
             [](gx::GxSprite& s) { EXPECT_EQ(s.animation->get_name(), "down"); }},
        Made{"SideSignPost",
             "SignPost",
             {{"side", "true"}, {"flipped", "true"}},
             {{"side", true}, {"flipped", true}},
             [](gx::GxSprite& s) {
               // Both properties must show in the picture: side picks the animation and flipped
               // mirrors it.
               EXPECT_EQ(s.animation->get_name(), "side");
               EXPECT_TRUE(s.flipX);
             }},
        Made{"UpWinsOverSide",
             "SignPost",
             {{"up", "true"}, {"side", "true"}},
             {{"up", true}},
             [](gx::GxSprite& s) { EXPECT_EQ(s.animation->get_name(), "up"); }},
        Made{"Thumper",
             "Thumper",
             {},
             {{"startDelay", 0.0}, {"loopDelay", 0.5}, {"extraWidth", false}}},
        Made{"TimedThumper",
             "Thumper",
             {{"startDelay", "1.6"}, {"loopDelay", "1.2"}},
             {{"startDelay", 1.6}, {"loopDelay", 1.2}},
             [](gx::GxSprite& base) {
               // The delays are set on the base, but the head has fields of its own, so they must
               // be passed on.
               EXPECT_EQ(headOf(base).startDelay, 1.6);
               EXPECT_EQ(headOf(base).loopDelay, 1.2);
             }},
        Made{"SpikyThumper",
             "SpikyThumper",
             {{"startDelay", "0.5"}, {"extraWidth", "true"}},
             {{"startDelay", 0.5}, {"extraWidth", true}},
             [](gx::GxSprite& base) {
               // The spiky base must build its own kind of head, and extraWidth must reach that
               // head's size.
               EXPECT_EQ(headOf(base).getClass()->name(), "ent.ThumperTopSpiky");
               EXPECT_EQ(headOf(base).width, 20);
             }},
        Made{"Hint",
             "Hint",
             {{"hint", "HINT_0"}, {"mobilehint", "HINT_2_MOBILE"}, {"bypassY", "true"}},
             {{"hint", text("HINT_0")}, {"mobilehint", text("HINT_2_MOBILE")}, {"bypassY", true}}},
        Made{"Hut", "Hut", {}, {}, [](gx::GxSprite& h) { EXPECT_EQ(h.width, 40); }}),
    [](const auto& info) { return std::string(info.param.name); });

class LevelObjectFieldsRefusal : public gametest::LevelFixture {};

// Only the fields a class offers to level files can be set from one.
TEST_F(LevelObjectFieldsRefusal, AFieldTheClassDoesNotOfferRefusesTheLevel) {
  // A member that exists in the class, such as top or initted, is still refused.
  for (const auto& [object, field] :
       std::vector<std::pair<std::string, std::string>>{{"char.dorc.DumbOrc", "affected"},
                                                        {"Teleporter", "shouldWork"},
                                                        {"Thumper", "top"},
                                                        {"Hint", "initted"},
                                                        {"Hut", "x"}}) {
    const std::string error = levelError(gametest::tmx(
        gametest::layer(2, 1, "6,6") + "\n" +
        gametest::objects(gametest::object(object, "8", "8", 1, property(field, "1")))));
    // For the Hint pair this is: Invalid field:initted (object 1 "Hint"). The 1 is the object's id
    // in the level, not the property's value.
    EXPECT_EQ(error, "Invalid field:" + field + " (object 1 \"" + object + "\")") << object;
  }
}

}  // namespace
