/*
 * Drives the hero's body around a stack of states: update() runs the stack and then the base
 * class, and updateAfterCollisions() reads the tile under the feet once contacts are known. Deaths
 * go through die(), which starts a timer and pushes DeadState; the timer ends in respawn(), which
 * leaves the corpse marker and raises Reg::s->deadPlayers. The trip back to the spawn point is
 * resetEnt()'s work and relies on doneSetup() having stored it. The flag affected decides whether
 * a death still starts the timer.
 */
#include "game/ent/char/qb/Quelbrand.h"

#include <cmath>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/EntGroup.h"
#include "game/ent/Gib.h"
#include "game/ent/Lightning.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/QuelbrandDustEmitter.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxGTime.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/tweens/misc/NumTween.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

namespace GxG = gx::GxG;
using gx::GxObject;

namespace {

// One row of the animation table. Frame numbers index the skin's sheet, so skins must share one
// frame layout.
struct Anim {
  const char* name;
  gx::animation::GxAnimationController::Frames frames;
  std::int32_t fps;
  bool looped;
};

// Built on the first call and then shared by later players. A pass lasts the frame count divided
// by fps: the six frames of "spinning" at 24 fps take 0.25 s.
const std::vector<Anim>& animations() {
  static const std::vector<Anim> table = {
      {"idle", {0}, 10, true},
      {"run", {0, 1, 2, 3}, 10, true},
      {"idlereverse", {5}, 10, true},
      {"runreverse", {5, 6, 7, 8}, 10, true},
      {"shocked", {4}, 30, false},
      {"spinning", {9, 10, 11, 12, 13, 14}, 24, true},
      {"spinningreverse", {14, 13, 12, 11, 10, 9}, 24, true},
      {"punch", {15, 16, 17, 18, 18, 18, 18, 18, 18, 18, 18, 17, 16, 15}, 48, false},
      {"punchreverse", {19, 20, 21, 22, 22, 22, 22, 22, 22, 22, 22, 21, 20, 19}, 48, false},
      {"shakehead", {23, 24, 25, 26, 27, 28, 29, 30, 23, 24, 25, 26, 27, 28, 29, 30}, 12, false},
  };
  return table;
}

bool isIce(std::int32_t tile) {
  return tile == 27 || tile == 28;
}
// Tiles 20 and 21 lie outside this range, although the dust emitter gives them the same colour as
// lava.
bool isLava(std::int32_t tile) {
  return tile >= 22 && tile <= 24;
}

// Null options leave a tween at the library's defaults; the tweens below all take them from here.
gx::tweens::GxTween::Options linearOneShot() {
  return nullptr;
}

// A single player's self-destruct freezes the elevators, crushers, the
// skeleton's strikers and the orcs while the level restarts. Classes are
// matched by name, exactly, except the strikers, whose subclasses count too.
void freezeHazards() {
  if (!Reg::s || !Reg::s->ents) return;
  const gx::Registry& registry = gx::Registry::instance();
  const gx::Class* striker = registry.findClass("ent.skeleton.ThumperSprite");
  // The loop walks a copy of the list, so it does not depend on the group staying unchanged. If
  // the striker class is not registered, striker is null and just that test drops out.
  const std::vector<gx::Ref<gx::GxBasic>> members = Reg::s->ents->members;
  for (const gx::Ref<gx::GxBasic>& member : members) {
    if (!member) continue;
    const gx::Class* cls = member->getClass();
    bool frozen = striker && cls->isSubclassOf(striker);
    for (const char* name :
         {"ent.Elevator", "ent.ThumperTop", "ent.ThumperTopSpiky", "ent.char.dorc.DumbOrc"})
      frozen = frozen || cls->name() == name;
    if (frozen) member->set_active(false);
  }
}

}  // namespace

Quelbrand::Quelbrand() = default;
Quelbrand::~Quelbrand() = default;

