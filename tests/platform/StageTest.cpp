/*
 * Renders scenes into a headless window and checks pixels, event order and object state. Content
 * goes on the display list under `Lib::current()`, `render` draws it, and `capture` reads the
 * result back as a bitmap whose pixels are compared with `near`. Events arrive in two ways: pushed
 * into SDL's queue and picked up by the next `Lib::step`, or passed straight to `handleEvent` with
 * no frame in between. Tests that add listeners to the stage remove them before they finish.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessStage.h"
#include "SceneFixture.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "runtime/Error.h"
#include "runtime/Make.h"

namespace {

using namespace platform;
using platformtest::HeadlessStage;

// Records the events it hears, by type.
class Listener : public gx::Object {
 public:
  void on(Event* e) { log.push_back(e->type); }
  // Every call builds a new listener value, yet a later call is used to remove an earlier
  // registration. Two bindings of the same object and method therefore have to compare equal.
  EventDispatcher::Listener bound() { return EventDispatcher::Listener::bind(this, &Listener::on); }
  std::vector<std::string> log;
};

using StageTest = HeadlessStage;

TEST_F(StageTest, RendersTheSceneHeadless) {
  // The scene and its expected pixels come from one shared fixture, so building and checking have
  // to stay in step.
  platformtest::buildScene(*Lib::current());
  stage->render();
  auto shot = stage->capture();
  ASSERT_EQ(shot->width(), 160);
  ASSERT_EQ(shot->height(), 120);
  platformtest::expectScene(*shot);
}

TEST_F(StageTest, OneFocusInBeforeEverythingThenFramesAndFocusChanges) {
  auto l = gx::make<Listener>();
  for (const char* type : {Event::FOCUS_IN, Event::FOCUS_OUT, Event::ENTER_FRAME})
    stage->addEventListener(type, l->bound());
  // A focus loss reported before the first frame still comes after the focus-in.
  SDL_Event lost{};
  // SDL copies an event when it is pushed, so the same variable can be reused and pushed again.
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&lost);
  // The first step reports the initial focus-in, then works through the queue, then sends the
  // frame event, which explains the first three entries expected below.
  Lib::step();
  SDL_Event gained = lost;
  gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&gained);
  // The second gain arrives while the stage already has focus and must not be reported, so the log
  // holds only one further "focusIn".
  SDL_PushEvent(&gained);
  Lib::step();
  std::vector<std::string> want = {"focusIn", "focusOut", "enterFrame", "focusIn", "enterFrame"};
  EXPECT_EQ(l->log, want);
  // With the frame listener gone, the next step adds nothing to the log, since no focus change is
  // waiting either.
  stage->removeEventListener(Event::ENTER_FRAME, l->bound());
  Lib::step();
  EXPECT_EQ(l->log.size(), want.size());
  stage->removeAllEventListeners();
}

TEST_F(StageTest, WindowResizeUpdatesStageSizeAndFiresResize) {
  auto l = gx::make<Listener>();
  stage->addEventListener(Event::RESIZE, l->bound());
  stage->setWindowSize(320, 200);
  // The new size is checked after a step, and the single entry in the log shows that one change
  // fires one event.
  Lib::step();
  EXPECT_EQ(stage->stageWidth(), 320);
  EXPECT_EQ(stage->stageHeight(), 200);
  EXPECT_EQ(l->log, std::vector<std::string>{"resize"});
  // The renderer follows the new size.
  EXPECT_EQ(stage->capture()->width(), 320);
  stage->removeAllEventListeners();
}

TEST_F(StageTest, ChangedPixelsReachTheNextDrawAndLockHoldsThem) {
  auto data = gx::make<BitmapData>(4, 4, true, 0xFFFF0000u);
  auto bmp = gx::make<Bitmap>(data);
  // Each bitmap pixel covers 10 × 10 window pixels, so window pixel (15, 15) shows bitmap pixel
  // (1, 1), the one changed further down.
  bmp->scaleX = bmp->scaleY = 10;
  Lib::current()->addChild(bmp);
  stage->render();
  EXPECT_TRUE(platformtest::near(stage->capture()->getPixel32(15, 15), 0xFFFF0000));

  data->fillRect(Rectangle(0, 0, 4, 4), 0xFF0000FFu);
  stage->render();
  EXPECT_TRUE(platformtest::near(stage->capture()->getPixel32(15, 15), 0xFF0000FF));

  // While the bitmap is locked, changes are stored but the screen keeps the old pixels; the first
  // render after `unlock` shows them.
  data->lock();
  data->setPixel32(1, 1, 0xFF00FF00u);
  stage->render();
  EXPECT_TRUE(platformtest::near(stage->capture()->getPixel32(15, 15), 0xFF0000FF));
  data->unlock();
  stage->render();
  EXPECT_TRUE(platformtest::near(stage->capture()->getPixel32(15, 15), 0xFF00FF00));

  // A disposed bitmap draws nothing.
  data->dispose();
  stage->render();
  // Opaque black is the bare stage background.
  EXPECT_TRUE(platformtest::near(stage->capture()->getPixel32(15, 15), 0xFF000000));
}

TEST_F(StageTest, TransformsAlphaTintAndScrollRectCompose) {
  auto outer = gx::make<Sprite>();
  outer->x = 20;
  outer->y = 10;
  outer->scaleX = outer->scaleY = 2;
  outer->alpha = 0.5;
  // Applies to the children as well: the white square below loses its green and becomes magenta.
  outer->transform.colorTransform.greenMultiplier = 0;
  auto inner = gx::make<Sprite>();
  inner->x = 5;  // at 30 in the window after the parent's scale
  inner->graphics->beginFill(0xFFFFFF);
  inner->graphics->drawRect(0, 0, 10, 10);
  inner->graphics->endFill();
  outer->addChild(inner);

  // Scrolled by 5 and clipped to 10 × 10: a 20-wide red bar shows only its
  // middle, at the clip's place.
  auto clip = gx::make<Sprite>();
  clip->x = 100;
  clip->y = 50;
  // The rectangle selects x from 5 to 15 of the bar and puts that part at the sprite's own
  // position, so it fills window x from 100 to 110.
  clip->scrollRect = Rectangle(5, 0, 10, 10);
  clip->graphics->beginFill(0xFF0000);
  clip->graphics->drawRect(0, 0, 20, 10);
  clip->graphics->endFill();
  Lib::current()->addChild(outer);
  Lib::current()->addChild(clip);

  stage->render();
  auto shot = stage->capture();
  // Magenta at half alpha over black gives 0x80 in red and blue. The square spans x 30 to 50 and y
  // 10 to 30, so (35, 20) lies inside it and (28, 20) just outside.
  EXPECT_TRUE(platformtest::near(shot->getPixel32(35, 20), 0xFF800080))
      << std::hex << shot->getPixel32(35, 20);
  EXPECT_TRUE(platformtest::near(shot->getPixel32(28, 20), 0xFF000000));
  EXPECT_TRUE(platformtest::near(shot->getPixel32(102, 55), 0xFFFF0000));
  EXPECT_TRUE(platformtest::near(shot->getPixel32(108, 55), 0xFFFF0000));
  // Shifted by the scroll but not clipped, the bar would span 95 to 115. The points at 112 and 98
  // would then be red, so they test the clipping on both sides.
  EXPECT_TRUE(platformtest::near(shot->getPixel32(112, 55), 0xFF000000));
  EXPECT_TRUE(platformtest::near(shot->getPixel32(98, 55), 0xFF000000));

  // Local coordinates undo the same transforms.
  Point p = inner->globalToLocal(Point(40, 30));
  // x is (40 - 20) / 2 - 5 = 5 and y is (30 - 10) / 2 = 10.
  EXPECT_DOUBLE_EQ(p.x, 5);
  EXPECT_DOUBLE_EQ(p.y, 10);
}

// Pointer events go to the topmost sprite under the pointer, then to its
// ancestors and the stage; over and out follow the pointer.
TEST_F(StageTest, PointerEventsTargetTheTopmostSpriteAndBubble) {
  auto back = gx::make<Sprite>();
  back->graphics->beginFill(0x00FF00);
  back->graphics->drawRect(0, 0, 100, 100);
  back->graphics->endFill();
  auto front = gx::make<Sprite>();
  front->graphics->beginFill(0x0000FF);
  front->graphics->drawRect(10, 10, 20, 20);
  front->graphics->endFill();
  Lib::current()->addChild(back);
  Lib::current()->addChild(front);

  std::vector<std::string> log;
  auto record = [&log](const char* who) {
    return EventDispatcher::Listener([&log, who](Event* e) {
      // The cast holds because these listeners are registered for mouse events only.
      auto* m = static_cast<MouseEvent*>(e);
      log.push_back(std::string(who) + ":" + e->type + "@" + std::to_string(int(m->localX)));
    });
  };
  // Kept in a variable because the same listener value is needed later to remove it.
  auto frontDown = record("front");
  front->addEventListener(MouseEvent::MOUSE_DOWN, frontDown);
  front->addEventListener(MouseEvent::MOUSE_OUT, record("front"));
  back->addEventListener(MouseEvent::MOUSE_DOWN, record("back"));
  back->addEventListener(MouseEvent::MOUSE_OVER, record("back"));
  stage->addEventListener(MouseEvent::MOUSE_DOWN, record("stage"));

  auto move = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  };
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 15;
  down.button.y = 15;

  stage->handleEvent(move(15, 15));
  stage->handleEvent(down);
  // (50, 50) lies outside the front square, which ends at 30, but inside the back one, so one move
  // yields an out and then an over. The press before it never reached `back`, which is a sibling
  // of `front` and not its ancestor.
  stage->handleEvent(move(50, 50));
  EXPECT_EQ(log, (std::vector<std::string>{"front:mouseDown@15", "stage:mouseDown@15",
                                           "front:mouseOut@50", "back:mouseOver@50"}));
  EXPECT_DOUBLE_EQ(front->mouseX(), 50);

  log.clear();
  front->removeEventListener(MouseEvent::MOUSE_DOWN, frontDown);
  // An invisible sprite is skipped when the target is looked up, so the same press now lands on
  // `back`.
  front->visible = false;
  stage->handleEvent(down);
  EXPECT_EQ(log, (std::vector<std::string>{"back:mouseDown@15", "stage:mouseDown@15"}));
  stage->removeAllEventListeners();
}

TEST_F(StageTest, ShutdownTakesObjectsOffTheStage) {
  // Only one window may exist at a time, and the failed call leaves the first stage in use, as the
  // lines below rely on it.
  EXPECT_THROW(Lib::init(), gx::Error) << "a second window";
  auto s = gx::make<Sprite>();
  Lib::current()->addChild(s);
  EXPECT_EQ(s->stage(), stage);
  Lib::shutdown();
  // The sprite outlives the window because the test still holds it, so its stage has to read as
  // null and not point to a destroyed object.
  EXPECT_EQ(s->stage(), nullptr);
  EXPECT_EQ(Lib::stage(), nullptr);
  Lib::step();  // nothing to do, no crash
}

}  // namespace
