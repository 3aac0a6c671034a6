#include <gtest/gtest.h>

#include "gx/effects/particles/GxEmitter.h"
#include "gx/text/TextRenderFixture.h"
#include "gx/util/GxRandom.h"

namespace {

using gx::make;
using gx::effects::particles::GxEmitter;
using gx::effects::particles::GxParticle;

// What the camera shows of the particles: how many pixels are lit, the
// brightest red channel and the mean x of the lit pixels.
struct Glow {
  int lit = 0;
  std::uint32_t brightest = 0;
  double meanX = 0;
};

Glow glow(const platform::BitmapData& shot) {
  Glow g;
  // The top-left corner is left to the mouse cursor.
  for (int y = 40; y < shot.height(); ++y)
    for (int x = 40; x < shot.width(); ++x) {
      const std::uint32_t red = (shot.getPixel32(x, y) >> 16) & 0xFF;
      if (red == 0) continue;
      ++g.lit;
      g.brightest = std::max(g.brightest, red);
      g.meanX += x;
    }
  if (g.lit) g.meanX /= g.lit;
  return g;
}

using EmitterRenderTest = TextRenderFixture;

TEST_F(EmitterRenderTest, BurstMovesRightAndFadesOutFromAFixedSeed) {
  gx::util::GxRandom::set_globalSeed(20260);
  auto e = make<GxEmitter>(100.0, 80.0);
  for (int i = 0; i < 8; ++i) {
    auto p = make<GxParticle>();
    p->makeGraphic(2, 2, static_cast<std::int32_t>(0xFFFFFFFF));
    e->add(p);
  }
  e->setSize(10, 10);
  e->setXSpeed(40, 60);
  e->setYSpeed(-10, 10);
  e->setRotation(0, 0);
  e->setAlpha(1, 1, 0, 0);
  e->start(true, 1);
  state().add(e);

  const Glow start = glow(*shoot());
  EXPECT_EQ(e->countLiving(), 8);
  EXPECT_GE(start.lit, 8);  // particles may overlap a little
  EXPECT_GT(start.brightest, 240u);
  EXPECT_NEAR(start.meanX, 105, 6);

  run->frames(30);
  const Glow mid = glow(*shoot());
  // Half faded: alpha 1 - 32 steps of 0.016 s / 1 s. Two overlapping
  // particles may light a pixel up to 1 - 0.512² of full white; the lit area
  // changes a little as the quads cross pixel edges.
  EXPECT_NEAR(e->members[0]->alpha, 1 - 32 * 0.016, 1e-9);  // aged since the launch step
  EXPECT_LT(mid.brightest, 190u);
  EXPECT_GT(mid.brightest, 110u);
  EXPECT_NEAR(mid.lit, start.lit, 8);
  // 40 to 60 pixels a second for 31 steps of 0.016 s.
  EXPECT_NEAR(mid.meanX - start.meanX, 50 * 31 * 0.016, 5);

  run->frames(40);
  EXPECT_EQ(glow(*shoot()).lit, 0);
  EXPECT_EQ(std::max(0, e->countLiving()), 0);
}

}  // namespace
