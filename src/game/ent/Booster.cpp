/*
 * Throws characters that stand on a floor lever and swings the lever upright. Each update first
 * looks for characters to fling, then lets the sprite move, and last limits the angle, so a swing
 * begun by fling ends at exactly 90 degrees. doneSetup reads left to choose pivot and mirroring,
 * so left must be set before it runs.
 */
#include "game/ent/Booster.h"

#include <vector>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/char/Char.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Booster::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/booster.png"));
  set_height(5);
  origin->set(15, 4);
  fired = left = false;
}

void Booster::doneSetup() {
  if (!left) return;
  origin->set(0, 4);
  set_flipX(true);
}

void Booster::resetEnt() {
  angularVelocity = 0;
  set_angle(0);
  fired = false;
}

void Booster::fling(chr::Char* character) {
  fired = true;
  // The speed limit is set to the throw speed too, since a lower one could cut the throw short.
  character->maxVelocity->x = THROW_SPEED;
  character->velocity->x = left ? -THROW_SPEED : THROW_SPEED;
  // A character already rising is thrown up harder.
  const double jump = character->jumpVel;
  // With a jumpVel of -300, a character at rest gets -200 and one already rising gets -500.
  character->velocity->y = character->velocity->y >= 0 ? jump / 1.5 : jump + jump / 1.5;
  set_angle(0);
  angularVelocity = left ? -SWING : SWING;
  Audio::play(Audio::JUMP_PAD);
}

void Booster::update() {
  if (Reg::s) {
    const std::vector<gx::Ref<gx::GxBasic>> chars = Reg::s->chars->members;
    for (const gx::Ref<gx::GxBasic>& member : chars) {
      // fired does not block another throw: every fling lays the lever flat and restarts the
      // swing.
      auto* c = dynamic_cast<chr::Char*>(member.get());
      if (c && c->affected && c->isTouching(gx::GxObject::DOWN) && overlaps(c)) fling(c);
    }
  }
  GxSprite::update();
  // At 60 frames a second a step is about 17 degrees, so the sixth reaches about 102 and is set
  // back to 90.
  if (angle > UPRIGHT) {
    angularVelocity = 0;
    set_angle(UPRIGHT);
  } else if (angle < -UPRIGHT) {
    angularVelocity = 0;
    set_angle(-UPRIGHT);
  }
}

void Booster::registerClass() {
  gx::ClassBuilder<Booster>("ent.Booster")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .field("fired", &Booster::fired)
      .field("left", &Booster::left)
      .method("doneSetup", &Booster::doneSetup)
      .method("resetEnt", &Booster::resetEnt)
      .dataFields({"left"});
}

}  // namespace game::ent
