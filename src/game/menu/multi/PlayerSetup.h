#pragma once

#include <string>

#include "game/util/GamePad.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace game::menu::multi {

// One player of the current or last local match.
class PlayerSetup : public gx::Object {
  GX_CLASS(PlayerSetup, gx::Object)
 public:
  void construct(gx::Ref<util::GamePad> gamePad, const std::string& skin);

  static void registerClass();

  gx::Ref<util::GamePad> gp;
  // The chosen skin's image name; empty when none is chosen.
  std::string asset;
  bool joined = false;
};

}  // namespace game::menu::multi
