#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "gx/effects/particles/GxEmitter.h"

namespace game::util {

// The particles of the game's own effects: plain coloured squares, built
// once with their emitter and hidden until it launches them, and the ranges
// the emitter gives them.
class ParticleSquares {
 public:
  ParticleSquares() = delete;

  using ColorSource = std::function<std::int32_t()>;
  using Range = std::pair<double, double>;

  // One effect's particles and ranges. Ranges left empty keep the engine
  // emitter's defaults.
  struct Look {
    std::int32_t count = 0;
    std::int32_t size = 1;
    // Drawn once per particle.
    ColorSource color{};
    // The particles' allowCollisions, when given.
    std::optional<std::int32_t> collisions{};
    // Start min, start max, end min, end max.
    std::array<double, 4> alpha{1, 1, 0, 0};
    // Start and end tint (low 24 bits).
    std::pair<std::int32_t, std::int32_t> tint{0xFFFFFF, 0xFFFFFF};
    Range xSpeed{0, 0};
    Range ySpeed{0, 0};
    std::optional<Range> spin{};
    // Start min, start max, end min, end max.
    std::optional<std::array<double, 4>> scale{};
    double gravity = 0;
    Range drag{0, 0};
    // The spawn box.
    std::int32_t boxWidth = 0;
    std::int32_t boxHeight = 0;
  };

  // Gives the emitter look.count particles and sets its ranges; its maximum
  // size becomes the count.
  static void build(gx::effects::particles::GxEmitter& emitter, const Look& look);
  // A colour source that always gives color.
  static ColorSource plain(std::int32_t color);
  // One of the three fire colours (red, orange, yellow) with equal odds,
  // from the engine's seeded generator, so a seeded run (a replay, a level
  // picture) repeats its colours.
  static std::int32_t fireColor();
};

}  // namespace game::util
