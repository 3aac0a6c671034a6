/*
 * Shows a bolt on a struck character. config takes the character, picks a picture and plays the
 * thunder; update then keeps the bolt in place until kill or destroy drops the reference. The last
 * picture is static, so all bolts share it.
 */
#include "game/ent/Lightning.h"

#include <string>

#include "game/Audio.h"
#include "game/util/ArtifactFix.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Lightning::construct() {
  GxSprite::construct(0, 0);
  util::ArtifactFix::loadAnim(this, gx::Dynamic("assets/images/lightning.png"), 48, 96);
  // Eight one-frame animations named "0" to "7", so config can play the number from getFrame as a
  // name.
  for (std::int32_t i = 0; i < 8; ++i) animation->add(std::to_string(i), {i}, 30, false);
}

void Lightning::config(chr::qb::Quelbrand* character) {
  p = character;
  if (character && character->facing == LEFT) set_flipX(true);
  animation->play(std::to_string(getFrame()), true);
  Audio::play("thunder");
}

// Facing right draws from 0 to 3; everything else, a missing character included, draws from 4 to
// 7.
std::int32_t Lightning::get() const {
  if (p && p->facing == RIGHT) return gx::util::GxRandom::intRanged(0, 3);
  return gx::util::GxRandom::intRanged(4, 7);
}

std::int32_t Lightning::getFrame() {
  // The redraw can end because four pictures are possible and only one is barred: after 2, facing
  // right gives 0, 1 or 3.
  std::int32_t r = get();
  while (r == lastFrame) r = get();
  lastFrame = r;
  return r;
}

void Lightning::update() {
  GxSprite::update();
  if (!p) return;
  set_x(p->x + p->get_width() * 0.5 - get_width() * 0.5);
  set_y(p->y + p->get_height() - get_height());
}

void Lightning::kill() {
  p = nullptr;
  GxSprite::kill();
}

void Lightning::destroy() {
  p = nullptr;
  GxSprite::destroy();
}

void Lightning::initStatics() {
  maxFrame = 3;
  lastFrame = 2;
}

void Lightning::registerClass() {
  gx::ClassBuilder<Lightning>("ent.Lightning")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<>()
      .staticField("maxFrame", &maxFrame)
      .staticField("lastFrame", &lastFrame)
      .field("p", &Lightning::p)
      .method("doneSetup", &Lightning::doneSetup)
      .method("config", &Lightning::config)
      .method("getFrame", &Lightning::getFrame)
      .method("get", &Lightning::get)
      .method("update", &Lightning::update)
      .method("resetEnt", &Lightning::resetEnt);
}

}  // namespace game::ent
