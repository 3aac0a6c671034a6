#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/ent/char/Char.h"
#include "game/ent/char/FSM.h"
#include "game/ent/char/qb/CrownCounter.h"
#include "game/util/GamePad.h"
#include "gx/GxCamera.h"
#include "gx/tile/GxTilemap.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxTimer.h"

namespace game::ent {
class Gib;
class Lightning;
}  // namespace game::ent

namespace game::ent::chr::qb {

class QuelbrandDustEmitter;

// The hero: a 24 x 24 animated sprite with a 12 x 20 hitbox that runs by
// itself the way it faces, stops while a stop key is held, jumps, dies on
// hazards and goes back to its spawn point when the level restarts. Its
// behaviour each frame is the top state of its stack (control, death,
// teleport, head shake); this class holds its graphics, physics, the ground
// probe under its feet, its camera, death and respawn.
class Quelbrand : public Char {
  GX_CLASS(Quelbrand, Char)
 public:
  static constexpr std::int32_t FRAME_SIZE = 24;
  static constexpr double HITBOX_WIDTH = 12;
  static constexpr double HITBOX_HEIGHT = 20;
  static constexpr std::int32_t RUN_ACCEL = 500;
  static constexpr double GRAVITY = 1250;
  static constexpr double MAX_RUN_SPEED = 200;
  static constexpr double RUN_DRAG = 1600;
  static constexpr double JUMP_VELOCITY = -325;
  static constexpr double MAX_ANGULAR = 1250;
  // Seconds after the last floor contact during which a jump still counts.
  static constexpr double JUMP_GRACE = 0.01;
  // Seconds off the floor after which a fall kills.
  static constexpr double MAX_FALL_TIME = 0.8;
  static constexpr double CAMERA_LERP = 8;

  // Out of line: the emitter, bolt and marker are only declared here.
  Quelbrand();
  ~Quelbrand() override;
  void construct(const std::string& asset, gx::Ref<util::GamePad> gp, double X = 0, double Y = 0);
  void destroy() override;

  // Back at the spawn point, alive, under control, camera on it at once.
  void resetEnt() override;
  // Records the spawn point.
  void doneSetup() override;
  void setAnim();
  // Hitbox, gravity, running limits and jump velocity.
  void setPhys();
  void setCamera(gx::GxCamera* c);
  void setCameraFollow(bool instant = true);
  // Shakes this player's camera, and at a quarter strength the cameras of
  // the other players that show this one.
  void shake(double intensity, double duration);
  void update() override;
  void updateAfterCollisions() override;
  // Picks the animation for the motion and the ground.
  void updateAnim();
  void tweenCB_camFollowLerp(double v);
  void tweenCB_velX(double v);
  void tweenCB_alpha(double v);
  // Kills a player that has been off the floor for too long.
  void updateFallDeath();
  // After a teleporter moved the player: the camera catches up slowly.
  void camTeleport();
  // Self-destruct with lightning (the restart key, the time limit).
  void electrocute();
  void die(double respawnDelay = 1.0, double shake = 0.02,
           gx::Ref<gx::util::GxPoint> impulse = nullptr,
           gx::Ref<gx::util::GxPoint> drag = nullptr) override;
  // The respawn timer ran out: the corpse marker, and one more dead player.
  void respawn(gx::util::GxTimer* timer);
  void updateEmitters();

  // The ground under a cell of the level's tilemap: the cell's value when
  // above 0, else its left neighbour's, else its right neighbour's (edges of
  // platforms). nullopt when the cell lies outside the map or there is no
  // tilemap; 0 or less when all three are empty.
  static std::optional<std::int32_t> groundTile(std::int32_t column, std::int32_t row);
  // The level's tilemap (the first of the running play state), or null.
  static gx::tile::GxTilemap* levelTilemap();
  // Plays the animation for facing RIGHT or the one for facing LEFT.
  void playFacing(const std::string& right, const std::string& left, bool force = false);

  static void registerClass();

  std::int32_t idx = 0;
  gx::Ref<FSM> fsm;
  gx::Ref<util::GamePad> gp;
  // Skin name: the sheet is "assets/images/" + asset + ".png".
  std::string asset;
  bool stopDisabled = false;
  bool jumpDisabled = false;
  std::int32_t runAccel = RUN_ACCEL;
  gx::Ref<gx::util::GxPoint> initPos;
  gx::Ref<QuelbrandDustEmitter> dustEmitter;
  bool isOnGrass = true;
  bool isOnIce = false;
  bool isOnLava = false;
  // Frames left during which a moving platform carries the player.
  std::int32_t isOnMovingPlatform = 0;
  bool waitingForPunch = false;
  gx::Ref<gx::util::GxTimer> jumpTimer;
  gx::Ref<gx::util::GxTimer> respawnTimer;
  std::int32_t bossDmg = 0;
  bool lyingDown = false;
  bool electrocuted = false;
  bool beingCrushed = false;
  // The bolt shown by electrocute.
  gx::Ref<Lightning> lightning;
  // The copy of the player drawn above the level while it is shocked.
  gx::Ref<gx::GxSprite> doubleSprite;
  gx::Ref<gx::GxCamera> cam;
  bool justPaused = false;
  // The corpse marker placed by respawn.
  gx::Ref<Gib> gib;
  // This player's race wins, drawn in his own view.
  gx::Ref<CrownCounter> crownCounter;
  double lavaIntensity = 0;
  bool startSoaring = false;
  double timeSinceLastLanded = 0;
  gx::Ref<gx::tweens::GxTween> camTween;

 private:
  // Ice and lava under the feet; true when the player is in the air over
  // the map (the probe has reported it).
  bool updateGroundProbe();
  void startFallDeath();
};

}  // namespace game::ent::chr::qb
