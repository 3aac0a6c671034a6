/*
 * Fills the shared list of lobby skins and registers the class.
 */
#include "game/menu/multi/Skin.h"

#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

void Skin::construct(const std::string& name) {
  asset = name;
  locked = false;
}

void Skin::init() {
  // Clearing first keeps a second call from appending nine more. "cancel" must stay last, because
  // cancelIdx() is the size minus one, 8 for this list.
  skins.clear();
  for (const char* name : {"quelbrand", "squire", "jester", "hooded", "orcknight", "fairmaiden",
                           "princesspaladin", "goldenknight", "cancel"})
    skins.push_back(gx::make<Skin>(name));
}

void Skin::registerClass() {
  gx::ClassBuilder<Skin>("menu.multi.Skin")
      .constructor<std::string>({std::string()})
      .field("asset", &Skin::asset)
      .field("locked", &Skin::locked)
      .staticField("skins", &Skin::skins)
      .staticMethod("init", &Skin::init);
}

}  // namespace game::menu::multi
