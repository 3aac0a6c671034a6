#pragma once

#include <cstdint>

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "support/Pixels.h"

namespace platformtest {

// A display list with one of each kind of drawing, laid out on a 160 × 120
// black stage: an L-shaped red polygon, a green bitmap, rotated, tinted and
// half-transparent tiles, and a white square hidden by `visible`.
void buildScene(platform::DisplayObjectContainer& root);

// Checks the pixels buildScene draws. Colours may be off by a little where
// a renderer rounds the vertex colour product differently.
void expectScene(const platform::BitmapData& shot);

using testsupport::near;

}  // namespace platformtest
