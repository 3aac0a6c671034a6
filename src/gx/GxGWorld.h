#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Ref.h"

namespace gx {
class GxBasic;
class GxCamera;
class GxObject;
class GxSprite;
namespace util {
class GxRect;
}
}  // namespace gx

// The default camera, the game's size, the world and its overlap tests
// (part of GxG, see gx/GxG.h).
namespace gx::GxG {

// The default camera; null before the first camera reset.
extern Ref<GxCamera> camera;
// Logical game size in pixels.
extern std::int32_t width;
extern std::int32_t height;
// The area covered by the quad tree of overlap tests.
extern Ref<util::GxRect> worldBounds;
// Depth setting of the quad tree used by overlap.
extern std::int32_t worldDivisions;

// Offers every pair of existing, colliding objects of the first object or
// group (the current state when null) against the second (or against
// itself when null or the same) whose swept areas overlap to the process
// callback, then, if it accepts, to the notify callback; true when a pair
// counted. A callback may start another test.
// The callbacks are the quad tree's (GxQuadTree::NotifyCallback and
// ProcessCallback).
using NotifyCallback = std::function<void(GxObject*, GxObject*)>;
using ProcessCallback = std::function<bool(GxObject*, GxObject*)>;
bool overlap(GxBasic* objectOrGroup1 = nullptr, GxBasic* objectOrGroup2 = nullptr,
             const NotifyCallback& notifyCallback = nullptr,
             const ProcessCallback& processCallback = nullptr);
// overlap with GxObject::separate as the process callback.
bool collide(GxBasic* objectOrGroup1 = nullptr, GxBasic* objectOrGroup2 = nullptr,
             const NotifyCallback& notifyCallback = nullptr);
// Whether the two sprites touch where both are at least alphaTolerance
// opaque (util::GxCollision::pixelPerfectCheck).
bool pixelPerfectOverlap(GxSprite* sprite1, GxSprite* sprite2, std::int32_t alphaTolerance = 255,
                         GxCamera* camera = nullptr);

}  // namespace gx::GxG
