#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gx/GraphicsFixture.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxState.h"
#include "gx/system/HeadlessRunner.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/ui/GxBar.h"
#include "gx/util/GxGradient.h"
#include "platform/Stage.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"
#include "support/RenderFixture.h"

namespace {

namespace GxG = gx::GxG;
using gx::Ref;
using gx::ui::GxBar;

constexpr std::size_t RECORD = 8;

// A level timer: the bar follows its "curTime" through the getter.
class Timer : public gx::GxObject {
  GX_CLASS(Timer, gx::GxObject)
 public:
  double get_curTime() const {
    ++reads;
    return curTime;
  }
  double set_curTime(double v) { return curTime = v; }
  double curTime = 0;
  mutable int reads = 0;
};

void registerTimer() {
  static const bool done = [] {
    gx::ClassBuilder<Timer>("bartest.Timer")
        .extends<gx::GxObject>()
        .property("curTime", &Timer::curTime, &Timer::get_curTime, &Timer::set_curTime);
    return true;
  }();
  (void)done;
}

class GxBarTest : public gxtest::GraphicsFixture {
 protected:
  // The empty quad's record, then the fill quad's (empty when nothing is
  // filled).
  std::vector<std::vector<double>> drawn(GxBar& bar) { return drawnItems(bar, *camera); }
};

TEST_F(GxBarTest, ANewBarIsAGreenFilledBarShowingOnlyItsEmptyPicture) {
  auto bar = gx::make<GxBar>(60.0, 20.0);
  EXPECT_EQ(bar->barType, GxBar::BAR_FILLED);
  EXPECT_EQ(bar->cachedGraphics->key, "empty: 100x10:255.20736showBorder: false");
  EXPECT_EQ(bar->_cachedFrontGraphics->key, "filled: 100x10:255.62464showBorder: false");
  EXPECT_EQ(bar->cachedGraphics->bitmap->getPixel32(50, 5), 0xFF005100u);
  EXPECT_EQ(bar->_cachedFrontGraphics->bitmap->getPixel32(50, 5), 0xFF00F400u);
  EXPECT_DOUBLE_EQ(bar->value, 0);
  EXPECT_DOUBLE_EQ(bar->get_percent(), 0);
  EXPECT_EQ(bar->_filledBarFrames.size(), 200u);
  auto items = drawn(*bar);
  ASSERT_EQ(items.size(), 2u);
  ASSERT_EQ(items[0].size(), RECORD);
  EXPECT_DOUBLE_EQ(items[0][0], 60);  // centred on the position
  EXPECT_DOUBLE_EQ(items[0][1], 20);
  EXPECT_EQ(items[0][2], bar->_emptyBarFrameID);
  EXPECT_TRUE(items[1].empty());

  // A border draws a one-pixel frame round the colour, under other keys.
  auto framed =
      gx::make<GxBar>(0.0, 0.0, GxBar::FILL_LEFT_TO_RIGHT, 20, 6, nullptr, "", 0.0, 100.0, true);
  EXPECT_EQ(framed->cachedGraphics->key,
            "empty: 20x6:255.20736showBorder: trueborder: 255.16777215");
  EXPECT_EQ(framed->cachedGraphics->bitmap->getPixel32(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(framed->cachedGraphics->bitmap->getPixel32(1, 1), 0xFF005100u);
  bar->destroy();
  framed->destroy();
}

TEST_F(GxBarTest, PercentCountsFromMinAndPicksTheFillFrame) {
  struct Case {
    double min, max, value;
    double percent;
  };
  for (const Case& c : {Case{0, 100, 0.5, 0}, Case{0, 100, 1, 1}, Case{0, 100, 99.99, 99},
                        Case{0, 100, 100, 100}, Case{50, 150, 150, 100}, Case{50, 150, 100, 50},
                        Case{50, 150, 50.5, 0}, Case{-10, 10, 0, 50}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.value);
    auto bar = gx::make<GxBar>();
    bar->setRange(c.min, c.max);
    bar->updateValue(c.value);
    EXPECT_DOUBLE_EQ(bar->get_percent(), c.percent);
    auto items = drawn(*bar);
    const int p = static_cast<int>(c.percent);
    if (p == 0) {
      EXPECT_TRUE(items[1].empty());
    } else {
      ASSERT_EQ(items[1].size(), RECORD);
      const double offset = bar->_filledBarFrames[2 * p - 2];
      EXPECT_DOUBLE_EQ(items[1][0], offset);  // left to right: the fill's centre
      EXPECT_EQ(items[1][2], bar->_filledBarFrames[2 * p - 1]);
    }
    bar->destroy();
  }
  // Writing a percentage sets the value that far from min; out of range is
  // ignored.
  auto bar = gx::make<GxBar>();
  bar->setRange(50, 150);
  EXPECT_DOUBLE_EQ(bar->set_percent(25), 25);
  EXPECT_DOUBLE_EQ(bar->value, 75);
  bar->set_percent(150);
  EXPECT_DOUBLE_EQ(bar->value, 75);
  bar->destroy();
}

TEST_F(GxBarTest, ReachingTheEndsCallsBackAndCanKillTheBar) {
  auto bar = gx::make<GxBar>();
  std::vector<std::string> calls;
  bar->setCallbacks([&] { calls.push_back("empty"); }, [&] { calls.push_back("filled"); }, true);
  bar->updateValue(150);  // clamped to max
  EXPECT_DOUBLE_EQ(bar->value, 100);
  EXPECT_TRUE(bar->alive);
  bar->updateValue(-5);  // clamped to min
  EXPECT_EQ(calls, (std::vector<std::string>{"filled", "empty"}));
  EXPECT_FALSE(bar->alive);
  EXPECT_FALSE(bar->exists);

  // A null callback keeps the one stored; a narrower range clamps without
  // callbacks.
  bar->setCallbacks(nullptr, nullptr);
  bar->revive();
  bar->updateValue(80);
  calls.clear();
  bar->setRange(0, 50);
  EXPECT_DOUBLE_EQ(bar->value, 50);
  EXPECT_TRUE(calls.empty());
  EXPECT_THROW(bar->setRange(5, 5), gx::Error);
  EXPECT_THROW(gx::make<GxBar>(0.0, 0.0, 1, 100, 10, nullptr, "", 10.0, 0.0), gx::Error);
  bar->destroy();
}

TEST_F(GxBarTest, FillFramesFollowTheDirection) {
  auto bar = gx::make<GxBar>(0.0, 0.0, GxBar::FILL_LEFT_TO_RIGHT, 54, 9);
  // At 1 % the fill is 0.54 pixels wide, its centre 26.73 left of the bar's.
  EXPECT_DOUBLE_EQ(bar->_filledBarFrames[0], 0.27 - 27);
  bar->setFillDirection(GxBar::FILL_BOTTOM_TO_TOP);
  EXPECT_FALSE(bar->fillHorizontal);
  EXPECT_DOUBLE_EQ(bar->_filledBarFrames[2 * 50 - 2], 4.5 - 2.25);
  bar->setFillDirection(GxBar::FILL_HORIZONTAL_OUTSIDE_IN);
  EXPECT_DOUBLE_EQ(bar->_filledBarFrames[0], 0);
  bar->setFillDirection(9);  // kept, frames rebuilt all the same
  EXPECT_EQ(bar->fillDirection, GxBar::FILL_HORIZONTAL_OUTSIDE_IN);
  EXPECT_EQ(bar->_filledBarFrames.size(), 200u);
  // Bottom to top at 50 % draws the fill's centre half way down the lower
  // half.
  bar->setFillDirection(GxBar::FILL_BOTTOM_TO_TOP);
  bar->updateValue(50);
  auto items = drawn(*bar);
  EXPECT_DOUBLE_EQ(items[1][1], 2.25);
  bar->destroy();
}

TEST_F(GxBarTest, TheBarFollowsItsParentsFieldByNameAndItsPosition) {
  registerTimer();
  auto timer = gx::make<Timer>();
  timer->setPosition(200, 40);
  timer->scrollFactor->set(0, 0);
  auto bar = gx::make<GxBar>(0.0, 0.0, GxBar::FILL_LEFT_TO_RIGHT, 54, 9);
  bar->setParent(gx::Dynamic(timer), "curTime", true, 10, -5);
  EXPECT_DOUBLE_EQ(bar->scrollFactor->x, 0);  // copied from the parent once
  for (const double t : {25.0, 50.0, 75.0, 100.0, 10.0}) {
    SCOPED_TRACE(t);
    timer->curTime = t;
    const int reads = timer->reads;
    bar->update();
    EXPECT_GT(timer->reads, reads);  // through the getter
    EXPECT_DOUBLE_EQ(bar->value, t);
    EXPECT_DOUBLE_EQ(bar->x, 210);
    EXPECT_DOUBLE_EQ(bar->y, 35);
    auto items = drawn(*bar);
    const auto k = static_cast<std::size_t>(t);
    ASSERT_EQ(items[1].size(), RECORD);
    // The fill is k % of 54 pixels wide, its left edge on the bar's.
    EXPECT_DOUBLE_EQ(items[1][0], 210 + 0.54 * t / 2 - 27);
    EXPECT_EQ(items[1][2], bar->_filledBarFrames[2 * k - 1]);
  }
  // Fixed again, the bar stays put while still following the value.
  bar->stopTrackingParent(5, 6);
  timer->x = 0;
  timer->curTime = 30;
  bar->update();
  EXPECT_DOUBLE_EQ(bar->x, 5);
  EXPECT_DOUBLE_EQ(bar->value, 30);

  // A record works as a parent too; a property that reads null counts as 0.
  auto record = gx::make<gx::Record>();
  record->set("left", 12.5);
  bar->setParent(gx::Dynamic(record), "left");
  EXPECT_DOUBLE_EQ(bar->value, 12.5);
  record->set("left", nullptr);
  bar->update();
  EXPECT_DOUBLE_EQ(bar->value, 0);
  bar->destroy();
}

TEST_F(GxBarTest, ImageBarsOwnCopiesAndDestroyGivesBackBothPictures) {
  auto fill = gx::make<platform::BitmapData>(40, 6, true, 0xFFAA0000u);
  GxG::bitmap->add(gx::Dynamic(fill), false, "fill image");
  auto bar = gx::make<GxBar>();
  bar->createImageBar(nullptr, gx::Dynamic(fill));
  EXPECT_EQ(bar->barType, GxBar::BAR_IMAGE);
  EXPECT_EQ(bar->barWidth, 40);
  EXPECT_EQ(bar->barHeight, 6);
  EXPECT_DOUBLE_EQ(bar->pxPerPercent, 0.4);
  EXPECT_EQ(bar->cachedGraphics->key, "emptyBackground: 255.0");
  EXPECT_EQ(bar->cachedGraphics->bitmap->getPixel32(39, 5), 0xFF000000u);
  EXPECT_EQ(bar->_cachedFrontGraphics->key, "fillBackground: 255.65280");
  Ref<platform::BitmapData> front = bar->_cachedFrontGraphics->bitmap;
  EXPECT_NE(front, fill);
  EXPECT_EQ(front->getPixel32(0, 0), 0xFFAA0000u);
  // The image's own entry going away leaves the bar's picture whole.
  GxG::bitmap->remove("fill image");
  EXPECT_TRUE(fill->disposed());
  EXPECT_FALSE(front->disposed());
  EXPECT_EQ(front->getPixel32(0, 0), 0xFFAA0000u);

  // The old pictures lost the bar's use when the new ones came: they left
  // the cache. Destroying the bar gives back both of its uses.
  EXPECT_FALSE(GxG::bitmap->checkCache("empty: 100x10:255.20736showBorder: false"));
  EXPECT_FALSE(GxG::bitmap->checkCache("filled: 100x10:255.62464showBorder: false"));
  bar->destroy();
  EXPECT_FALSE(GxG::bitmap->checkCache("emptyBackground: 255.0"));
  EXPECT_FALSE(GxG::bitmap->checkCache("fillBackground: 255.65280"));
  EXPECT_EQ(bar->_cachedFrontGraphics, nullptr);

  // Neither image loadable: the bar keeps its pictures.
  auto keeps = gx::make<GxBar>();
  keeps->createImageBar(gx::Dynamic("assets/no/such/bar.png"));
  EXPECT_EQ(keeps->barType, GxBar::BAR_IMAGE);
  EXPECT_EQ(keeps->cachedGraphics->key, "empty: 100x10:255.20736showBorder: false");
  keeps->destroy();
}

TEST_F(GxBarTest, GradientBarsAreCopiesOfTheCachedGradients) {
  using gx::util::GxGradient;
  const std::vector<std::int32_t> empty{static_cast<std::int32_t>(0xFF000000), 0x7F0000FF};
  const std::vector<std::int32_t> fill{static_cast<std::int32_t>(0xFFFF0000),
                                       static_cast<std::int32_t>(0xFFFFFF00)};
  auto bar = gx::make<GxBar>(0.0, 0.0, GxBar::FILL_LEFT_TO_RIGHT, 40, 8);
  bar->createGradientBar(empty, fill);
  EXPECT_EQ(bar->barType, GxBar::BAR_GRADIENT);
  EXPECT_EQ(bar->cachedGraphics->key,
            "Gradient: 40 x 8, colors: [0_255, 255_127, ], chunkSize: 1, rotation: 180"
            "showBorder: false");
  Ref<platform::BitmapData> front = bar->_cachedFrontGraphics->bitmap;
  Ref<platform::BitmapData> gradient = GxGradient::createGradientBitmapData(40, 8, fill, 1, 180);
  EXPECT_NE(front, gradient);
  for (const int x : {0, 13, 39}) EXPECT_EQ(front->getPixel32(x, 4), gradient->getPixel32(x, 4));
  // The gradient's own entry going away leaves the bar's picture whole.
  GxG::bitmap->remove(GxGradient::getKey(40, 8, fill, 1, 180));
  EXPECT_FALSE(front->disposed());
  EXPECT_EQ(bar->_filledBarFrames.size(), 200u);

  // With a border, the gradient lies inside a one-pixel frame.
  bar->createGradientBar(empty, fill, 1, 180, true, 0xFF00FF00);
  EXPECT_EQ(bar->_cachedFrontGraphics->key,
            "Gradient: 40 x 8, colors: [16711680_255, 16776960_255, ], chunkSize: 1, rotation: "
            "180showBorder: trueborder: 255.65280");
  front = bar->_cachedFrontGraphics->bitmap;
  gradient = GxGradient::createGradientBitmapData(38, 6, fill, 1, 180);
  EXPECT_EQ(front->getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(front->getPixel32(39, 7), 0xFF00FF00u);
  EXPECT_EQ(front->getPixel32(1, 1), gradient->getPixel32(0, 0));
  EXPECT_EQ(front->getPixel32(30, 4), gradient->getPixel32(29, 3));
  bar->destroy();
}

TEST_F(GxBarTest, TextFormsAndStats) {
  auto bar = gx::make<GxBar>();
  bar->updateValue(40);
  EXPECT_EQ(bar->toString(), "(min: 0 | max: 100 | range: 100 | %: 1 | px/%: 1 | value: 40)");
  Ref<gx::StringMap> stats = bar->get_stats();
  EXPECT_EQ(stats->keys(),
            (std::vector<std::string>{"fillH", "max", "min", "pct", "pxPerPct", "range"}));
  EXPECT_TRUE(stats->get("fillH").toBool());
  EXPECT_DOUBLE_EQ(gx::getProperty(gx::Dynamic(bar), "percent").toFloat(), 40);
  gx::setProperty(gx::Dynamic(bar), "currentValue", 70);
  EXPECT_DOUBLE_EQ(bar->value, 70);
  bar->destroy();
}

// The bar's pixels through the whole frame.
TEST(GxBarRenderTest, HalfFullShowsTheFillOverTheLeftHalf) {
  auto run = testsupport::openSmallWindow();
  auto bar = gx::make<GxBar>(160.0, 90.0, GxBar::FILL_LEFT_TO_RIGHT, 100, 10);
  bar->createFilledBar(0xFF0000FF, 0xFFFF0000);
  bar->updateValue(50);
  run->state()->add(bar);
  auto shot = testsupport::shoot(*run);
  // The bar covers x 110..210, y 85..95.
  EXPECT_EQ(shot->getPixel32(115, 90), 0xFFFF0000u);
  EXPECT_EQ(shot->getPixel32(155, 90), 0xFFFF0000u);
  EXPECT_EQ(shot->getPixel32(165, 90), 0xFF0000FFu);
  EXPECT_EQ(shot->getPixel32(205, 90), 0xFF0000FFu);
  EXPECT_EQ(shot->getPixel32(105, 90), 0xFF000000u);
}

}  // namespace
