#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gx/GxSprite.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"
#include "runtime/StringMap.h"

namespace gx::ui {

// A sprite that shows a number between min and max as the filled part of a
// bar: an "empty" picture drawn whole and, over it, the part of a "front"
// picture that matches the percentage, growing from one of eight edges or
// centres. Both pictures live in the graphics cache; the empty one is the
// sprite's own graphic. 100 fill levels are registered once as tiles of the
// front picture, so a frame costs two quads per camera and no pixel work.
// The bar can follow a numeric property of another object, read by name each
// update, and move with it. It is drawn centred on its position.
class GxBar : public GxSprite {
  GX_CLASS(GxBar, GxSprite)
 public:
  static constexpr std::int32_t FILL_LEFT_TO_RIGHT = 1;
  static constexpr std::int32_t FILL_RIGHT_TO_LEFT = 2;
  static constexpr std::int32_t FILL_TOP_TO_BOTTOM = 3;
  static constexpr std::int32_t FILL_BOTTOM_TO_TOP = 4;
  static constexpr std::int32_t FILL_HORIZONTAL_INSIDE_OUT = 5;
  static constexpr std::int32_t FILL_HORIZONTAL_OUTSIDE_IN = 6;
  static constexpr std::int32_t FILL_VERTICAL_INSIDE_OUT = 7;
  static constexpr std::int32_t FILL_VERTICAL_OUTSIDE_IN = 8;
  static constexpr const char* FRAMES_POSITION_HORIZONTAL = "horizontal";
  static constexpr const char* FRAMES_POSITION_VERTICAL = "vertical";
  static constexpr std::int32_t BAR_FILLED = 1;
  static constexpr std::int32_t BAR_GRADIENT = 2;
  static constexpr std::int32_t BAR_IMAGE = 3;

  using Callback = std::function<void()>;

  // Throws gx::Error when min is not below max, before any picture is made.
  // A parent given here is only remembered: nothing is read from it and the
  // bar does not follow it.
  void construct(double x = 0, double y = 0, std::int32_t direction = FILL_LEFT_TO_RIGHT,
                 std::int32_t width = 100, std::int32_t height = 10,
                 const Dynamic& parentRef = nullptr, const std::string& variable = "",
                 double min = 0, double max = 100, bool border = false);
  // Also gives back the front picture's use.
  void destroy() override;
  // Follows the parent's value and, unless fixed, its position; then the
  // sprite's own update.
  void update() override;
  void draw() override;
  // Registers the empty tile and the 100 fill tiles; needs both pictures.
  void updateFrameData() override;
  bool isSimpleRender() const override;
  // Changes nothing: the pictures come only from the builders.
  Ref<platform::BitmapData> set_pixels(const Ref<platform::BitmapData>& pixels) override;

  // Throws gx::Error "GxBar: max cannot be less than or equal to min" when
  // min is not below max. The value is clamped into the new range without
  // callbacks.
  void setRange(double min, double max);
  // Any number but 1..8 keeps the direction; the frames are rebuilt either
  // way.
  void setFillDirection(std::int32_t direction);
  void setParent(const Dynamic& parentRef, const std::string& variable, bool track = false,
                 std::int32_t offsetX = 0, std::int32_t offsetY = 0);
  void trackParent(std::int32_t offsetX, std::int32_t offsetY);
  void stopTrackingParent(std::int32_t posX, std::int32_t posY);
  // A null callback keeps the stored one; killOnEmpty false keeps the flag.
  void setCallbacks(Callback onEmpty, Callback onFilled, bool killOnEmpty = false);
  // Colours are 0xAARRGGBB.
  void createFilledBar(std::uint32_t emptyBackground, std::uint32_t fillBackground,
                       bool showBorder = false, std::uint32_t borderColor = 0xFFFFFFFF);
  // Gradients through the colour lists (0xAARRGGBB, first to last); a
  // rotation of 90 runs top to bottom. The bar's pictures are its own copies
  // of the cached gradients.
  void createGradientBar(const std::vector<std::int32_t>& emptyColors,
                         const std::vector<std::int32_t>& fillColors, std::int32_t chunkSize = 1,
                         std::int32_t rotation = 180, bool showBorder = false,
                         std::uint32_t borderColor = 0xFFFFFFFF);
  // Images are graphic sources of the cache; each picture is a copy of its
  // image, so the bar's cache entries own their own bitmaps. With neither
  // image (or neither loadable) the bar keeps its pictures.
  void createImageBar(const Dynamic& emptyImage = nullptr, const Dynamic& fillImage = nullptr,
                      std::uint32_t emptyBackground = 0xFF000000,
                      std::uint32_t fillBackground = 0xFF00FF00);
  void updateValueFromParent();
  // Clamped into [min, max]; reaching min calls the empty callback (and
  // kills the bar with killOnEmpty), reaching max the filled one.
  void updateValue(double newValue);
  void updateBar() {}
  void setCachedGraphics(util::loaders::CachedGraphics* entry);
  void setCachedFrontGraphics(util::loaders::CachedGraphics* entry);

  bool get_killOnEmpty() const { return emptyKill; }
  bool set_killOnEmpty(bool value) { return emptyKill = value; }
  // The filled share of the range, 0 to 100, as a whole number; 100 above
  // max.
  double get_percent() const;
  // 0..100 sets the value that share of the way from min to max; anything
  // else is ignored.
  double set_percent(double percent);
  double get_currentValue() const { return value; }
  double set_currentValue(double newValue);
  Ref<StringMap> get_stats() const;
  std::string toString() const override;

  static void registerClass();

  std::int32_t barType = 0;
  std::int32_t barWidth = 0;
  std::int32_t barHeight = 0;
  // The object or record whose property parentVariable the bar follows.
  Dynamic parent;
  std::string parentVariable;
  bool fixedPosition = true;
  Ref<util::GxPoint> positionOffset;
  double min = 0;
  double max = 0;
  double range = 0;
  double pct = 0;
  double value = 0;
  double pxPerPercent = 0;
  Callback emptyCallback;
  Ref<platform::BitmapData> emptyBar;
  std::optional<platform::Rectangle> emptyBarRect;
  std::optional<platform::Point> emptyBarPoint;
  bool emptyKill = false;
  std::optional<platform::Point> zeroOffset;
  Callback filledCallback;
  Ref<platform::BitmapData> filledBar;
  std::optional<platform::Rectangle> filledBarRect;
  std::optional<platform::Point> filledBarPoint;
  std::int32_t fillDirection = 0;
  bool fillHorizontal = false;
  std::int32_t _emptyBarFrameID = 0;
  // Per fill level k (1..100): the fill's offset from the bar's centre along
  // the fill axis, then its tile id on the front picture.
  std::vector<double> _filledBarFrames;
  std::string _framesPosition = FRAMES_POSITION_HORIZONTAL;
  Ref<util::loaders::CachedGraphics> _cachedFrontGraphics;
  Ref<system::layer::Region> _frontRegion;

 private:
  void usePictures(const std::string& emptyKey, const std::string& frontKey);
  void updateFramesPosition();
  double filledFrameAt(std::int64_t position) const;
};

}  // namespace gx::ui