// The skin must be in asset before setAnim() builds the sheet's path from it. The bolt, the double
// and the marker are made here, killed at once, and brought out again by electrocute() and
// respawn().
void Quelbrand::construct(const std::string& skin, gx::Ref<util::GamePad> binding, double X,
                          double Y) {
  timeSinceLastLanded = 0;
  startSoaring = justPaused = waitingForPunch = false;
  isOnMovingPlatform = 0;
  isOnIce = isOnLava = false;
  isOnGrass = true;
  initPos = gx::make<gx::util::GxPoint>(0.0, 0.0);
  runAccel = RUN_ACCEL;
  stopDisabled = jumpDisabled = false;
  idx = 0;
  Char::construct(X, Y);
  asset = skin;
  gp = std::move(binding);
  fsm = gx::make<FSM>();
  fsm->push(gx::make<CtrlState>(this));
  jumpTimer = gx::make<gx::util::GxTimer>(JUMP_GRACE);
  setAnim();
  setPhys();
  if (Reg::s && Reg::s->chars) Reg::s->chars->add(gx::Ref<gx::GxBasic>(this));
  bossDmg = 0;
  lyingDown = electrocuted = beingCrushed = false;
  lightning = gx::make<Lightning>();
  lightning->kill();
  doubleSprite = gx::make<gx::GxSprite>(x, y);
  doubleSprite->kill();
  gib = gx::make<Gib>();
  gib->kill();
  lavaIntensity = 0;
  crownCounter = gx::make<CrownCounter>();
  if (Reg::s && Reg::s->hud) Reg::s->hud->add(crownCounter);
  // A player without a pad uses score slot 0. A negative pad index becomes a huge std::size_t,
  // fails the bounds test and leaves the counter's score unset.
  const auto pad = gp ? static_cast<std::size_t>(gp->idx) : 0;
  if (Reg::multiplayer && pad < Reg::scores.size()) crownCounter->setScore(Reg::scores[pad]);
}

// The respawn timer and the camera tween call back into this object, so they are cancelled before
// the base class takes it down. A camera that already follows something else keeps its target.
void Quelbrand::destroy() {
  if (cam && cam->target.get() == this) cam->follow(nullptr);
  cam = nullptr;
  if (respawnTimer) respawnTimer->cancel();
  respawnTimer = nullptr;
  if (jumpTimer) jumpTimer->cancel();
  if (camTween) camTween->cancel();
  camTween = nullptr;
  // The states borrow this player; they go with the stack.
  if (fsm) fsm->clear();
  // The dust stays in the emitters' group; it must not follow a player that
  // has gone.
  if (dustEmitter) dustEmitter->parent = nullptr;
  dustEmitter = nullptr;
  if (doubleSprite) doubleSprite->destroy();
  // The bolt and the marker hold this player while they show it.
  if (lightning) lightning->destroy();
  if (gib) gib->destroy();
  Char::destroy();
}

// Undoes what the ways of dying and TeleportState changed: collisions, spin, tint, gravity and the
// state stack. The position is restored before setCameraFollow(), because that call jumps the view
// to wherever the player is at that moment.
void Quelbrand::resetEnt() {
  Char::resetEnt();
  allowCollisions = GxObject::ANY;
  set_x(initPos->x);
  set_y(initPos->y);
  angularVelocity = angularAcceleration = 0;
  set_angle(0);
  velocity->set(0, 0);
  acceleration->x = 0;
  timeSinceLastLanded = 0;
  scale->set(1, 1);
  // Clearing first drops a DeadState or TeleportState, so control is the one state left on the
  // stack.
  fsm->clear();
  fsm->push(gx::make<CtrlState>(this));
  setPhys();
  set_color(0xFFFFFF);
  animation->play("idle", true);
  setCameraFollow();
  set_facing(GxObject::RIGHT);
  isOnIce = isOnLava = false;
  isOnMovingPlatform = 0;
  waitingForPunch = false;
  bossDmg = 0;
  lyingDown = electrocuted = beingCrushed = false;
  lightning->kill();
  justPaused = false;
  lavaIntensity = 0;
  // A respawn still pending from before the reset would otherwise place a marker and count a dead
  // player who is alive again.
  if (respawnTimer) respawnTimer->cancel();
}

// Until this runs initPos is (0, 0), so the level must have placed the player before it is called,
// and it must come before any reset.
void Quelbrand::doneSetup() {
  initPos->set(x, y);
}

