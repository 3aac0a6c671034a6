#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gx/GxObject.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/system/layer/Region.h"
#include "gx/system/layer/frames/GxFrame.h"
#include "gx/system/layer/frames/GxSpriteFrames.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"

namespace gx {

// An object that shows one graphic of the shared cache, cut into equal frames,
// with an origin (pivot, in frame pixels), an offset (from the hit box's
// corner to the graphic's) and a scale. It never paints pixels when drawn: it
// appends one quad record per camera that sees it to that camera's draw
// stack. Its centre for distances and angles is its position plus origin.
//
// A graphic source is what GxG::bitmap->add accepts (see BitmapFrontEnd).
// Blend modes are named as the platform names them: "add", "multiply",
// "screen"; any other name, or an empty one, draws normally.
class GxSprite : public GxObject {
  GX_CLASS(GxSprite, GxObject)
 public:
  void construct(double x = 0, double y = 0, const Dynamic& simpleGraphic = nullptr);
  void destroy() override;
  // Motion, then animation.
  void update() override;
  void draw() override;
  void initVars() override;
  bool isOnScreen(GxCamera* camera = nullptr) override;
  double set_angle(double value) override;

  virtual Ref<GxSprite> clone(Ref<GxSprite> newSprite = nullptr);
  virtual GxSprite* loadGraphicFromSprite(GxSprite* sprite);
  // A width or height of 0 is worked out from the image: an animated strip
  // is cut into squares as tall as the image. A source that gives no graphic
  // (a missing file) leaves the sprite as it was.
  virtual GxSprite* loadGraphic(const Dynamic& graphic, bool animated = false,
                                std::int32_t width = 0, std::int32_t height = 0,
                                bool unique = false, const std::string& key = "");
  // Bakes the picture at `rotations` angles into a shared sheet (cells of
  // the picture's larger side, 1.5 times it with autoBuffer, one pixel
  // apart, turned clockwise by 360 / rotations each) and shows the cell for
  // the sprite's angle instead of turning it when drawn. frame >= 0 (or a
  // texture region) cuts one square picture, as tall as the image, out of a
  // strip first. Null, leaving the sprite as it was, for a graphic that no
  // sheet key can be made for (a bitmap without a key, a cache entry) or
  // that gives no picture; fewer than 1 rotation counts as 1.
  virtual GxSprite* loadRotatedGraphic(const Dynamic& graphic, std::int32_t rotations = 16,
                                       std::int32_t frame = -1, bool antiAliasing = false,
                                       bool autoBuffer = false, const std::string& key = "");
  // Shows the frames of a texture atlas: data is a TexturePackerData, or a
  // cache entry that carries one. Null for anything else.
  virtual GxSprite* loadGraphicFromTexture(const Dynamic& data, bool unique = false,
                                           const std::string& frameName = "");
  // An atlas frame shown by name; it turns when drawn like any sprite, so
  // rotations and autoBuffer play no part.
  virtual GxSprite* loadRotatedGraphicFromTexture(const Dynamic& data, const std::string& image,
                                                  std::int32_t rotations = 16,
                                                  bool antiAliasing = false,
                                                  bool autoBuffer = false);
  // A solid rectangle; color is 0xAARRGGBB.
  virtual GxSprite* makeGraphic(std::int32_t width, std::int32_t height,
                                std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF),
                                bool unique = false, const std::string& key = "");
  virtual void resetHelpers();
  // Paints brush's current frame, mirrored and tinted as the brush shows
  // it, into this sprite's graphic at (x, y) of its region: laid over the
  // pixels when the brush is neither turned (unless baked), scaled nor
  // blended, else drawn through the brush's turn and scale about its
  // origin. Every sprite sharing the graphic shows the change.
  virtual void stamp(GxSprite* brush, std::int32_t x = 0, std::int32_t y = 0);
  // Sets every pixel of the region that is exactly color to newColor; with
  // fetchPositions, returns the places changed (row by row), else nothing.
  virtual std::optional<std::vector<Ref<util::GxPoint>>> replaceColor(std::int32_t color,
                                                                      std::int32_t newColor,
                                                                      bool fetchPositions = false);
  virtual void updateColorTransform();
  // Whether the frame pixel under a world point is opaque enough: its alpha
  // times the sprite's alpha at least mask. Angle and scale are not taken
  // into account; places outside the frame bitmap read as transparent.
  virtual bool pixelsOverlapPoint(const Ref<util::GxPoint>& point, std::int32_t mask = 0xFF,
                                  GxCamera* camera = nullptr);
  // Gives a sprite without a graphic the engine's default image; with
  // runOnCpp, also brings framePixels up to date.
  virtual void calcFrame(bool runOnCpp = false);
  virtual void updateFrameData();
  // Drawable without rotation or scaling.
  virtual bool isSimpleRender() const;
  // The cache entry's bitmap itself; null without a graphic.
  virtual Ref<platform::BitmapData> get_pixels() const;
  virtual Ref<platform::BitmapData> set_pixels(const Ref<platform::BitmapData>& pixels);
  virtual system::layer::frames::GxFrame* set_frame(system::layer::frames::GxFrame* value);
  virtual std::int32_t set_facing(std::int32_t direction);
  virtual double set_alpha(double alpha);
  // Keeps the low 24 bits.
  virtual std::int32_t set_color(std::int32_t color);
  virtual std::string set_blend(const std::string& value);
  // Keeps the entry's use count equal to the number of its users.
  virtual util::loaders::CachedGraphics* set_cachedGraphics(util::loaders::CachedGraphics* value);
  virtual bool set_flipX(bool value);
  virtual bool set_flipY(bool value);

