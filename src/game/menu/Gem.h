#pragma once

#include <cstdint>

#include "gx/GxSprite.h"

namespace game::menu {

// The completion gem over a level icon: empty, blue or green.
class Gem : public gx::GxSprite {
  GX_CLASS(Gem, gx::GxSprite)
 public:
  static constexpr std::int32_t EMPTY = 0;
  static constexpr std::int32_t GREEN = 1;
  static constexpr std::int32_t BLUE = 2;

  void construct(double x = 0, double y = 0);
  // Any state other than EMPTY and GREEN shows blue.
  void setState(std::int32_t state);

  static void registerClass();
};

}  // namespace game::menu
