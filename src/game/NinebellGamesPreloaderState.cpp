/*
 * Builds the splash scene in create with the titles and the robot parked off screen, then lets
 * one-shot timers drive it. The first timer calls enter, which starts the three entry tweens and
 * arms two more: one for the robot's cheer and one for the switch to the menus. The sprites the
 * later steps move are held in t1, t2 and robot, so create must have filled these before the first
 * timer fires.
 */
#include "game/NinebellGamesPreloaderState.h"

#include "game/menu/MenuBackground.h"
#include "game/util/ArtifactFix.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/tweens/GxEase.h"
#include "gx/tweens/GxTween.h"
#include "gx/tweens/misc/VarTween.h"
#include "runtime/ClassBuilder.h"

namespace game {

// Out of line: the sprite member needs the whole sprite class.
NinebellGamesPreloaderState::NinebellGamesPreloaderState() = default;
NinebellGamesPreloaderState::~NinebellGamesPreloaderState() = default;

namespace {

// The property to move is passed by name as the single field of a record, so the string must match
// a property of the sprite.
void tweenTo(const gx::Ref<gx::GxSprite>& sprite, const char* field, double value) {
  using gx::tweens::GxTween;
  auto values = gx::make<gx::Record>(
      std::initializer_list<std::pair<std::string, gx::Dynamic>>{{field, value}});
  auto options = gx::make<gx::Record>(std::initializer_list<std::pair<std::string, gx::Dynamic>>{
      {"ease", gx::Convert<gx::tweens::EaseCurve>::to(
                   gx::tweens::EaseCurve(&NinebellGamesPreloaderState::EASE))}});
  GxTween::tween(gx::Dynamic(sprite), gx::Dynamic(values), NinebellGamesPreloaderState::DURATION,
                 options);
}

}  // namespace

// An elastic curve overshoots its target and swings back, so a sprite briefly passes its resting
// place.
double NinebellGamesPreloaderState::EASE(double t) {
  return gx::tweens::GxEase::elasticOut(t);
}

gx::Ref<gx::GxSprite> NinebellGamesPreloaderState::addTitle(const char* graphic) {
  auto title = gx::make<gx::GxSprite>(0, 0, gx::Dynamic(graphic));
  add(title);
  title->scale->set(2, 2);
  // Must follow the scaling: create and enter place the titles by width and height, which have to
  // be the doubled ones.
  title->updateHitbox();
  return title;
}

void NinebellGamesPreloaderState::create() {
  GxState::create();
  gx::GxG::mouse->set_visible(false);
  auto top = gx::make<gx::GxSprite>(0, 0);
  add(top);
  top->makeGraphic(320, 90, static_cast<std::int32_t>(0xFFF86300));
  auto bottom = gx::make<gx::GxSprite>();
  add(bottom);
  bottom->makeGraphic(320, 90, static_cast<std::int32_t>(0xFF29A9DF));
  bottom->set_y(90);

  t1 = addTitle("assets/images/preloader/ninebell_title1.png");
  t1->set_x(-t1->get_width());
  t1->set_y(16);
  t2 = addTitle("assets/images/preloader/ninebell_title2.png");
  // Starts a full title width beyond the right edge: a title 200 wide begins at x = 520.
  t2->set_x(t2->get_width() + 320);
  // Puts the bottom edge at 164, 16 above the screen's lower edge, as t1 sits 16 below the upper
  // one.
  t2->set_y(164 - t2->get_height());

  robot = gx::make<gx::GxSprite>();
  add(robot);
  util::ArtifactFix::loadAnim(robot.get(),
                              gx::Dynamic("assets/images/preloader/ninebell_robot.png"), 24, 24);
  robot->animation->add("idle", {0}, 30, false);
  // Seven frames at 18 a second last about 0.39 seconds and run once.
  robot->animation->add("cheer", {0, 1, 2, 3, 4, 5, 6}, 18, false);
  robot->animation->play("idle");
  robot->scale->set(2, 2);
  robot->updateHitbox();
  robot->set_x((320 - robot->get_width()) * 0.5);
  // 180 is just below the screen; enter brings the robot up from there.
  robot->set_y(180);

  gx::make<gx::util::GxTimer>(
      OFFSET, gx::util::GxTimer::Callback::bind(this, &NinebellGamesPreloaderState::enter), 1);
}

void NinebellGamesPreloaderState::enter(gx::util::GxTimer*) {
  // Centred on the 320 x 180 screen whatever the game size.
  tweenTo(t1, "x", (320 - t1->get_width()) * 0.5);
  tweenTo(t2, "x", (320 - t2->get_width()) * 0.5);
  tweenTo(robot, "y", (180 - robot->get_height()) * 0.5);
  // The tweens end after 0.75 seconds, so the cheer at 1.0 finds the robot at rest.
  gx::make<gx::util::GxTimer>(
      ANIM_CUE, gx::util::GxTimer::Callback::bind(this, &NinebellGamesPreloaderState::animateRobot),
      1);
  // Fires 0.75 * 4 = 3 seconds after the tweens start, 3.25 after create. The callback captures
  // nothing of this state.
  gx::make<gx::util::GxTimer>(DURATION * 4, gx::delegate([](gx::util::GxTimer*) {
                                gx::GxG::switchState(gx::make<menu::MenuBackground>(nullptr));
                              }),
                              1);
}

void NinebellGamesPreloaderState::animateRobot(gx::util::GxTimer*) {
  // destroy clears robot, so a cue that comes after it does nothing.
  if (robot && robot->animation) robot->animation->play("cheer");
}

void NinebellGamesPreloaderState::destroy() {
  t1 = nullptr;
  t2 = nullptr;
  robot = nullptr;
  GxState::destroy();
}

void NinebellGamesPreloaderState::registerClass() {
  gx::ClassBuilder<NinebellGamesPreloaderState>("NinebellGamesPreloaderState")
      .extends<gx::GxState>()
      .constructor<>()
      .field("t1", &NinebellGamesPreloaderState::t1)
      .field("t2", &NinebellGamesPreloaderState::t2)
      .field("robot", &NinebellGamesPreloaderState::robot)
      .method("animateRobot", &NinebellGamesPreloaderState::animateRobot);
}

}  // namespace game
