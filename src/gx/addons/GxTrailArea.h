#pragma once

#include <cstdint>
#include <string>

#include "gx/GxSprite.h"
#include "gx/group/GxTypedGroup.h"
#include "platform/BitmapData.h"

namespace gx::addons {

// A sprite whose picture is a canvas on which the sprites of its group leave
// fading afterimages ("addons.GxTrailArea"). Every delay-th draw it changes
// the whole canvas by its colour transform (older stamps grow fainter and
// shift colour) and then stamps each existing member's current picture at
// the member's place; the canvas is then drawn like any sprite.
//
// The group only borrows its members: they belong to whoever made them (the
// boss, the play state), so the area neither updates nor destroys them.
class GxTrailArea : public GxSprite {
  GX_CLASS(GxTrailArea, GxSprite)
 public:
  static constexpr std::int32_t DEFAULT_WIDTH = 320;
  static constexpr std::int32_t DEFAULT_HEIGHT = 180;

  // A width or height of 0 or less is the screen's (320 x 180). blendMode
  // is a platform blend name ("add", ...) or empty for normal drawing.
  void construct(std::int32_t x = 0, std::int32_t y = 0, std::int32_t width = 0,
                 std::int32_t height = 0, double alphaMultiplier = 0.8, std::int32_t delay = 2,
                 bool simpleRender = false, bool antialiasing = false,
                 const std::string& blendMode = "");
  // Drops the members and the canvas; the members themselves live on.
  void destroy() override;
  void draw() override;
  // A new blank canvas when the size differs; the same size keeps the
  // afterimages.
  void setSize(double width, double height) override;
  double get_width() const override { return _width; }
  double set_width(double value) override;
  double get_height() const override { return _height; }
  double set_height(double value) override;

  // Every afterimage gone; stamping goes on at the next renewal.
  void resetTrail();
  // Adds a sprite whose afterimages the area shows.
  Ref<GxSprite> add(const Ref<GxSprite>& sprite);

  static void registerClass();

  // The canvas is renewed on every delay-th draw.
  std::int32_t delay = 2;
  // Stamp by a plain copy (offset subtracted; no scale, turn or tint).
  bool simpleRender = false;
  std::string blendMode;
  Ref<group::GxTypedGroup<GxSprite>> group;
  double redMultiplier = 1;
  double greenMultiplier = 1;
  double blueMultiplier = 1;
  double alphaMultiplier = 0.8;
  double redOffset = 0;
  double greenOffset = 0;
  double blueOffset = 0;
  double alphaOffset = 0;
  std::int32_t _counter = 0;
  double _width = 1;
  double _height = 1;
  // The canvas the area shows and stamps into.
  Ref<platform::BitmapData> canvas;

 private:
  void newCanvas();
  // The colour transform over the canvas; only over its inked part when the
  // transform keeps a blank pixel blank, as the skull's does.
  void fade();
  void stampMember(GxSprite& member);
  // Adds a stamp's place on the canvas to the inked part.
  void ink(const platform::Rectangle& stamp);
  // Shows the canvas when it is not what the sprite shows yet.
  void showCanvas();

  // The part of the canvas that may hold anything but blank pixels: every
  // stamp since the canvas was last blank. The canvas is sized by the
  // level's coordinates, far larger than what the members cover, so the
  // fading works on this part alone.
  platform::Rectangle _inked;
};

}  // namespace gx::addons
