#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/PlayFixture.h"
#include "game/ent/Boss.h"
#include "game/ent/EntGroup.h"
#include "gx/util/GxPoint.h"

namespace gametest {

// A level object drawn by one character: its object name and its TMX
// properties (property elements).
struct Drawn {
  std::string name;
  std::string properties;
};

// drawnLevel with more level objects: each cell holding one of the keys of
// `more` places that object standing on the row below, as 'S' places the
// spawn.
inline std::string drawnLevelWith(
    std::vector<std::string> rows, const std::map<char, Drawn>& more,
    const std::string& mapProperties = R"(<property name="time" value="60"/>)") {
  std::string extra;
  int id = 100;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const auto found = more.find(rows[r][c]);
      if (found == more.end()) continue;
      extra += object(found->second.name, std::to_string(c * 16 + 8),
                      std::to_string((r + 1) * 16 + 8), id++, found->second.properties);
      rows[r][c] = '.';
    }
  }
  std::string text = drawnLevel(rows, mapProperties);
  const std::size_t end = text.find("</objectgroup>");
  text.insert(end, extra);
  return text;
}

// A boss that only records what it hears ("ent.test.EarBoss", object name
// "test.EarBoss").
class EarBoss : public gx::GxSprite, public virtual game::ent::Entity, public game::ent::Boss {
  GX_CLASS(EarBoss, gx::GxSprite)
 public:
  void construct(double X, double Y) { GxSprite::construct(X, Y); }
  void doneSetup() override {}
  void resetEnt() override {}
  gx::Ref<gx::util::GxPoint> getFocusPoint() override { return gx::util::GxPoint::get(x, y); }
  void playerTeleported(std::int32_t count, bool last) override { heard.emplace_back(count, last); }
  // Registered once, however often the tests ask.
  static void registerOnce();
  std::vector<std::pair<std::int32_t, bool>> heard;
};

// The level objects of class T in the play state's objects, in order.
template <class T>
std::vector<T*> entsOf(const game::PlayState& s) {
  std::vector<T*> found;
  for (const gx::Ref<gx::GxBasic>& member : s.ents->members)
    if (auto* t = dynamic_cast<T*>(member.get())) found.push_back(t);
  return found;
}

// How many times the group lists the object.
inline int timesListed(const gx::group::GxGroup* group, const gx::GxBasic* object) {
  int n = 0;
  for (const gx::Ref<gx::GxBasic>& member : group->members) n += member.get() == object;
  return n;
}

}  // namespace gametest
