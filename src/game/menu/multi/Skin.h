#pragma once

#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace game::menu::multi {

// A character look of the lobby. A ready player holds the lock of the skin
// he picked, so no other slot can ready with it. The last entry is no
// character but the leave choice, and is never locked.
class Skin : public gx::Object {
  GX_CLASS(Skin, gx::Object)
 public:
  void construct(const std::string& asset = "");

  // Every lobby starts from the nine skins, none locked.
  static void init();
  // The index of the leave choice.
  static std::int32_t cancelIdx() { return static_cast<std::int32_t>(skins.size()) - 1; }

  static void registerClass();

  static inline std::vector<gx::Ref<Skin>> skins;

  // The sheet "assets/images/" + asset + ".png".
  std::string asset;
  bool locked = false;
};

}  // namespace game::menu::multi
