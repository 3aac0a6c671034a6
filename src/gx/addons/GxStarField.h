#pragma once

#include <cstdint>
#include <vector>

#include "gx/GxSprite.h"
#include "gx/addons/GxStar.h"

namespace gx::addons {

// A sprite that owns a bitmap of its own ("addons._GxStarField.GxStarField")
// and repaints it every time it is drawn: the bitmap filled with bgColor,
// then one pixel per point (a two-pixel vertical streak with rain), each
// coloured by its speed from _depthColors, slowest first. Built only through
// its subclasses, which move the points.
class GxStarField : public GxSprite {
  GX_CLASS(GxStarField, GxSprite)
 public:
  // A size of 0 or less becomes 320 x 180. The points get random positions
  // in the field (both edges included) and random angles.
  void construct(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 std::int32_t starAmount);
  void destroy() override;
  void draw() override;

  // depth colours graded from lowest (slowest points) to highest.
  void setStarDepthColors(std::int32_t depth, std::int32_t lowestColor, std::int32_t highestColor);
  // Every point gets a new random speed in [min, max).
  void setStarSpeed(std::int32_t min, std::int32_t max);

  static void registerClass();

  std::int32_t bgColor = static_cast<std::int32_t>(0xFF000000);
  bool rain = false;
  std::vector<Ref<GxStar>> _stars;
  std::vector<std::int32_t> _depthColors;
  double _minSpeed = 0;
  double _maxSpeed = 0;

 protected:
  // The gradient of depth colours setStarDepthColors makes.
  static std::vector<std::int32_t> depthColors(std::int32_t depth, std::int32_t lowestColor,
                                               std::int32_t highestColor);

 private:
  // The depth colour for a speed; 0 when the speed falls outside the list
  // (or the range is empty).
  std::uint32_t colorFor(double speed) const;
};

}  // namespace gx::addons