  void setColorTransform(double redMultiplier = 1, double greenMultiplier = 1,
                         double blueMultiplier = 1, double alphaMultiplier = 1,
                         double redOffset = 0, double greenOffset = 0, double blueOffset = 0,
                         double alphaOffset = 0);
  // Takes effect at the next set_facing with that direction.
  void setFacingFlip(std::int32_t direction, bool flipX, bool flipY);
  void updateHitbox();
  void centerOffsets(bool adjustPosition = false);
  void centerOrigin();
  void setGraphicSize(std::int32_t width = 0, std::int32_t height = 0);
  Ref<util::GxPoint> getGraphicMidpoint(Ref<util::GxPoint> point = nullptr);
  void resetSize();
  void resetFrameSize();
  void resetSizeFromFrame();
  void resetFrameBitmapDatas();
  // framePixels brought up to date: the current frame's full picture,
  // mirrored and tinted as the sprite shows it; null without a frame.
  Ref<platform::BitmapData> getGxFrameBitmapData();
  // The alpha (0..255, times the sprite's alpha) of a pixel of framePixels.
  double framePixelAlpha(std::uint32_t pixel) const;
  void drawFrame(bool force = false);

  static void registerClass();

  // Fields in the order update and draw read them, the rarely read ones
  // last, so that each sprite's per-frame state spans few cache lines.
  Ref<animation::GxAnimationController> animation;
  Ref<util::GxPoint> origin;
  Ref<util::GxPoint> offset;
  Ref<util::GxPoint> scale;
  Ref<system::layer::frames::GxFrame> frame;
  Ref<util::loaders::CachedGraphics> cachedGraphics;
  double alpha = 1.0;
  std::int32_t frameWidth = 0;
  std::int32_t frameHeight = 0;
  std::int32_t _facingHorizontalMult = 1;
  std::int32_t _facingVerticalMult = 1;
  std::int32_t _blendInt = 0;
  bool antialiasing = false;
  bool dirty = true;
  bool isColored = false;
  bool _angleChanged = false;
  double bakedRotationAngle = 0;
  double _halfWidth = 0;
  double _halfHeight = 0;
  double _sinAngle = 0;
  double _cosAngle = 1;
  double _red = 1.0;
  double _green = 1.0;
  double _blue = 1.0;
  std::int32_t frames = 0;
  std::int32_t facing = RIGHT;
  bool flipX = false;
  bool flipY = false;
  bool useColorTransform = false;
  std::int32_t color = 0xFFFFFF;
  Ref<system::layer::frames::GxSpriteFrames> framesData;
  Ref<system::layer::Region> region;
  Ref<platform::BitmapData> framePixels;
  std::string blend;
  std::optional<platform::ColorTransform> colorTransform;
  platform::Rectangle _platformRect;
  platform::Rectangle _platformRect2;
  platform::Point _platformPoint;
  platform::Point _platformPointZero;
  platform::Matrix _matrix;
  std::unordered_map<std::int32_t, std::pair<bool, bool>> _facingFlip;

 protected:
  // Destroyed sprites have given their controller and points back: loaders
  // and size changes then do nothing, rather than take a cache entry no one
  // will release.
  bool destroyed() const noexcept { return !animation || !origin || !offset || !scale; }
  // The bitmap's size, 0 x 0 without a graphic.
  std::int32_t bitmapWidth() const;
  std::int32_t bitmapHeight() const;
};

}  // namespace gx
