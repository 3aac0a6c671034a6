#pragma once

#include "gx/GxObject.h"
#include "gx/effects/particles/GxEmitter.h"

namespace game::ent {

// Pale motes rising slowly inside an exit portal or a teleporter: one every
// 0.6 s, or every 0.2 s once a player has gone through the portal. Built
// and started by its owner's first update; it never stops by itself.
class PortalEmitter : public gx::effects::particles::GxEmitter {
  GX_CLASS(PortalEmitter, gx::effects::particles::GxEmitter)
 public:
  void construct(gx::GxObject* parent);

  // The fast rate, for the rest of this emitter's life.
  void teleport() { frequency = 0.2; }
  // A new emitter for the owner, in the play state's emitters and run
  // ahead (warmUp).
  static gx::Ref<PortalEmitter> attach(gx::GxObject* owner);
  // Takes the emitter out of the play state's emitters and destroys it (it
  // lets go of its owner); emitter becomes null.
  static void detach(gx::Ref<gx::GxBasic>& emitter);
  // Runs the emitter ahead by a random 4 x [R / 4, R] updates (R the
  // engine's updates a second), so that doorways of one level do not pulse
  // together and their motes are already flowing when the level shows.
  void warmUp();
  // To the owner's position plus (6, 6), then the emitter's update.
  void update() override;
  void destroy() override;

  static void registerClass();

  // The owner; held until the emitter is destroyed. An owner that keeps its
  // emitter and ends before it must destroy it (or let go of it).
  gx::Ref<gx::GxObject> parent;
};

}  // namespace game::ent
