#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "gx/EngineRegistration.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGTime.h"
#include "gx/GxObject.h"
#include "gx/GxSprite.h"
#include "gx/GxState.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/layer/DrawStackItem.h"
#include "gx/util/GxPoint.h"
#include "platform/BitmapData.h"

// The sprite frame's fast paths (visibility worked out per camera, motion
// skipped at rest, the group's draw loop) must not move a single bit: 300
// frames of a mixed scene in two cameras, every sprite's motion state and
// every draw record hashed, against the hash the plain paths gave.

namespace {

using gx::GxCamera;
namespace GxG = gx::GxG;
using gx::GxSprite;
using gx::Ref;

// FNV-1a over the bytes of each value.
struct Hash {
  std::uint64_t value = 14695981039346656037ull;
  void add(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  void add(double d) { add(&d, sizeof d); }
  void add(std::int64_t n) { add(&n, sizeof n); }
};

class SpriteFrameHashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gx::registerEngineClasses();
    gx::system::HeadlessRunner::Options o;
    o.windowWidth = o.gameWidth = 640;
    o.windowHeight = o.gameHeight = 360;
    run = std::make_unique<gx::system::HeadlessRunner>(o);
    GxG::cameras->reset(gx::make<GxCamera>(0.0, 0.0, 320, 360, 1.0));
    auto right = gx::make<GxCamera>(320.0, 0.0, 320, 360, 1.0);
    right->scroll->set(40.5, -12.25);
    right->alpha = 0.75;
    GxG::cameras->add(right);
  }
  void TearDown() override {
    sprites.clear();
    run.reset();
  }

  // Each kind of sprite the frame treats apart: moving, at rest, slowing to
  // rest under drag, accelerating, turning, scaled, tinted, flipped, with a
  // parallax factor, starting off screen, and not moving at all.
  void buildScene() {
    auto strip = gx::make<platform::BitmapData>(32, 8, true, 0xFFFF8000u);
    for (int i = 0; i < 120; ++i) {
      auto s = gx::make<GxSprite>((i * 37) % 700 - 60, (i * 53) % 420 - 30);
      s->loadGraphic(gx::Dynamic(strip), true);
      s->animation->add("spin", {0, 1, 2, 3}, 12, true);
      s->animation->play("spin", true, i % 4);
      switch (i % 11) {
        case 0:
          s->velocity->set(i % 2 ? 37 : -41, i % 3 ? 23 : -29);
          break;
        case 1:
          break;  // at rest
        case 2:
          s->velocity->set(90, -60);
          s->drag->set(200, 150);
          break;
        case 3:
          s->acceleration->set(-30, 45);
          break;
        case 4:
          s->angularVelocity = 90;
          s->velocity->set(10, 0);
          break;
        case 5:
          s->scale->set(1.5, 0.75);
          s->angularAcceleration = 20;
          break;
        case 6:
          s->set_color(0x3080C0);
          s->set_alpha(0.5);
          s->velocity->set(0, 17);
          break;
        case 7:
          s->set_flipX(true);
          s->set_facing(gx::GxObject::LEFT);
          s->velocity->set(-13, 0);
          break;
        case 8:
          s->scrollFactor->set(0.5, 0.25);
          s->velocity->set(5, 5);
          break;
        case 9:
          s->setPosition(-400, 900);
          break;  // never seen
        case 10:
          s->moves = false;
          s->velocity->set(50, 50);
          break;
      }
      run->state()->add(s);
      sprites.push_back(s);
    }
  }

  void frame(Hash& h) {
    GxG::elapsed = 1.0 / 60;
    run->state()->update();
    GxG::cameras->update();
    GxG::cameras->lock();
    run->state()->draw();
    for (const Ref<GxSprite>& s : sprites) {
      h.add(s->x);
      h.add(s->y);
      h.add(s->angle);
      h.add(s->angularVelocity);
      h.add(s->velocity->x);
      h.add(s->velocity->y);
      h.add(s->last->x);
      h.add(s->last->y);
      h.add(std::int64_t{s->animation->frameIndex});
    }
    for (const auto& camera : *GxG::cameras->list)
      for (auto* item = camera->_headOfDrawStack.get(); item; item = item->next.get()) {
        h.add(std::int64_t{item->position});
        h.add(std::int64_t{item->colored});
        for (std::int32_t k = 0; k < item->position; ++k) h.add(item->drawData[k]);
      }
    GxG::cameras->render();
  }

  std::unique_ptr<gx::system::HeadlessRunner> run;
  std::vector<Ref<GxSprite>> sprites;
};

TEST_F(SpriteFrameHashTest, ThreeHundredFramesDrawAndMoveAsBefore) {
  buildScene();
  Hash h;
  for (int f = 0; f < 300; ++f) frame(h);
  EXPECT_EQ(h.value, 3618232397516829575u);
}

}  // namespace
