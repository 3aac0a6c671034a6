#include "gx/tweens/misc/ColorTween.h"

#include <gtest/gtest.h>

#include "gx/GxSprite.h"
#include "gx/tweens/TweenTestFixture.h"

namespace gx::tweens::misc {
namespace {

using ColorTweenTest = TweenTest;

// A sprite that notes the order in which its colour and alpha are set.
class NotingSprite : public GxSprite {
 public:
  std::int32_t set_color(std::int32_t c) override {
    order += "c";
    return GxSprite::set_color(c);
  }
  double set_alpha(double a) override {
    order += "a";
    return GxSprite::set_alpha(a);
  }
  std::string order;
};

TEST_F(ColorTweenTest, ChannelsRunFromColourToColourAndReachTheSprite) {
  auto sprite = make<NotingSprite>();
  auto t = GxTween::color(sprite.get(), 1, 0x7FFF0000, 0x0000FF, 1, 0.5);
  EXPECT_EQ(t->color, 0xFF0000);
  step(0.5);
  EXPECT_LT(t->red, 255);
  EXPECT_GT(t->blue, 0);
  EXPECT_EQ(sprite->order, "ca");
  step(0.6);
  EXPECT_EQ(t->red, 0);
  EXPECT_EQ(t->blue, 255);
  EXPECT_EQ(sprite->color, 0x0000FF);
  EXPECT_EQ(sprite->alpha, 0.5);

  // Truncation can end a channel one step short.
  auto short_ = GxTween::color(nullptr, 1, 0xFF0000, 0x330000);
  step(1);
  EXPECT_EQ(short_->red, 50);
}

}  // namespace
}  // namespace gx::tweens::misc