void Quelbrand::setAnim() {
  setFacingFlip(GxObject::LEFT, true, false);
  // Facing left mirrors the frames in addition to playFacing() choosing the reverse animations, so
  // both have to agree with the sheet.
  setFacingFlip(GxObject::RIGHT, false, false);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/" + asset + ".png"), FRAME_SIZE,
                              FRAME_SIZE);
  for (const Anim& a : animations()) animation->add(a.name, a.frames, a.fps, a.looped);
}

// The hitbox sits at the bottom centre of the frame: offset x is (24 - 12) * 0.5 = 6 and offset y
// is 24 - 20 = 4. Width and height are set before the offsets that are computed from them.
void Quelbrand::setPhys() {
  set_width(HITBOX_WIDTH);
  offset->x = (FRAME_SIZE - width) * 0.5;
  set_height(HITBOX_HEIGHT);
  offset->y = FRAME_SIZE - height;
  maxAngular = MAX_ANGULAR;
  acceleration->y = GRAVITY;
  maxVelocity->x = MAX_RUN_SPEED;
  drag->x = RUN_DRAG;
  drag->y = 0;
  jumpVel = JUMP_VELOCITY;
}

void Quelbrand::setCamera(gx::GxCamera* c) {
  cam = gx::Ref<gx::GxCamera>(c);
  if (crownCounter) crownCounter->setCam(c);
}

void Quelbrand::setCameraFollow(bool instant) {
  if (!cam) return;
  // The lerp and the dead zone are assigned after follow(), so these values are the ones that
  // stand.
  cam->follow(this, gx::GxCamera::STYLE_LOCKON);
  cam->followLerp = CAMERA_LERP;
  cam->deadzone = gx::util::GxRect::get(48, 36, 24, 108);
  if (!instant) return;
  // Puts the player 12 * 4.9 = 58.8 pixels from the left edge of the view, so the hitbox spans
  // 58.8 to 70.8, inside the dead zone's 48 to 72. Its top lies 20 * 2.8 = 56 pixels above the
  // bottom of a view Reg::height tall.
  cam->scroll->set(x - width * 4.9, y + height * 2.8 - Reg::height);
  cam->setScrollTarget(cam->scroll->x, cam->scroll->y);
}

// Other players' cameras shake for half the time as well. A default death of 0.02 for 1 s reaches
// them as 0.005 for 0.5 s, before Reg::shakeMult, which scales both; a multiplier of 0 gives zero
// intensity.
void Quelbrand::shake(double intensity, double duration) {
  if (cam) cam->shake(intensity * Reg::shakeMult, duration);
  if (!Reg::s) return;
  const std::vector<gx::Ref<Quelbrand>> players = Reg::s->players;
  for (const gx::Ref<Quelbrand>& other : players) {
    if (other.get() == this || !other->cam || !isOnScreen(other->cam.get())) continue;
    other->cam->shake(intensity * 0.25 * Reg::shakeMult, duration * 0.5, nullptr, false);
  }
}

void Quelbrand::update() {
  // The extra reference keeps the stack alive while its update runs, even if a state replaces or
  // drops fsm. States act before Char::update(), so what they set is in place when the base class
  // runs.
  gx::Ref<FSM> stack = fsm;
  stack->update();
  Char::update();
  // A standing player sits on whole pixels.
  if (velocity->x == 0 && isOnMovingPlatform == 0 && x == last->x) set_x(std::floor(x + 0.5));
}

// The cast also gives null when the first member is empty or not a tilemap, so callers have one
// case to test.
gx::tile::GxTilemap* Quelbrand::levelTilemap() {
  if (!Reg::s || !Reg::s->tilemaps || Reg::s->tilemaps->members.empty()) return nullptr;
  return dynamic_cast<gx::tile::GxTilemap*>(Reg::s->tilemaps->members.front().get());
}

std::optional<std::int32_t> Quelbrand::groundTile(std::int32_t column, std::int32_t row) {
  gx::tile::GxTilemap* map = levelTilemap();
  if (!map || column < 0 || column >= map->widthInTiles || row < 0 || row >= map->heightInTiles)
    return std::nullopt;
  std::int32_t tile = map->getTile(column, row);
  // The neighbour is read just when the cell itself is empty and the neighbour is inside the map:
  // in column 0 the left one is skipped, in the last column the right one.
  if (tile <= 0 && column - 1 >= 0) tile = map->getTile(column - 1, row);
  if (tile <= 0 && column + 1 < map->widthInTiles) tile = map->getTile(column + 1, row);
  return tile;
}

