/*
 * Shows a player's wins as crowns that switch from "empty" to "full". construct builds four of
 * them whatever the mode, and crownsOfMode picks those that count, so setScore and increment index
 * the same list. increment goes through setScore and then adds a burst over the crown just filled.
 * setCam has to follow construct, because it gives the camera to the members present at that
 * moment.
 */
#include "game/ent/char/qb/CrownCounter.h"

#include "game/Audio.h"
#include "game/Reg.h"
#include "game/ent/char/qb/UnlockEmitter.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxSprite.h"
#include "gx/animation/GxAnimationController.h"
#include "runtime/ClassBuilder.h"

namespace game::ent::chr::qb {

// Out of line: the sprite member needs the whole sprite class.
CrownCounter::CrownCounter() = default;
CrownCounter::~CrownCounter() = default;

void CrownCounter::construct() {
  score = 0;
  GxGroup::construct();
  crown0 = makeCrown();
  // The crowns form two pairs with 21 pixels between the crowns of a pair: 85 and 106, then 196
  // and 217. RACE uses the inner two.
  crown0->setPosition(85, 3);
  crown1 = makeCrown();
  crown1->setPosition(106, 3);
  crown2 = makeCrown();
  crown2->setPosition(196, 3);
  crown3 = makeCrown();
  crown3->setPosition(217, 3);
}

gx::Ref<gx::GxSprite> CrownCounter::makeCrown() {
  auto crown = gx::make<gx::GxSprite>();
  util::ArtifactFix::loadAnim(crown.get(), gx::Dynamic(std::string("assets/images/crown.png")), 16,
                              11);
  add(crown);
  // Each animation has a single frame, so playing one by name simply chooses the picture.
  crown->animation->add("full", {0}, 30, false);
  crown->animation->add("empty", {1}, 30, false);
  crown->animation->play("empty");
  // A scroll factor of zero keeps the crown at its place on the screen while the camera moves.
  crown->scrollFactor->set(0, 0);
  return crown;
}

void CrownCounter::setCam(gx::GxCamera* camera) {
  cam = gx::Ref<gx::GxCamera>(camera);
  // Members added later are not reached, which is why increment hands cam to its emitter.
  for (const auto& member : members)
    if (auto* sprite = dynamic_cast<gx::GxObject*>(member.get()))
      sprite->set_cameras(std::make_shared<gx::CameraList>(gx::CameraList{cam}));
}

std::vector<gx::GxSprite*> CrownCounter::crownsOfMode() const {
  // The order is the order of filling: in RACE the first win fills crown1, the second crown2.
  if (Reg::gameMode == Reg::RACE) return {crown1.get(), crown2.get()};
  if (Reg::gameMode == Reg::MARATHON)
    return {crown0.get(), crown1.get(), crown2.get(), crown3.get()};
  return {};
}

void CrownCounter::setScore(std::int32_t value) {
  score = value;
  const std::vector<gx::GxSprite*> crowns = crownsOfMode();
  // The score is stored even if no crown fits it: in RACE, with two crowns, 0 and 3 both end here.
  if (score < 1 || static_cast<std::size_t>(score) > crowns.size()) return;
  for (std::int32_t i = 0; i < score; ++i)
    crowns[static_cast<std::size_t>(i)]->animation->play("full");
}

void CrownCounter::increment() {
  setScore(score + 1);
  // Stays at the origin when the new score has no crown; the burst and the sound follow all the
  // same.
  double px = 0;
  double py = 0;
  const std::vector<gx::GxSprite*> crowns = crownsOfMode();
  if (score >= 1 && static_cast<std::size_t>(score) <= crowns.size()) {
    // Scores count from 1 and the list from 0, so the second win in RACE reads index 1, crown2.
    const gx::GxSprite& filled = *crowns[static_cast<std::size_t>(score - 1)];
    px = filled.x + filled.get_width() / 2;
    py = filled.y + filled.get_height() / 2;
  }
  add(gx::make<UnlockEmitter>(this, px, py, cam.get()));
  Audio::play("gem");
}

void CrownCounter::update() {
  GxGroup::update();
  // Comes before the outer crowns are hidden, so that showing the group cannot bring them back.
  set_visible(Reg::multiplayer && (Reg::gameMode == Reg::RACE || Reg::gameMode == Reg::MARATHON));
  if (Reg::gameMode == Reg::RACE) {
    crown0->set_visible(false);
    crown3->set_visible(false);
  }
}

void CrownCounter::registerClass() {
  gx::ClassBuilder<CrownCounter>("ent.char.qb.CrownCounter")
      .extends<gx::group::GxGroup>()
      .constructor<>()
      .field("cam", &CrownCounter::cam)
      .field("score", &CrownCounter::score)
      .field("crown0", &CrownCounter::crown0)
      .field("crown1", &CrownCounter::crown1)
      .field("crown2", &CrownCounter::crown2)
      .field("crown3", &CrownCounter::crown3)
      .method("setScore", &CrownCounter::setScore)
      .method("increment", &CrownCounter::increment);
}

}  // namespace game::ent::chr::qb
