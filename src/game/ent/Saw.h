#pragma once

#include <cstdint>
#include <vector>

#include "game/ent/Entity.h"
#include "gx/GxSprite.h"
#include "gx/system/GxSound.h"

namespace game::ent {

namespace chr::qb {
class Quelbrand;
}

// A small spinning blade on the floor. A player who touches it dies at once:
// the body is thrown up, spins and lies down. All saws of a level share one
// saw sound that starts itself again each time it ends; the first saw that
// updates starts it.
class Saw : public gx::GxSprite, public virtual Entity {
  GX_CLASS(Saw, gx::GxSprite)
 public:
  static constexpr std::int32_t FRAME_WIDTH = 16;
  static constexpr std::int32_t FRAME_HEIGHT = 10;
  static constexpr double RESPAWN_DELAY = 0.4;
  static constexpr double SHAKE = 0.02;
  static constexpr double THROW_VELOCITY = -260;
  // Degrees a second the body spins; it turns away from its facing.
  static constexpr double SPIN = 900;

  // Every saw of the running level, in set-up order.
  static inline std::vector<gx::Ref<Saw>> saws;
  // The level's saw sound has been started.
  static inline bool inittedSound = false;
  // The saw sound that is playing, or null.
  static inline gx::Ref<gx::system::GxSound> loopedSound;

  static void clearInstanceList() { saws.clear(); }

  void construct(double X = 0, double Y = 0);
  // Joins the level's list.
  void doneSetup() override;
  // The blade spins again.
  void resetEnt() override { animation->play("on"); }
  // Starts the level's saw sound; it starts again each time it ends, as long
  // as a saw exists.
  void loopSound();
  void update() override;
  // Leaves the level's list; the last saw to go ends the saw sound.
  void destroy() override;

  static void registerClass();
  // Program start (tests).
  static void initStatics();

 private:
  void cut(chr::qb::Quelbrand* player);
  static void startLoop();
  // The completion of the shared sound: never bound to one saw, so it never
  // reaches a saw that has gone.
  static void loopEnded();
  static const gx::system::GxSound::Callback& loopCallback();
  // Saws made and not yet destroyed.
  static inline std::int32_t living = 0;
  bool counted = false;
};

}  // namespace game::ent