// Lava is cleared here and must be found again by the probe each time, while isOnIce keeps its
// value through a jump or over an empty cell. The normal speed limit comes back when the player
// has floor contact.
void Quelbrand::updateAfterCollisions() {
  updateEmitters();
  isOnLava = false;
  // Over the map and in the air the probe has told the achievements already.
  if (!updateGroundProbe()) {
    if (isTouching(GxObject::DOWN))
      maxVelocity->x = MAX_RUN_SPEED;
    else
      Reg::sendPlayerEvent(AchievementEvent::PlayerOffGround, idx);
  }
  doubleSprite->setPosition(x, y);
}

// Looks 2 pixels behind the centre and 2 below the feet. With the map at (0, 0) and the player at
// (100, 50) facing right, the point is x = 100 + 6 - 2 = 104, y = 50 + 20 + 2 = 72. A false result
// covers both standing and being outside the map, which the caller tells apart by floor contact.
bool Quelbrand::updateGroundProbe() {
  gx::tile::GxTilemap* map = levelTilemap();
  if (!map) return false;
  const double dx = facing == GxObject::LEFT ? 2 : -2;
  const auto column =
      static_cast<std::int32_t>(std::floor((x + width * 0.5 - map->x + dx) / Reg::tileSize));
  const auto row = static_cast<std::int32_t>(std::floor((y + height + 2 - map->y) / Reg::tileSize));
  if (column < 0 || column >= map->widthInTiles || row < 0 || row >= map->heightInTiles)
    return false;
  if (!isTouching(GxObject::DOWN)) {
    Reg::sendPlayerEvent(AchievementEvent::PlayerOffGround, idx);
    return true;
  }
  const std::optional<std::int32_t> tile = groundTile(column, row);
  if (!tile || *tile <= 0) return false;
  // The old value is kept so that the slip sound plays on the step onto ice and not on every frame
  // spent there.
  const bool wasOnIce = isOnIce;
  isOnIce = isIce(*tile);
  isOnLava = isLava(*tile);
  if (isOnIce && !wasOnIce) Audio::play(Audio::SLIP);
  return false;
}

void Quelbrand::playFacing(const std::string& right, const std::string& left, bool force) {
  animation->play(facing == GxObject::LEFT ? left : right, force);
}

// The shocked picture outranks spinning and idling but gives way to running. electrocute() sets
// the velocity to zero, which falls within the 0.1 threshold, so the picture holds.
void Quelbrand::updateAnim() {
  const bool shocked = animation->get_name() == "shocked";
  if (!shocked && isOnIce)
    playFacing("spinning", "spinningreverse");
  else if (velocity->x > 0.1 || velocity->x < -0.1)
    playFacing("run", "runreverse");
  else if (!shocked)
    playFacing("idle", "idlereverse");
}

// The first call just creates the emitter, whose constructor reads this player's position and
// width; switching it starts with the next call. Dust needs floor contact in wasTouching and more
// than 30 pixels per second sideways.
void Quelbrand::updateEmitters() {
  if (!dustEmitter) {
    dustEmitter = gx::make<QuelbrandDustEmitter>(this);
    if (Reg::s && Reg::s->emitters) Reg::s->emitters->add(dustEmitter);
    return;
  }
  dustEmitter->on = isOnGrass && (wasTouching & GxObject::DOWN) != 0 && std::fabs(velocity->x) > 30;
}

// A tween can outlast the camera, hence the test.
void Quelbrand::tweenCB_camFollowLerp(double v) {
  if (cam) cam->followLerp = v;
}

void Quelbrand::tweenCB_velX(double v) {
  velocity->x = v;
}

void Quelbrand::tweenCB_alpha(double v) {
  set_alpha(v);
}

// The tween raises the lerp from 3.5 back to CAMERA_LERP, 8, over two seconds. It is kept in
// camTween so that a fatal fall or destroy() can stop it.
void Quelbrand::camTeleport() {
  if (!cam) return;
  cam->followLerp = 3.5;
  camTween = gx::tweens::GxTween::num(
      3.5, CAMERA_LERP, 2, linearOneShot(),
      gx::Delegate<void(double)>::bind(this, &Quelbrand::tweenCB_camFollowLerp));
}

