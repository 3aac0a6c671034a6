#pragma once

#include <cstdint>

#include "gx/effects/particles/GxEmitter.h"

namespace game::ent::chr::qb {

class Quelbrand;

// Dust thrown backwards from the feet of a running hero, coloured after the
// ground under it; none on ice and fading tiles. The hero switches it on and
// off each frame.
class QuelbrandDustEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(QuelbrandDustEmitter, gx::effects::particles::GxEmitter)
 public:
  static constexpr std::int32_t GREEN = static_cast<std::int32_t>(0xFF6DAA2C);
  static constexpr std::int32_t ORANGE = static_cast<std::int32_t>(0xFFD27D2C);
  static constexpr std::int32_t PALE = static_cast<std::int32_t>(0xFFDEEED6);
  static constexpr std::int32_t PARTICLES = 12;
  static constexpr std::int32_t GRAIN_SIZE = 4;

  // The hero is borrowed: it holds this emitter, never the other way round.
  void construct(Quelbrand* parent);
  void destroy() override;
  void update() override;
  // Recolours every grain when the colour changes.
  void changeColor(std::int32_t color);

  static void registerClass();

  Quelbrand* parent = nullptr;
  std::int32_t currentColor = GREEN;

 private:
  void followFeet();
  void colourFromGround();
};

}  // namespace game::ent::chr::qb
