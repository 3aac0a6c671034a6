#pragma once

#include <string>

namespace platform {

// How drawn pixels meet the pixels below them. The colour modes mix the two
// colours and then lay the result over the destination by the source's
// alpha; ALPHA and ERASE change only the destination's alpha (kept where the
// source is opaque, cleared where it is opaque, respectively).
enum class BlendMode {
  NORMAL,
  LAYER,
  ADD,
  SUBTRACT,
  MULTIPLY,
  SCREEN,
  LIGHTEN,
  DARKEN,
  DIFFERENCE,
  OVERLAY,
  HARDLIGHT,
  INVERT,
  ALPHA,
  ERASE,
};

// The mode named in lower case ("add", "multiply", "screen", ...); NORMAL
// for an empty or unknown name.
BlendMode blendModeFromName(const std::string& name);

}  // namespace platform