void Quelbrand::updateFallDeath() {
  if (isTouching(GxObject::DOWN))
    timeSinceLastLanded = 0;
  else
    timeSinceLastLanded += GxG::elapsed;
  // Soaring buys one extra MAX_FALL_TIME. A counter at 0.1 s drops to 0.1 - 0.8 = -0.7 s, so the
  // fall kills after 1.5 s more instead of 0.7 s. Clearing the flag keeps the bonus from being
  // granted again on the next frame.
  if (startSoaring) {
    timeSinceLastLanded -= MAX_FALL_TIME;
    startSoaring = false;
  }
  if (affected && timeSinceLastLanded > MAX_FALL_TIME) startFallDeath();
}

// In single play the camera just lets go and the body spins down. In multiplayer the sideways
// motion is also braked and the camera returns after a second.
void Quelbrand::startFallDeath() {
  // A teleport tween still running would write followLerp at the same time as the fade started
  // below.
  if (camTween) camTween->cancel();
  camTween = nullptr;
  const auto lerpTo = [this](double to, double duration) {
    if (!cam) return;
    gx::tweens::GxTween::num(
        cam->followLerp, to, duration, linearOneShot(),
        gx::Delegate<void(double)>::bind(this, &Quelbrand::tweenCB_camFollowLerp));
  };
  // The camera lets the falling body go.
  lerpTo(0, Reg::shakeMult <= 0 ? 0.4 : 0.2);
  // Spins the body the way it faces: 500 * 2 = 1000 facing right, -1000 facing left.
  angularAcceleration = runAccel * 2 * (facing == GxObject::LEFT ? -1 : 1);
  die();
  Audio::play(Audio::DEATH_FALL);
  allowCollisions = GxObject::NONE;
  if (!Reg::multiplayer) return;
  acceleration->x = 0;
  gx::tweens::GxTween::num(velocity->x, 0, 0.2, linearOneShot(),
                           gx::Delegate<void(double)>::bind(this, &Quelbrand::tweenCB_velX));
  // The waiting player's camera follows the body again.
  gx::make<gx::util::GxTimer>(
      1.0, gx::delegate([self = gx::Ref<Quelbrand>(this), lerpTo](gx::util::GxTimer*) {
        // The captured self keeps the player's memory valid until the timer fires, which lerpTo
        // needs because it holds a plain this. A player that no longer exists is left alone.
        if (self->exists) lerpTo(6, 0.2);
      }),
      1);
}

// Does nothing to a player who is not affected, so a second press during the death has no effect
// once that flag is down. The flag electrocuted tells respawn() which extra things to undo.
void Quelbrand::electrocute() {
  if (!affected) return;
  electrocuted = true;
  animation->play("shocked", true);
  die(0.5, 0.01);
  // The motion is stopped after die(), so nothing that call set moving remains. Gravity goes to
  // zero too; respawn() puts it back.
  velocity->set(0, 0);
  acceleration->set(0, 0);
  lightning->revive();
  lightning->config(this);
  if (Reg::s && Reg::s->hud) Reg::s->hud->add(lightning);
  doubleSprite->revive();
  doubleSprite->setPosition(x, y);
  // The double takes over the player's graphic first, then the hitbox offset and facing, so that
  // it covers the player exactly. updateAfterCollisions() keeps it in place.
  doubleSprite->loadGraphicFromSprite(this);
  doubleSprite->offset->set(offset->x, offset->y);
  doubleSprite->animation->play("shocked");
  doubleSprite->setFacingFlip(GxObject::LEFT, true, false);
  doubleSprite->setFacingFlip(GxObject::RIGHT, false, false);
  doubleSprite->set_facing(facing);
  if (Reg::s && Reg::s->hud) Reg::s->hud->add(doubleSprite);
  if (!Reg::multiplayer) freezeHazards();
}

