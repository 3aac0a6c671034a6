/*
 * Animates a lobby character by setting speeds and accelerations and letting update() notice how
 * far the motion has got. step() moves idx at once and hops; update() swaps the sheet on the way
 * up and calls land() when y is back at savedY. tweening spans a hop, drop or fly-away and blocks
 * step() and setChosen() meanwhile. Locks sit in the shared Skin::skins, where the other sprites
 * see them. Place the sprite first, then call initDrop(), then drop().
 */
#include "game/menu/multi/SkinDisplay.h"

#include "game/Audio.h"
#include "game/Reg.h"
#include "game/menu/multi/ImpactEmitter.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/menu/multi/PlayerSetup.h"
#include "game/menu/multi/Skin.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxGWorld.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Weak.h"

namespace game::menu::multi {

namespace GxG = gx::GxG;

namespace {
constexpr double SCREEN_WIDTH = 320;
// A hop's sheet changes once it has slowed to this rising speed (about
// 0.1 s after the take-off).
constexpr double SWAP_SPEED = -200;
}  // namespace

void SkinDisplay::construct(std::int32_t index, gx::Ref<PlayerSetup> record) {
  GxSprite::construct();
  setup = std::move(record);
  idx = index;
  // Needs setup and idx already set, since it writes the skin's name into the record; topY below
  // in turn needs the height it gives the sprite, 24 making -96.
  load();
  chosen = false;
  savedY = 0;
  topY = -4 * get_height();
  tweening = false;
  velocity->y = 0;
  acceleration->y = 0;
  maxVelocity->x = 200;
  waitingForFall = runningAway = shookScreen = false;
}

void SkinDisplay::destroy() {
  if (flyTimer) flyTimer->cancel();
  flyTimer = nullptr;
  onCancelReady = nullptr;
  GxSprite::destroy();
}

void SkinDisplay::load() {
  if (idx < 0 || idx >= static_cast<std::int32_t>(Skin::skins.size())) return;
  const std::string asset = Skin::skins[idx]->asset;
  if (setup) setup->asset = asset;
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/" + asset + ".png"), 24, 24);
  animation->add("idle", {0}, 10, true);
  animation->add("run", {0, 1, 2, 3}, 10, true);
  animation->play("idle");
}

void SkinDisplay::loadByName(const std::string& name) {
  for (std::size_t i = 0; i < Skin::skins.size(); ++i) {
    if (Skin::skins[i]->asset != name) continue;
    idx = static_cast<std::int32_t>(i);
    load();
  }
}

void SkinDisplay::next() {
  step(1);
}

void SkinDisplay::prev() {
  step(-1);
}

void SkinDisplay::step(std::int32_t by) {
  if (chosen || tweening || Skin::skins.empty()) return;
  const auto count = static_cast<std::int32_t>(Skin::skins.size());
  // Adding count keeps the index from going negative when stepping back: with nine skins, 0 - 1
  // gives -1, then 8.
  idx = ((idx + by) % count + count) % count;
  jump();
}

void SkinDisplay::jump() {
  // The rise slows from -325 to SWAP_SPEED in 125 / 1250 = 0.1 s and peaks about 42 pixels up
  // after 0.26 s.
  acceleration->y = 1250;
  velocity->y = -325;
  tweening = waitingForFall = true;
  burst(true);
}

void SkinDisplay::drop() {
  acceleration->y = 1700;
  tweening = true;
  Audio::play("character_drop");
}

void SkinDisplay::initDrop() {
  // Must run after the sprite is placed: savedY starts at 0, and update() would pull a sprite
  // standing below that up to it.
  savedY = y;
  set_y(topY);
}

void SkinDisplay::letRunAway() {
  runningAway = true;
}

void SkinDisplay::flyAway() {
  acceleration->y = -600;
  velocity->y = -120;
  tweening = true;
  // Held weakly, so the pending timer does not keep the sprite alive. In that second it climbs
  // about 120 + 300 = 420 pixels.
  gx::Weak<SkinDisplay> self(this);
  flyTimer = gx::make<gx::util::GxTimer>(1.0, gx::delegate([self](gx::util::GxTimer*) {
                                           if (auto sprite = self.lock()) sprite->kill();
                                         }));
  Audio::play("character_drop");
}

void SkinDisplay::setChosen(bool value) {
  if (tweening || idx < 0 || idx >= static_cast<std::int32_t>(Skin::skins.size())) return;
  Skin& skin = *Skin::skins[idx];
  if (skin.locked) {
    // Only chosen tells this sprite's own lock from another slot's, so a foreign lock stays, and
    // asking again for a lock already held does nothing.
    if (!chosen || value) return;
    skin.locked = false;
    chosen = false;
    if (onCancelReady) onCancelReady();
    return;
  }
  skin.locked = true;
  chosen = true;
  acceleration->x = 500;
}

void SkinDisplay::burst(bool small) {
  if (MultiMenu::emitters) MultiMenu::emitters->add(gx::make<ImpactEmitter>(this, small));
}

void SkinDisplay::land() {
  set_y(savedY);
  // A standing sprite comes through here on every update with no speed, so only a real fall
  // bursts, and only the first one shakes the screen.
  if (velocity->y > 0) {
    burst(false);
    if (!shookScreen) {
      shookScreen = true;
      if (GxG::camera) GxG::camera->shake(Reg::shakeMult * 0.0025, 0.25);
      Audio::play("thumper_impact");
    }
  }
  velocity->y = 0;
  acceleration->y = 0;
  tweening = false;
}

void SkinDisplay::update() {
  animation->play(chosen || runningAway ? "run" : "idle");
  const bool locked =
      idx >= 0 && idx < static_cast<std::int32_t>(Skin::skins.size()) && Skin::skins[idx]->locked;
  const bool silhouette = !chosen && locked && !runningAway;
  set_alpha(silhouette ? 0.8 : 1);
  set_color(silhouette ? static_cast<std::int32_t>(0xff000000)
                       : static_cast<std::int32_t>(0xffffffff));
  GxSprite::update();
  if (y >= savedY) land();
  // land() zeroes the speed, which also passes this test, so a hop that ends early still gets its
  // new sheet.
  if (waitingForFall && velocity->y >= SWAP_SPEED) {
    waitingForFall = false;
    load();
  }
  // While ready, the runner re-enters from just beyond the left edge; after a cancel, this edge is
  // where the sprite ends.
  if (x >= SCREEN_WIDTH) {
    if (runningAway)
      kill();
    else
      set_x(-get_width());
  }
}

void SkinDisplay::registerClass() {
  gx::ClassBuilder<SkinDisplay>("menu.multi.SkinDisplay")
      .extends<gx::GxSprite>()
      .constructor<std::int32_t, gx::Ref<PlayerSetup>>({0, nullptr})
      .field("setup", &SkinDisplay::setup)
      .field("idx", &SkinDisplay::idx)
      .field("chosen", &SkinDisplay::chosen)
      .field("savedY", &SkinDisplay::savedY)
      .field("topY", &SkinDisplay::topY)
      .field("tweening", &SkinDisplay::tweening)
      .field("waitingForFall", &SkinDisplay::waitingForFall)
      .field("runningAway", &SkinDisplay::runningAway)
      .field("shookScreen", &SkinDisplay::shookScreen)
      .method("drop", &SkinDisplay::drop)
      .method("flyAway", &SkinDisplay::flyAway)
      .method("initDrop", &SkinDisplay::initDrop)
      .method("jump", &SkinDisplay::jump)
      .method("letRunAway", &SkinDisplay::letRunAway)
      .method("load", &SkinDisplay::load)
      .method("loadByName", &SkinDisplay::loadByName)
      .method("next", &SkinDisplay::next)
      .method("prev", &SkinDisplay::prev)
      .method("setChosen", &SkinDisplay::setChosen);
}

}  // namespace game::menu::multi
