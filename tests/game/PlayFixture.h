#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/menu/multi/PlayerSetup.h"
#include "game/util/GamePad.h"
#include "game/util/LevelFixture.h"
#include "gx/GxGGame.h"
#include "gx/system/HeadlessRunner.h"

namespace gametest {

// A headless game at 60 fixed steps a second, in the folder of the shipped
// assets, with the single player's keys (stop A, jump W, stop right D,
// restart S). start() plays a level given as TMX text.
class PlayFixture : public LevelFixture {
 protected:
  using PlayState = game::PlayState;
  using Quelbrand = game::ent::chr::qb::Quelbrand;

  void SetUp() override {
    LevelFixture::SetUp();
    run = std::make_unique<gx::system::HeadlessRunner>();
    run->frame();
    game::Reg::singlePlayerGP = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
    game::Reg::singlePlayerGP->isSinglePlayer = true;
  }
  void TearDown() override {
    run.reset();
    LevelFixture::TearDown();
  }

  // Builds the level in a new play state and starts it through its intro
  // and look-around; the state's first frame of play has run.
  PlayState* start(const std::string& level) {
    build(level);
    passIntro();
    return run->state<PlayState>().get();
  }
  // Builds the level in a new play state; its intro has just opened.
  PlayState* build(const std::string& level) {
    game::Reg::lvlText = level;
    gx::GxG::switchState(gx::make<PlayState>(false));
    run->frame();
    return run->state<PlayState>().get();
  }
  // Frames until the level's intro and look-around have closed, ENTER
  // starting play once the look-around is open; true when play began.
  bool passIntro(int limit = 300) {
    for (int n = 0; n < limit; ++n) {
      PlayState* s = run->state<PlayState>().get();
      if (!s) return false;
      if (!s->subState && !s->_requestedSubState) return true;
      const bool lookAround = dynamic_cast<game::menu::PreLevelMenu*>(s->subState.get());
      if (lookAround) run->pressKey("ENTER");
      run->frame();
      if (lookAround) run->releaseKey("ENTER");
    }
    return false;
  }
  // Joins n lobby players with the default keys of their slots.
  static void joinPlayers(int n) {
    auto& setups = game::menu::multi::MultiMenu::setups;
    setups.clear();
    for (int i = 0; i < 4; ++i) {
      auto setup = gx::make<game::menu::multi::PlayerSetup>(game::util::GamePad::forPlayer(i),
                                                            std::string("quelbrand"));
      setup->joined = i < n;
      setups.push_back(setup);
    }
  }
  PlayState& play() const { return *run->state<PlayState>(); }
  Quelbrand& hero(std::size_t i = 0) const { return *play().players.at(i); }
  const gx::Class* topState(std::size_t i = 0) const { return hero(i).fsm->curState(); }
  // Frames until the predicate holds (checked after each frame); -1 when it
  // does not within the limit.
  template <class F>
  int framesUntil(F done, int limit = 600) {
    for (int n = 1; n <= limit; ++n) {
      run->frame();
      if (done()) return n;
    }
    return -1;
  }
  // A key tapped for one frame.
  void tap(const std::string& key) {
    run->pressKey(key);
    run->frame();
    run->releaseKey(key);
  }

  std::unique_ptr<gx::system::HeadlessRunner> run;
};

// Whether the group lists the object.
inline bool listed(const gx::group::GxGroup* group, const gx::GxBasic* object) {
  for (const gx::Ref<gx::GxBasic>& member : group->members)
    if (member.get() == object) return true;
  return false;
}

// A level drawn as rows of characters: '.' empty, '#' ground, 'o' dark
// ground, 'i' ice, 'L' lava, 'C' castle wall, 'M' a magic tile, '|' a wall; 'S' the spawn point,
// 'P' the exit and 'B' a test block
// ("ent.test.Block") standing on the row below.
inline std::string drawnLevel(
    const std::vector<std::string>& rows,
    const std::string& properties = R"(<property name="time" value="60"/>)") {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  std::string csv, objs;
  int id = 1;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const char cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      int gid = 0;
      if (cell == '#') gid = 6;
      if (cell == '|') gid = 7;
      if (cell == 'L') gid = 23;
      if (cell == 'o') gid = 21;
      if (cell == 'i') gid = 28;
      if (cell == 'M') gid = 16;
      if (cell == 'C') gid = 11;
      const char* name = cell == 'S'   ? "Spawn"
                         : cell == 'P' ? "Portal"
                         : cell == 'B' ? "test.Block"
                                       : nullptr;
      if (name)
        objs += object(name, std::to_string(c * 16 + 8), std::to_string((r + 1) * 16 + 8), id++);
      csv += std::to_string(gid);
      if (c + 1 < width) csv += ",";
    }
    if (r + 1 < height) csv += "\n";
  }
  return tmx(layer(width, height, csv) + "\n" + objects(objs), properties);
}

}  // namespace gametest