void Quelbrand::die(double respawnDelay, double shakeIntensity, gx::Ref<gx::util::GxPoint> impulse,
                    gx::Ref<gx::util::GxPoint> drag) {
  // Tested before Char::die() runs. A call for a player no longer affected still reaches the base
  // class and pushes a DeadState, but starts no second timer, so that death is not counted twice.
  if (affected) {
    respawnTimer = gx::make<gx::util::GxTimer>(
        respawnDelay, gx::util::GxTimer::Callback::bind(this, &Quelbrand::respawn), 1);
    shake(shakeIntensity, respawnDelay);
  }
  Char::die(respawnDelay, shakeIntensity, impulse, drag);
  fsm->push(gx::make<DeadState>(this, impulse.get(), drag.get()));
}

// After an electrocution the shocked picture is swapped for an idle one tinted black, and the bolt
// and the double leave the HUD. This comes before gib->config(), which is handed the player in its
// final look. The player is not moved here.
void Quelbrand::respawn(gx::util::GxTimer*) {
  if (electrocuted) {
    playFacing("idle", "idlereverse");
    set_color(0x000000);
    acceleration->y = GRAVITY;
    if (Reg::s && Reg::s->hud) {
      Reg::s->hud->remove(lightning, true);
      Reg::s->hud->remove(doubleSprite, true);
    }
    lightning->kill();
    doubleSprite->kill();
  }
  gib->config(this, burnt);
  if (Reg::s && Reg::s->gibs) Reg::s->gibs->add(gib);
  if (Reg::s) Reg::s->deadPlayers += 1;
}

// The default arguments are repeated because a C++ member pointer does not carry them. The sprite
// copy is registered as "double", a C++ keyword, which is why the member has a longer name.
void Quelbrand::registerClass() {
  gx::ClassBuilder<Quelbrand>("ent.char.qb.Quelbrand")
      .extends<Char>()
      .constructor<std::string, gx::Ref<util::GamePad>, double, double>({0.0, 0.0})
      .field("idx", &Quelbrand::idx)
      .field("fsm", &Quelbrand::fsm)
      .field("gp", &Quelbrand::gp)
      .field("asset", &Quelbrand::asset)
      .field("stopDisabled", &Quelbrand::stopDisabled)
      .field("jumpDisabled", &Quelbrand::jumpDisabled)
      .field("runAccel", &Quelbrand::runAccel)
      .field("initPos", &Quelbrand::initPos)
      .field("isOnGrass", &Quelbrand::isOnGrass)
      .field("isOnIce", &Quelbrand::isOnIce)
      .field("isOnLava", &Quelbrand::isOnLava)
      .field("isOnMovingPlatform", &Quelbrand::isOnMovingPlatform)
      .field("waitingForPunch", &Quelbrand::waitingForPunch)
      .field("jumpTimer", &Quelbrand::jumpTimer)
      .field("respawnTimer", &Quelbrand::respawnTimer)
      .field("bossDmg", &Quelbrand::bossDmg)
      .field("lyingDown", &Quelbrand::lyingDown)
      .field("electrocuted", &Quelbrand::electrocuted)
      .field("beingCrushed", &Quelbrand::beingCrushed)
      .field("lightning", &Quelbrand::lightning)
      .field("double", &Quelbrand::doubleSprite)
      .field("gib", &Quelbrand::gib)
      .field("cam", &Quelbrand::cam)
      .field("justPaused", &Quelbrand::justPaused)
      .field("lavaIntensity", &Quelbrand::lavaIntensity)
      .field("startSoaring", &Quelbrand::startSoaring)
      .field("timeSinceLastLanded", &Quelbrand::timeSinceLastLanded)
      .field("camTween", &Quelbrand::camTween)
      .method("setAnim", &Quelbrand::setAnim)
      .method("setPhys", &Quelbrand::setPhys)
      .method("setCameraFollow", &Quelbrand::setCameraFollow, {true})
      .method("shake", &Quelbrand::shake)
      .method("updateAnim", &Quelbrand::updateAnim)
      .method("tweenCB_camFollowLerp", &Quelbrand::tweenCB_camFollowLerp)
      .method("tweenCB_velX", &Quelbrand::tweenCB_velX)
      .method("tweenCB_alpha", &Quelbrand::tweenCB_alpha)
      .method("updateFallDeath", &Quelbrand::updateFallDeath)
      .method("camTeleport", &Quelbrand::camTeleport)
      .method("electrocute", &Quelbrand::electrocute)
      .method("updateEmitters", &Quelbrand::updateEmitters)
      .dataFields();
}

}  // namespace game::ent::chr::qb
