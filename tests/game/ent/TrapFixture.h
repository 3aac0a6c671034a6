#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/PlayFixture.h"
#include "game/ent/Gib.h"
#include "game/ent/char/qb/DeadState.h"
#include "gx/animation/GxAnimationController.h"

namespace gametest {

// One level object: its name, the column it is centred on, the map row whose
// top edge it stands on, and its properties as TMX property elements.
struct Placed {
  std::string name;
  int column;
  int row;
  std::string properties;
};

// A level of rows of characters ('#' ground, 'L' lava, '.' empty) with the objects
// placed on it: an object stands on the top edge of its row.
inline std::string placedLevel(const std::vector<std::string>& rows,
                               const std::vector<Placed>& placed) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  std::string csv;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const char cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      csv += cell == '#' ? "6" : cell == 'L' ? "23" : "0";
      if (c + 1 < width) csv += ",";
    }
    if (r + 1 < height) csv += "\n";
  }
  std::string objs;
  int id = 1;
  for (const Placed& p : placed)
    objs += object(p.name, std::to_string(p.column * 16 + 8), std::to_string(p.row * 16 + 8), id++,
                   p.properties);
  return tmx(layer(width, height, csv) + "\n" + objects(objs),
             R"(<property name="time" value="60"/>)");
}

// A play state of traps: finds the level's objects and reads the hero's
// death.
class TrapFixture : public PlayFixture {
 protected:
  // The first level object of class T.
  template <class T>
  T* find(std::size_t nth = 0) const {
    for (const gx::Ref<gx::GxBasic>& member : play().ents->members)
      if (auto* object = dynamic_cast<T*>(member.get()); object && nth-- == 0) return object;
    return nullptr;
  }
  // The death states on the hero's stack: one for each time it was killed.
  int deaths(std::size_t i = 0) const {
    int n = 0;
    for (const auto& state : hero(i).fsm->states)
      if (dynamic_cast<game::ent::chr::qb::DeadState*>(state.get())) ++n;
    return n;
  }
  // Runs until the hero's corpse marker is placed; the most deaths its stack
  // held on the way, or -1 when no marker came within the limit.
  int deathsUntilMarked(int limit = 60) {
    int most = 0;
    const int n = framesUntil(
        [&] {
          most = std::max(most, deaths());
          return listed(play().gibs.get(), hero().gib.get());
        },
        limit);
    return n < 0 ? -1 : most;
  }
  // The marker of a death that did not burn: a tombstone or a cross.
  bool markedUnburnt() const {
    const std::string look = anim(*hero().gib);
    return look == game::ent::Gib::TOMBSTONE || look == game::ent::Gib::CROSS;
  }
  const game::ent::chr::qb::DeadState& lastDeath(std::size_t i = 0) const {
    return dynamic_cast<const game::ent::chr::qb::DeadState&>(*hero(i).fsm->states.back());
  }
  static std::string anim(gx::GxSprite& sprite) { return sprite.animation->get_name(); }
  // The hero stands where it is: the stop key held.
  void holdStop() { run->pressKey("A"); }
};

}  // namespace gametest
