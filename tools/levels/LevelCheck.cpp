/*
 * Checks a level's text in two ways and reports the problems as sentences: by building it in a
 * LevelSession, and by reading its XML directly. The build decides first, since a level that
 * yields no play state is reported by that alone. A separate pass builds a whole set of levels and
 * tells which kinds of object from the inventory none of them uses.
 */
#include "levels/LevelCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include <pugixml.hpp>

#include "game/PlayState.h"
#include "game/ent/EntGroup.h"
#include "game/util/TiledLoader.h"
#include "gx/GxObject.h"
#include "gx/GxSprite.h"
#include "gx/tile/GxTilemap.h"
#include "levels/LevelSession.h"
#include "runtime/Class.h"

namespace levels {

namespace {

// Counts teleporters by their "gfx" property, with green standing in when there is none. Two green
// and one of another colour give one problem, for the other colour; a map without teleporters
// gives none, as only colours that occur are counted.
void checkTeleporters(const pugi::xml_node& group, std::vector<std::string>& out) {
  std::map<std::string, int> teleporters;
  for (const pugi::xml_node& object : group.children("object")) {
    const std::string name = object.attribute("name").value();
    if (name != "Teleporter") continue;
    std::string colour = "green";
    for (const pugi::xml_node& p : object.child("properties").children("property"))
      if (std::string(p.attribute("name").value()) == "gfx") colour = p.attribute("value").value();
    ++teleporters[colour];
  }
  for (const auto& [colour, count] : teleporters)
    if (count != 2)
      out.push_back(std::to_string(count) + " teleporters of colour \"" + colour + "\", not two");
}

// Grass grows only on top: a grass-top tile under a solid tile shows a
// stripe of grass inside the ground.
void checkGrassTops(const gx::tile::GxTilemap& map, std::vector<std::string>& out) {
  int buried = 0;
  std::string first;
  // Row 0 has nothing above it, so the scan starts at row 1 and can always look one row up.
  for (std::int32_t row = 1; row < map.heightInTiles; ++row)
    for (std::int32_t column = 0; column < map.widthInTiles; ++column) {
      const std::int32_t above = map.getTile(column, row - 1);
      // A negative tile above is passed over before its collisions are looked up, and a tile that
      // collides with nothing may stand on grass.
      if (map.getTile(column, row) != LevelCheck::GRASS_TOP_TILE || above < 0 ||
          map.getTileCollisions(above) == gx::GxObject::NONE)
        continue;
      // Only the first find, in row order, is named; the rest are just counted, so a badly drawn
      // map still gives one line. Columns and rows count from 0.
      if (buried++ == 0)
        first = "column " + std::to_string(column) + ", row " + std::to_string(row);
    }
  if (buried > 0)
    out.push_back(std::to_string(buried) + " grass-top tiles lie under a solid tile (first: " +
                  first + "); earth goes there");
}

}  // namespace

const std::vector<std::string>& LevelCheck::mapProperties() {
  static const std::vector<std::string> names = {"time", "stopDisabled", "jumpDisabled",
                                                 "rain", "darkness",     "snow"};
  return names;
}

// The build runs first but its findings go into a list of their own, so that the problems of the
// file come before them in the result.
std::vector<std::string> LevelCheck::problems(const std::string& title, const std::string& text) {
  // A file the loader refuses gets the loader's one line: it names what the
  // game cannot read, where a look at the text would only find its symptoms.
  std::vector<std::string> built;
  if (!checkBuilt(title, text, built)) return built;
  std::vector<std::string> out;
  checkFile(text, out);
  out.insert(out.end(), built.begin(), built.end());
  return out;
}

// Appends to the list and stops early where later checks would have nothing sound to look at. An
// unknown property does not stop it.
void LevelCheck::checkFile(const std::string& text, std::vector<std::string>& out) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) {
    out.push_back("the file is no XML");
    return;
  }
  const pugi::xml_node map = doc.child("map");
  if (!map) {
    out.push_back("the file has no map");
    return;
  }
  // A missing properties element needs no test: pugixml gives an empty node, and the loop runs
  // zero times.
  for (const pugi::xml_node& p : map.child("properties").children("property")) {
    const std::string name = p.attribute("name").value();
    const auto& known = mapProperties();
    if (std::find(known.begin(), known.end(), name) == known.end())
      out.push_back("unknown map property \"" + name + "\"");
  }
  // Only layers and object groups are collected, so other children of the map may stand anywhere.
  // The exact comparison refuses a missing, repeated or swapped one, and so the object group
  // looked up afterwards is the only one.
  std::vector<std::string> order;
  for (const pugi::xml_node& child : map.children())
    if (std::string(child.name()) == "layer" || std::string(child.name()) == "objectgroup")
      order.push_back(child.name());
  if (order != std::vector<std::string>{"layer", "objectgroup"}) {
    out.push_back("the map must hold one tile layer, then one object layer");
    return;
  }
  checkTeleporters(map.child("objectgroup"), out);
}

