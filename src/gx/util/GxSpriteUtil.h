#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gx/effects/GxFlicker.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPoint.h"
#include "platform/BlendMode.h"
#include "platform/ColorTransform.h"
#include "platform/Graphics.h"
#include "platform/Matrix.h"
#include "platform/Rectangle.h"
#include "platform/Sprite.h"
#include "runtime/Dynamic.h"
#include "runtime/Ref.h"

namespace gx {
class GxObject;
class GxSprite;
}  // namespace gx

namespace gx::util {

// How shapes are outlined; absent fields take the defaults noted, and the
// operations write the defaults of pixelHinting and miterLimit back.
struct LineStyleRecord {
  std::optional<double> thickness;    // absent: no line is drawn
  std::optional<std::int32_t> color;  // 0xAARRGGBB; absent: opaque black
  std::optional<bool> pixelHinting;   // false
  std::optional<platform::LineScaleMode> scaleMode;
  std::optional<platform::CapsStyle> capsStyle;
  std::optional<platform::JointStyle> jointStyle;
  std::optional<double> miterLimit;  // 3
};

// With hasFill, color replaces the colour argument of a shape.
struct FillStyleRecord {
  std::optional<bool> hasFill;
  std::optional<std::int32_t> color;
};

// How the drawn shapes reach the sprite's pixels; smoothing's default
// (false) is written back.
struct DrawStyleRecord {
  std::optional<platform::Matrix> matrix;
  std::optional<platform::ColorTransform> colorTransform;
  std::optional<platform::BlendMode> blendMode;
  std::optional<platform::Rectangle> clipRect;
  std::optional<bool> smoothing;
};

// Operations on sprites from outside: vector shapes drawn into a sprite's
// own pixels (its graphic, shared with every sprite showing it), alpha
// masks, placing on the screen, and fading. Shapes are built on one
// off-screen canvas and drawn into the sprite's bitmap in one go; colours
// are 0xAARRGGBB and their alpha counts. Coordinates are pixels of the
// sprite's bitmap.
class GxSpriteUtil {
 public:
  GxSpriteUtil() = delete;

  // Source and mask are each an asset path, a bitmap class or a bitmap; the
  // output shows a copy of the source with the mask's alpha. Null (output
  // untouched) for anything else or a picture that cannot be had.
  static GxSprite* alphaMask(GxSprite* output, const Dynamic& source, const Dynamic& mask);
  static GxSprite* alphaMaskGxSprite(GxSprite* sprite, GxSprite* mask, GxSprite* output);
  static GxSprite* screenWrap(GxSprite* sprite, bool left = true, bool right = true,
                              bool top = true, bool bottom = true);
  // A max of 0 or less stands for the game's width or height.
  static GxSprite* bound(GxSprite* sprite, double minX = 0, double maxX = 0, double minY = 0,
                         double maxY = 0);
  // Object i goes to (startX + i × horizontalSpacing, startY + i ×
  // verticalSpacing); spaceFromBounds has no effect.
  static void space(const std::vector<GxObject*>& objects, std::int32_t startX, std::int32_t startY,
                    std::int32_t horizontalSpacing = 0, std::int32_t verticalSpacing = 0,
                    bool spaceFromBounds = false);
  static GxObject* screenCenter(GxObject* object, bool horizontally = true, bool vertically = true);

  static GxSprite* drawLine(GxSprite* sprite, double startX, double startY, double endX,
                            double endY, LineStyleRecord* lineStyle = nullptr,
                            DrawStyleRecord* drawStyle = nullptr);
  static GxSprite* drawRect(GxSprite* sprite, double x, double y, double width, double height,
                            std::int32_t color, LineStyleRecord* lineStyle = nullptr,
                            FillStyleRecord* fillStyle = nullptr,
                            DrawStyleRecord* drawStyle = nullptr);
  static GxSprite* drawRoundRect(GxSprite* sprite, double x, double y, double width, double height,
                                 double ellipseWidth, double ellipseHeight, std::int32_t color,
                                 LineStyleRecord* lineStyle = nullptr,
                                 FillStyleRecord* fillStyle = nullptr,
                                 DrawStyleRecord* drawStyle = nullptr);
  // An x or y of -1 is the middle of the sprite's frame (in its own
  // pixels), a radius below 1 half the frame's smaller side.
  static GxSprite* drawCircle(GxSprite* sprite, double x = -1, double y = -1, double radius = -1,
                              std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF),
                              LineStyleRecord* lineStyle = nullptr,
                              FillStyleRecord* fillStyle = nullptr,
                              DrawStyleRecord* drawStyle = nullptr);
  static GxSprite* drawEllipse(GxSprite* sprite, double x, double y, double width, double height,
                               std::int32_t color, LineStyleRecord* lineStyle = nullptr,
                               FillStyleRecord* fillStyle = nullptr,
                               DrawStyleRecord* drawStyle = nullptr);
  // An upright triangle height wide and high, its apex at (x + height / 2, y).
  static GxSprite* drawTriangle(GxSprite* sprite, double x, double y, double height,
                                std::int32_t color, LineStyleRecord* lineStyle = nullptr,
                                FillStyleRecord* fillStyle = nullptr,
                                DrawStyleRecord* drawStyle = nullptr);
  // The outline through the vertices in order (filled closed, outlined
  // open); the caller's list is left as it is. No vertices draw nothing.
  static GxSprite* drawPolygon(GxSprite* sprite, const std::vector<Ref<GxPoint>>& vertices,
                               std::int32_t color, LineStyleRecord* lineStyle = nullptr,
                               FillStyleRecord* fillStyle = nullptr,
                               DrawStyleRecord* drawStyle = nullptr);
  // Starts a custom shape on shapeGfx: cleared, outline and fill set.
  static void beginDraw(std::int32_t fillColor, LineStyleRecord* lineStyle = nullptr,
                        FillStyleRecord* fillStyle = nullptr);
  // Ends the shape and draws the canvas into the sprite's pixels.
  static GxSprite* endDraw(GxSprite* sprite, DrawStyleRecord* drawStyle = nullptr);
  static GxSprite* updateSpriteGraphic(GxSprite* sprite, DrawStyleRecord* drawStyle = nullptr);
  static void setLineStyle(LineStyleRecord* lineStyle);
  // Every pixel of the sprite's bitmap (all its frames) becomes fillColor.
  static GxSprite* fill(GxSprite* sprite, std::int32_t fillColor);

  // Blinks the object for duration seconds (effects::GxFlicker).
  static GxObject* flicker(GxObject* object, double duration = 1, double interval = 0.04,
                           bool endVisibility = true, bool forceRestart = true,
                           effects::GxFlicker::Callback completionCallback = nullptr,
                           effects::GxFlicker::Callback progressCallback = nullptr);
  static bool isFlickering(GxObject* object);
  static GxObject* stopFlickering(GxObject* object);

  static GxSprite* fadeIn(GxSprite* sprite, double duration = 1,
                          std::optional<bool> resetAlpha = std::nullopt,
                          tweens::GxTween::Complete onComplete = nullptr);
  static GxSprite* fadeOut(GxSprite* sprite, double duration = 1,
                           std::optional<bool> fadeToBlack = std::nullopt,
                           tweens::GxTween::Complete onComplete = nullptr);

  // The off-screen canvas every shape is built on; made on first use.
  static platform::Graphics& canvas();

  static inline Ref<platform::Sprite> shapeGfxSprite;
  static inline platform::Graphics* shapeGfx = nullptr;
};

}  // namespace gx::util
