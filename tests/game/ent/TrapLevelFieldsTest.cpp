/*
 * Loads small levels through the level loader and checks which trap fields a level file may set.
 * The first test makes a trap for each row of a table and runs that row's check on the made
 * sprite; the second feeds in forbidden fields and class names and compares the exact error text.
 * Both build their TMX text with the shared helpers, so a row needs little more than a name and
 * its properties or field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ent/Booster.h"
#include "game/ent/Elevator.h"
#include "game/ent/FlamePit.h"
#include "game/ent/JumpPad.h"
#include "game/ent/Platform.h"
#include "game/ent/Saw.h"
#include "game/util/LevelFixture.h"

namespace {

using namespace game::ent;
using gametest::layer;
using gametest::object;
using gametest::objects;
using gametest::property;
using gametest::tmx;

class TrapLevelFieldsTest : public gametest::LevelFixture {};

struct Case {
  // Used twice: as the object's name in the level and, after "ent.", as the class name expected of
  // the result.
  std::string name;
  std::string properties;
  std::function<void(gx::GxSprite&)> check;
};

// A cast to a reference throws std::bad_cast on the wrong class, so for Saw and JumpPad, whose
// rows compare no fields, the call alone is the check.
template <class T>
T& as(gx::GxSprite& s) {
  return dynamic_cast<T&>(s);
}

TEST_F(TrapLevelFieldsTest, EachTrapIsMadeFromALevelFileWithEachOfItsFields) {
  const Case cases[] = {
      {"Saw", "", [](gx::GxSprite& s) { as<Saw>(s); }},
      {"FlamePit", property("triggerDistance", "100"),
       [](gx::GxSprite& s) { EXPECT_EQ(as<FlamePit>(s).triggerDistance, 100); }},
      {"Platform", property("speedx", "600") + property("deltax", "-240"),
       [](gx::GxSprite& s) {
         Platform& p = as<Platform>(s);
         EXPECT_EQ(p.speedx, 600);
         EXPECT_EQ(p.deltax, -240);
         EXPECT_EQ(p.maxVelocity->x, 600);  // set up with the level's speed
         EXPECT_EQ(p.initPos->x, p.x);
       }},
      {"Elevator", property("maxExtension", "128") + property("constantSpeed", "true"),
       [](gx::GxSprite& s) {
         Elevator& e = as<Elevator>(s);
         EXPECT_EQ(e.maxExtension, 128);
         EXPECT_TRUE(e.constantSpeed);
         EXPECT_EQ(e.yBeforeFire, e.y);
       }},
      {"JumpPad", "", [](gx::GxSprite& s) { as<JumpPad>(s); }},
      {"Booster", property("left", "true"),
       [](gx::GxSprite& s) {
         EXPECT_TRUE(as<Booster>(s).left);
         EXPECT_TRUE(s.flipX);
       }},
  };
  for (const Case& c : cases) {
    auto loader =
        loadLevel(tmx(layer(1, 1, "0") + objects(object(c.name, "40", "40", 1, c.properties) +
                                                 object("Spawn", "8", "40", 2))));
    // The trap is listed before the Spawn, so two entities are expected and the trap is the one at
    // index 0.
    ASSERT_EQ(loader->entities.size(), 2u) << c.name;
    gx::GxSprite& made = *loader->entities[0];
    EXPECT_EQ(made.getClass()->name(), "ent." + c.name);
    c.check(made);
    for (const auto& entity : loader->entities) entity->destroy();
  }
}

TEST_F(TrapLevelFieldsTest, FieldsALevelMayNotSetAreRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {"Saw", "bogus"},      {"Saw", "triggerDistance"},  {"FlamePit", "erupted"},
      {"FlamePit", "timer"}, {"Platform", "fired"},       {"Platform", "initPos"},
      {"Elevator", "fired"}, {"Elevator", "yBeforeFire"}, {"JumpPad", "left"},
      {"Booster", "fired"},  {"Booster", "angle"},
  };
  // Each field is given the value 1. The row Saw, bogus expects the text: Invalid field:bogus
  // (object 1 "Saw"), where 1 is the object's id.
  for (const auto& [name, field] : cases)
    EXPECT_EQ(levelError(tmx(objects(object(name, "40", "40", 1, property(field, "1"))))),
              "Invalid field:" + field + " (object 1 \"" + name + "\")")
        << name;
  // The parts that traps build are never made from a level.
  for (const char* part : {"FlamePitMarker", "FlamePitFlame", "ElevatorSupport"})
    EXPECT_EQ(levelError(tmx(objects(object(part, "40", "40", 1)))),
              std::string("Invalid class:ent.") + part + " (object 1 \"" + part + "\")");
}

}  // namespace