// Returns false only when no play state comes up, with the reason added to the list. A level that
// builds but lacks a time limit or an exit returns true, with those problems listed.
bool LevelCheck::checkBuilt(const std::string& title, const std::string& text,
                            std::vector<std::string>& out) {
  double limit = 0;
  bool exit = false;
  bool built = false;
  {
    // The block ends the session before the loader below builds the level again; what is needed
    // later is copied out into the locals first.
    LevelSession session(title, text);
    if (game::PlayState* play = session.play()) {
      built = true;
      limit = session.limit();
      // Either a portal or at least one boss counts as a way to finish the level.
      exit = play->portal || !play->bosses.empty();
      if (const gx::tile::GxTilemap* map = play->levelTilemap()) checkGrassTops(*map, out);
    }
  }
  if (!built) {
    // The play state only logs why; the loader tells.
    std::string why = "the level builds no player";
    // The loader is run a second time only for the message of its exception. If it succeeds, the
    // maps and entities it made are destroyed here and the general reason stands. Errors of other
    // types pass through to the caller.
    try {
      auto loader = gx::make<game::util::TiledLoader>(text);
      for (const auto& map : loader->tilemaps) map->destroy();
      for (const auto& entity : loader->entities) entity->destroy();
    } catch (const gx::Error& e) {
      why = std::string("the loader fails: ") + e.what();
    }
    out.push_back(why);
    return false;
  }
  // Written as a negation so that a limit that is not a number fails too.
  if (!(limit > 0)) out.push_back("the time limit is not positive");
  if (!exit) out.push_back("the level has no exit and no boss");
  return true;
}

// Apart from "Spawn", these are class names without their leading "ent.", and they must match
// exactly for unusedObjects() to strike them off. Its result keeps this order.
const std::vector<std::string>& LevelCheck::inventory() {
  static const std::vector<std::string> names = {"Spawn",
                                                 "Portal",
                                                 "FlamePit",
                                                 "Saw",
                                                 "Teleporter",
                                                 "Elevator",
                                                 "JumpPad",
                                                 "Switcher",
                                                 "Platform",
                                                 "SpikyThumper",
                                                 "char.dorc.DumbOrc",
                                                 "SignPost",
                                                 "Wall",
                                                 "Booster",
                                                 "Thumper",
                                                 "Hint",
                                                 "skeleton.Skeleton",
                                                 "skeleton.Wizard",
                                                 "Hut",
                                                 "mortar.MortarFence"};
  return names;
}

// Builds each level and collects the classes of the entities in its group. Levels that give no
// play state are skipped, so an object found only in such a level is reported as unused.
std::vector<std::string> LevelCheck::unusedObjects(
    const std::vector<std::pair<std::string, std::string>>& levels) {
  static const std::string PREFIX = "ent.";
  // The players come from the spawn point, not from a class of that name.
  static const std::string PLAYER = "ent.char.qb.Quelbrand";
  std::set<std::string> used;
  for (const auto& [title, text] : levels) {
    LevelSession session(title, text);
    const game::PlayState* play = session.play();
    if (!play) continue;
    // A spawn point is known by the players it produces, so any player marks it as used.
    if (!play->players.empty()) used.insert("Spawn");
    for (const auto& member : play->ents->members) {
      const gx::Class* c = member ? member->getClass() : nullptr;
      if (!c) continue;
      // Cutting the prefix turns "ent.char.dorc.DumbOrc" into the inventory's "char.dorc.DumbOrc".
      // Classes outside "ent." are ignored.
      if (c->name() != PLAYER && c->name().rfind(PREFIX, 0) == 0)
        used.insert(c->name().substr(PREFIX.size()));
    }
  }
  std::vector<std::string> unused;
  for (const std::string& name : inventory())
    if (!used.count(name)) unused.push_back(name);
  return unused;
}

}  // namespace levels
