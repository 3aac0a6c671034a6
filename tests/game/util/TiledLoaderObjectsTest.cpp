/*
 * Loads TMX level texts through TiledLoader and checks what their objects become: entities that
 * are made, given their properties, placed and set up. Probe classes registered with ClassBuilder
 * write their construction, set-up and destruction to a shared journal, cleared before each test,
 * so an empty journal after a failed load shows that no probe was made. Levels built by load() get
 * a spawn point appended and so end with a hero. How many heroes a spawn makes depends on the
 * static lobby list in MultiMenu, which the spawn tests fill before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Reg.h"
#include "game/ent/Entity.h"
#include "game/ent/FlamePit.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/util/LevelFixture.h"
#include "game/util/TiledLoader.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"

namespace {

using game::util::TiledLoader;
using gametest::layer;
using gametest::object;
using gametest::objects;
using gametest::property;
using gametest::tmx;

// What the probes saw, in order: their construction and their set-up.
std::vector<std::string> journal;

// A level object made for these tests: a 10 x 14 sprite with a field of
// each kind a level may set, and one it may not.
class Probe : public gx::GxSprite, public virtual game::ent::Entity {
  GX_CLASS(Probe, gx::GxSprite)
 public:
  // Runs before the level's properties are applied and before the object is placed: the journal
  // line shows the bare point and the default count, while the line from doneSetup shows the final
  // ones.
  void construct(double X, double Y) {
    GxSprite::construct(X, Y);
    // The loader centres the object by this size, so it must be set by now. Being an ordinary
    // method and not a C++ constructor, construct reaches a subclass's width0.
    setSize(width0(), 14);
    // Copied at birth because tile layers further down the file can still change the static flag.
    cratersAtBirth = game::ent::FlamePit::spawnCraters;
    journal.push_back("new " + gx::formatFloat(X) + "," + gx::formatFloat(Y) + " count " +
                      gx::formatInt(count));
  }
  virtual double width0() const { return 10; }
  void doneSetup() override {
    journal.push_back("setup " + gx::formatInt(ID) + " at " + gx::formatFloat(x) + "," +
                      gx::formatFloat(y) + " count " + gx::formatInt(count));
  }
  void resetEnt() override {}
  // Journalled too, so a probe destroyed during a load would show up in the comparison of the
  // whole journal.
  void destroy() override {
    journal.push_back("destroy " + gx::formatInt(ID));
    GxSprite::destroy();
  }
  bool set_flipped(bool v) {
    // The count lets a test tell a write through the setter from one straight into the field.
    ++flipSets;
    return flipped = v;
  }

  std::int32_t count = 5;
  double speed = 1.5;
  bool flipped = false;
  std::string gfx = "green";
  // Registered as a field but left out of dataFields, so a level that names it is refused.
  std::int32_t secret = 7;
  bool cratersAtBirth = false;
  int flipSets = 0;
};

// One pixel wider, so its centre falls between two pixels; takes one more
// field than its base.
class WideProbe : public Probe {
  GX_CLASS(WideProbe, Probe)
 public:
  double width0() const override { return 11; }
  // Known to this class only: the same property on a plain Probe is an invalid field.
  double extra = 0;
};

// An entity with no table of level fields: no level may make one.
class Hidden : public Probe {
  GX_CLASS(Hidden, Probe)
};

// Declared creatable from levels, but no entity.
class NoEntity : public gx::GxSprite {
  GX_CLASS(NoEntity, gx::GxSprite)
};

class TiledLoaderObjectsTest : public gametest::LevelFixture {
 protected:
  static void SetUpTestSuite() {
    static bool done = false;
    // Google Test calls the suite set-up again when a run is repeated, as with --gtest_repeat; the
    // guard keeps the classes from being registered twice.
    if (done) return;
    done = true;
    // Levels write the name without the leading "ent.", so an object called test.Probe finds this
    // class.
    gx::ClassBuilder<Probe>("ent.test.Probe")
        .extends<gx::GxSprite>()
        .implements<game::ent::Entity>()
        .constructor<double, double>()
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .property("flipped", &Probe::flipped, &Probe::set_flipped)
        .field("gfx", &Probe::gfx)
        .field("secret", &Probe::secret)
        .dataFields({"count", "speed", "flipped", "gfx"});
    // Lists only its own field; those of Probe stay settable, as the tests do with flipped and
    // gfx.
    gx::ClassBuilder<WideProbe>("ent.test.WideProbe")
        .extends<Probe>()
        .constructor<double, double>()
        .field("extra", &WideProbe::extra)
        .dataFields({"extra"});
    // No dataFields call at all, unlike NoEntity below, whose empty list still counts as a
    // declaration. That leaves being no entity as the one ground for refusing NoEntity.
    gx::ClassBuilder<Hidden>("ent.test.Hidden").extends<Probe>().constructor<double, double>();
    gx::ClassBuilder<NoEntity>("ent.test.NoEntity")
        .extends<gx::GxSprite>()
        .constructor<double, double, gx::Dynamic>({0.0, 0.0, nullptr})
        .dataFields();
  }
  void SetUp() override {
    LevelFixture::SetUp();
    journal.clear();
  }

  // The body's level with its spawn point after it: the hero comes last.
  static gx::Ref<TiledLoader> load(const std::string& body) {
    return loadLevel(gametest::level(body));
  }
  static std::string errorOf(const std::string& body) { return levelError(gametest::level(body)); }
  static Probe& probe(const TiledLoader& l, std::size_t i) {
    // Both steps throw on a mistake, at() for a missing index and the reference cast for another
    // class, so a wrong entity fails the test instead of being misread.
    return dynamic_cast<Probe&>(*l.entities.at(i));
  }
};

TEST_F(TiledLoaderObjectsTest, ObjectsStandCentredOnTheirPointAndOnTheirGridRow) {
  // The coordinates stay text because reading them is part of the test: "abc" and the empty string
  // count as 0.
  struct Case {
    const char* name;
    const char* x;
    const char* y;
    double left, top;
  };
  // Probes are 10 x 14, wide probes 11 x 14; the map lies 180 px down.
  const Case cases[] = {
      {"test.Probe", "45", "16", 40, 16 + 180 - 14},
      {"test.Probe", "45.9", "31.99", 40, 16 + 180 - 14},  // the integer part, not rounded
      {"test.Probe", "45", "32", 40, 32 + 180 - 14},
      {"test.Probe", "40.9", "0", 35, 180 - 14},
      {"test.Probe", "-3.5", "-3", -8, 180 - 14},  // -3 mod 16 is -3
      {"test.Probe", "-20", "-17", -25, -16 + 180 - 14},
      {"test.Probe", "abc", "", -5, 180 - 14},
      {"test.WideProbe", "45", "16", 40, 16 + 180 - 14},    // 39.5 rounds up
      {"test.WideProbe", "-20", "16", -25, 16 + 180 - 14},  // -25.5 rounds up too
  };
  for (const Case& c : cases) {
    auto loader = load(objects(object(c.name, c.x, c.y, 7)));
    // The probe and the hero of the appended spawn point.
    ASSERT_EQ(loader->entities.size(), 2u) << c.name << " " << c.x << " " << c.y;
    const Probe& p = probe(*loader, 0);
    // Half the width is taken from the whole part of x: 45.9 gives 45 - 5 = 40, and -3.5 gives -3
    // - 5 = -8. The wide probe gets 45 - 5.5 = 39.5, which becomes 40.
    EXPECT_EQ(p.x, c.left) << c.name << " " << c.x;
    // The remainder by 16 is taken off the whole part of y and keeps its sign: 31 - 15 = 16, but
    // -3 + 3 = 0 and -17 + 1 = -16. Then the map's 180 is added and the height of 14 subtracted.
    EXPECT_EQ(p.y, c.top) << c.name << " " << c.y;
    EXPECT_EQ(p.ID, 7);
  }
}

TEST_F(TiledLoaderObjectsTest, PropertiesReachTheFieldsConvertedToTheirTypes) {
  struct Case {
    const char* field;
    const char* text;
    gx::Dynamic value;
  };
  // Numbers are read from the front of the text and stop at the first character that does not fit,
  // so 12abc gives 12 and many gives 0. Text that looks like a number is normalised even for a
  // string field: 0.50 arrives as 0.5.
  const Case cases[] = {
      {"speed", "128", 128.0},     {"speed", "0.5", 0.5},
      {"speed", "-240", -240.0},   {"speed", " -2.5e1x", -25.0},
      {"speed", "fast", 0.0},      {"speed", "true", 1.0},
      {"speed", "false", 0.0},     {"count", "600", 600},
      {"count", "7.9", 7},         {"count", "12abc", 12},
      {"count", "-3.9", -3},       {"count", "true", 1},
      {"count", "many", 0},        {"flipped", "true", true},
      {"flipped", "false", false}, {"flipped", "0", false},
      {"flipped", "2", true},      {"flipped", "", false},
      {"flipped", "yes", true},    {"gfx", "orange", "orange"},
      {"gfx", "HINT_3", "HINT_3"}, {"gfx", "", ""},
      {"gfx", "12", "12"},         {"gfx", "0.50", "0.5"},
      {"gfx", "true", "true"},
  };
  for (const Case& c : cases) {
    auto loader = load(objects(object("test.Probe", "0", "0", 1, property(c.field, c.text))));
    const gx::Dynamic got = gx::getProperty(gx::Dynamic(loader->entities.at(0)), c.field);
    // The kind is compared on its own so that a value of the wrong type cannot pass by being
    // equal, such as a whole 600 against 600.0.
    EXPECT_EQ(got.kind(), c.value.kind()) << c.field << " " << c.text;
    EXPECT_TRUE(got == c.value) << c.field << " " << c.text << " gave " << got.toString();
  }
  // Writes go through the property's setter; a later property of the same
  // name wins; fields the level does not set keep their defaults.
  auto loader = load(objects(
      object("test.WideProbe", "0", "0", 1,
             property("flipped", "true") + property("extra", "3") + property("extra", "4.5"))));
  const auto& p = dynamic_cast<WideProbe&>(*loader->entities.at(0));
  // One write through set_flipped, for the one flipped property.
  EXPECT_EQ(p.flipSets, 1);
  EXPECT_EQ(p.extra, 4.5);
  EXPECT_EQ(p.count, 5);
  EXPECT_EQ(p.gfx, "green");
}

TEST_F(TiledLoaderObjectsTest, EachObjectIsSetUpCompleteBeforeTheNextIsMade) {
  auto loader = load(objects(object("test.Probe", "45.2", "20", 3, property("count", "9")) +
                             object("test.Probe", "8", "40", 4)) +
                     objects(object("test.WideProbe", "100", "0", 5)));
  ASSERT_EQ(loader->entities.size(), 4u);
  // 45.2 reaches the constructor as 45, then placing gives 45 - 5 = 40 and 16 + 180 - 14 = 182.
  // The second probe lands at 8 - 5 = 3 and 32 + 180 - 14 = 198. The hero keeps no journal, so the
  // fourth entity leaves no line.
  EXPECT_EQ(journal, (std::vector<std::string>{"new 45,20 count 5", "setup 3 at 40,182 count 9",  //
                                               "new 8,40 count 5", "setup 4 at 3,198 count 5",    //
                                               "new 100,0 count 5", "setup 5 at 95,166 count 5"}));
}

TEST_F(TiledLoaderObjectsTest, OnlyTheFieldsAClassDeclaresCanBeSet) {
  const std::string good = object("test.Probe", "0", "0", 1);
  // The list mixes a registered field left out of the table, members of the sprite or entity, a
  // subclass's field, a method and a name that does not exist; the same error answers them all.
  for (const char* name : {"secret", "x", "ID", "affected", "extra", "destroy", "no such"}) {
    const std::string bad =
        object("test.Probe", "0", "0", 2, property("count", "1") + property(name, "1"));
    EXPECT_EQ(errorOf(objects(good + bad)),
              std::string("Invalid field:") + name + " (object 2 \"test.Probe\")");
    // Every object is checked before any is made: not even the good one was.
    EXPECT_TRUE(journal.empty()) << name;
  }
  // Probe's table does not carry over to a subclass that declares none, so the class itself is
  // refused, before any field is looked at.
  EXPECT_EQ(errorOf(objects(object("test.Hidden", "0", "0", 1))),
            "Invalid class:ent.test.Hidden (object 1 \"test.Hidden\")");
  EXPECT_EQ(errorOf(objects(object("test.NoEntity", "0", "0", 1))),
            "Invalid class:ent.test.NoEntity (object 1 \"test.NoEntity\")");
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(errorOf(objects(object("test.Probe", "0", "0", 1, "<property name=\"count\"/>"))),
            "property is missing attribute value (property \"count\" of object 1 \"test.Probe\")");
  // Without a name the message can point only to the object, while the case above can quote the
  // property as well.
  EXPECT_EQ(errorOf(objects(object("test.Probe", "0", "0", 1, "<property value=\"1\"/>"))),
            "property is missing attribute name (of object 1 \"test.Probe\")");
}

// Objects are counted over the whole file before any is made: a file of too
// many costs no more than reading it.
TEST_F(TiledLoaderObjectsTest, TheObjectLimitCountsEveryGroupBeforeAnythingIsMade) {
  const auto group = [](int n) {
    std::string body;
    // Ids start again at 1 in each group; the full level below still loads, so repeated ids are
    // accepted.
    for (int i = 0; i < n; ++i) body += object("test.Probe", "0", "0", i + 1);
    return objects(body);
  };
  std::string full;
  for (int i = 0; i < 4; ++i) full += group(1000);
  // 4 x 1000 + 96 probes and the spawn make 4097, one too many; with 95 the level holds exactly
  // 4096 and loads.
  EXPECT_EQ(errorOf(full + group(96)), "map has more than 4096 objects");  // and the spawn
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(load(full + group(95))->entities.size(), 4096u);
}

TEST_F(TiledLoaderObjectsTest, FlamePitsTakeTheCraterLookAfterLavaOrSnowTiles) {
  // The flag holds what the probe saw when it was made, and what the loader
  // leaves behind.
  struct Case {
    std::string body;
    bool atBirth, after;
  };
  const std::string one = objects(object("test.Probe", "0", "0", 1));
  const Case cases[] = {
      {layer(1, 1, "23") + one, true, true},    // lava
      {layer(1, 1, "26") + one, true, true},    // snow
      {layer(1, 1, "12") + one, false, false},  // castle only
      {one + layer(1, 1, "23"), false, true},   // objects before the tiles
  };
  for (const Case& c : cases) {
    // Starting from true shows that a load resets the flag: the castle row ends with false. In the
    // last row the probe is made before the lava layer is read, so it sees false although the flag
    // ends as true.
    game::ent::FlamePit::spawnCraters = true;
    auto loader = load(c.body);
    EXPECT_EQ(probe(*loader, 0).cratersAtBirth, c.atBirth) << c.body;
    EXPECT_EQ(game::ent::FlamePit::spawnCraters, c.after) << c.body;
  }
}

TEST_F(TiledLoaderObjectsTest, ALevelFileAsTiledWritesItLoadsWhole) {
  game::Reg::singlePlayerGP = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
  gx::util::GxRandom::set_globalSeed(99);
  auto loader = loadLevel(gametest::slurp(KESTRANE_TEST_DATA "/levels/sample.tmx"));
  // The map's colour comes back with a full alpha byte in front; the cast makes the comparison
  // unsigned.
  EXPECT_EQ(static_cast<std::uint32_t>(loader->bgColor), 0xFF1F2E4Au);
  EXPECT_EQ(loader->time, 12.5);
  EXPECT_TRUE(loader->darkness);
  EXPECT_TRUE(loader->jumpDisabled);  // present, whatever its value
  EXPECT_FALSE(loader->stopDisabled || loader->rain || loader->snow);
  EXPECT_TRUE(loader->hasLavaTiles && loader->hasSnowTiles);
  EXPECT_FALSE(loader->hasCastleTiles);

  // Picks in reading order: over 5 and 6, over lava ground 20 and 21 (ice
  // 27 and 28 get caps without one), then over the ground below row 3's gap.
  gx::util::GxRandom::set_globalSeed(99);
  std::vector<std::int32_t> picks;
  for (int i = 0; i < 5; ++i) picks.push_back(TiledLoader::getRandomGrassTile());
  // The lava counterpart of a grass pick: a negative pick becomes 14, otherwise 15 is added, so 0
  // gives 15 and 2 gives 17.
  const auto lava = [](std::int32_t g) { return g < 0 ? 14 : 15 + g; };
  const auto data = loader->tilemaps.at(0)->getData();
  // The two slices are neighbouring rows of eight tiles, so each cap here stands above the entry
  // at the same place in the next list.
  EXPECT_EQ(std::vector<std::int32_t>(data.begin() + 16, data.begin() + 24),
            (std::vector<std::int32_t>{picks[0], picks[1], -1, lava(picks[2]), lava(picks[3]), 29,
                                       29, 15}));
  EXPECT_EQ(std::vector<std::int32_t>(data.begin() + 24, data.begin() + 32),
            (std::vector<std::int32_t>{5, 6, picks[4], 20, 21, 27, 28, 15}));

  // This file brings its own spawn point ahead of the probes, so here the hero is the first
  // entity.
  ASSERT_EQ(loader->entities.size(), 3u);
  EXPECT_EQ(loader->entities[0]->x, 2);  // 8 - 6
  EXPECT_EQ(loader->entities[0]->y, 32 + 180 - 20);
  const Probe& p = probe(*loader, 1);
  EXPECT_EQ(p.count, 3);
  EXPECT_TRUE(p.flipped);
  EXPECT_EQ(p.y, 32 + 180 - 14);
  const auto& w = dynamic_cast<const WideProbe&>(*loader->entities[2]);
  EXPECT_EQ(w.extra, -240);
  EXPECT_EQ(w.gfx, "orange");
  EXPECT_EQ(w.x, 95);  // 100 - 5.5, rounded half up
  EXPECT_EQ(w.y, 48 + 180 - 14);
}

TEST_F(TiledLoaderObjectsTest, SpawnMakesTheSinglePlayersHero) {
  using game::ent::chr::qb::Quelbrand;
  using game::menu::multi::MultiMenu;
  using game::menu::multi::PlayerSetup;
  game::Reg::singlePlayerGP = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
  // No lobby, or a lobby of one (joined or not): the single player's hero.
  for (int lobby : {0, 1, 2}) {
    // The lobby list is static and would otherwise keep the entry of the pass before.
    MultiMenu::setups.clear();
    if (lobby > 0) {
      auto only =
          gx::make<PlayerSetup>(gx::make<game::util::GamePad>(1, "H", "U", "K", "J"), "jester");
      // 0 stands for an empty list, 1 for a single player who has not joined and 2 for one who
      // has.
      only->joined = lobby == 2;
      MultiMenu::setups.push_back(only);
    }
    // Built with tmx, as level would append a second spawn point and with it a second hero.
    auto loader = loadLevel(tmx(objects(object("Spawn", "45.1667", "131.833", 12))));
    ASSERT_EQ(loader->entities.size(), 1u) << lobby;
    auto* hero = dynamic_cast<Quelbrand*>(loader->entities[0].get());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->asset, "quelbrand");
    // The lobby entry's jester skin and its own pad are ignored when it is the only one.
    EXPECT_EQ(hero->gp, game::Reg::singlePlayerGP);
    // The 12 x 20 hitbox centred on x 45, standing on the row above y 131.
    EXPECT_EQ(hero->x, 39);
    // 131 falls back to the row at 128, and 128 + 180 - 20 = 288.
    EXPECT_EQ(hero->y, 288);
    EXPECT_EQ(hero->ID, 12);
  }
  EXPECT_EQ(levelError(tmx(objects(object("Spawn", "0", "0", 1, property("affected", "false"))))),
            "Invalid field:affected (object 1 \"Spawn\")");
}

TEST_F(TiledLoaderObjectsTest, SpawnMakesOneHeroPerJoinedPlayerInLobbyOrder) {
  using game::ent::chr::qb::Quelbrand;
  using game::menu::multi::MultiMenu;
  using game::menu::multi::PlayerSetup;
  const char* skins[] = {"quelbrand", "jester", "hooded", "goldenknight"};
  struct Case {
    std::vector<bool> joined;
    std::vector<int> heroes;  // the setups the heroes come from
  };
  const Case cases[] = {
      {{false, true, false, false}, {1}},
      {{true, false, true, true}, {0, 2, 3}},
      {{false, false, false, false}, {}},
  };
  for (const Case& c : cases) {
    MultiMenu::setups.clear();
    for (int i = 0; i < 4; ++i) {
      auto setup =
          gx::make<PlayerSetup>(gx::make<game::util::GamePad>(i, "A", "W", "D", "S"), skins[i]);
      setup->joined = c.joined[static_cast<std::size_t>(i)];
      MultiMenu::setups.push_back(setup);
    }
    auto loader = loadLevel(
        tmx(objects(object("Spawn", "100", "64", 1) + object("test.Probe", "0", "0", 2))));
    // The heroes plus the probe, which follows the spawn point in the file and so comes after them
    // all.
    ASSERT_EQ(loader->entities.size(), c.heroes.size() + 1);
    for (std::size_t k = 0; k < c.heroes.size(); ++k) {
      auto* hero = dynamic_cast<Quelbrand*>(loader->entities[k].get());
      ASSERT_NE(hero, nullptr);
      const auto& setup = MultiMenu::setups[static_cast<std::size_t>(c.heroes[k])];
      EXPECT_EQ(hero->asset, setup->asset);
      EXPECT_EQ(hero->gp, setup->gp);
      EXPECT_EQ(hero->x, 94);  // all at the same point
      EXPECT_EQ(hero->y, 64 + 180 - 20);
    }
    EXPECT_NE(dynamic_cast<Probe*>(loader->entities.back().get()), nullptr);
  }
  // The list outlives the test, and a later level's spawn point would take its heroes from these
  // setups.
  MultiMenu::setups.clear();
}

}  // namespace
