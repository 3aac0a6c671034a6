#pragma once

#include <array>
#include <cstddef>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx::effects::particles {

// The life members an emitter writes into its particles by name, resolved
// once per particle class. A class without one of them ignores writes to it
// and reads it as 0.
class ParticleFields {
 public:
  enum Name : std::size_t {
    LIFESPAN,
    MAX_LIFESPAN,
    START_ALPHA,
    RANGE_ALPHA,
    USE_FADING,
    START_SCALE,
    RANGE_SCALE,
    USE_SCALING,
    START_RED,
    START_GREEN,
    START_BLUE,
    RANGE_RED,
    RANGE_GREEN,
    RANGE_BLUE,
    USE_COLORING,
    COUNT
  };

  // Writes and returns the value.
  Dynamic set(Object& particle, Name name, const Dynamic& value);
  double get(Object& particle, Name name);

 private:
  const Member* resolve(Object& particle, Name name);

  const Class* cls_ = nullptr;
  std::array<const Member*, COUNT> members_{};
};

}  // namespace gx::effects::particles
