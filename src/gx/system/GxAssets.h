#pragma once

#include <cstdint>
#include <string>

#include "platform/Graphics.h"
#include "runtime/Ref.h"

namespace platform {
class BitmapData;
class Sound;
}  // namespace platform

namespace gx::system {

// The engine's own assets: font names and the logo drawing, and thin
// wrappers over the platform's asset library.
class GxAssets {
 public:
  GxAssets() = delete;

  // A new bitmap of the picture the asset library holds under id, on every
  // call (no cache); null when it holds none.
  static Ref<platform::BitmapData> getBitmapData(const std::string& id);
  // The sound of the asset id + ".ogg" (extended even when id ends in
  // ".ogg" already); null when the library holds none.
  static Ref<platform::Sound> getSound(const std::string& id);
  // Looks up every sound asset of the library, in its order, into the sound
  // front end's cache (GxG::sound), so the first play decodes nothing.
  static void cacheSounds();

  // Draws the engine's logo, five filled polygons filling a 100 x 100
  // square whose top-left corner is the origin; the graphics is not cleared.
  static void drawLogo(platform::Graphics& graphics);
  // Draws one of the five pieces (0 centre, 1 top-left, 2 top-right, 3
  // bottom-left, 4 bottom-right) with the logo's centre at (x, y), in its
  // colour at alpha 1.
  static void drawLogoPiece(platform::Graphics& graphics, int piece, double x = 0, double y = 0);
  // The colour (0xRRGGBB) of a piece.
  static std::uint32_t logoPieceColor(int piece);

  static constexpr int LOGO_PIECES = 5;

  // Makes the two names below draw with the fonts shipped in assets/fonts
  // (a pixel font and a sans with Arial's metrics); registering again is
  // harmless.
  static void registerFonts();

  static inline const std::string FONT_DEFAULT = "Nokia Cellphone FC Small";
  static inline const std::string FONT_DEBUGGER = "Arial";
  static inline const std::string FONT_DEFAULT_FILE = "assets/fonts/nokiafc22.ttf";
  static inline const std::string FONT_DEBUGGER_FILE = "assets/fonts/arial.ttf";
};

}  // namespace gx::system
