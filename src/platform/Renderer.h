#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RenderState.h"
#include "platform/RenderTarget.h"
#include "runtime/Ref.h"

namespace platform {

class BitmapData;
struct DrawBatch;

// The window and its SDL renderer; the one place that talks to SDL's
// drawing. Only platform sources (and the benchmark that compares against
// raw SDL) include this header.
class Renderer : public RenderTarget {
 public:
  struct Options {
    std::string title;
    int width = 640;
    int height = 360;
    bool resizable = true;
    bool fullscreen = false;
    bool borderless = false;
    // A run without a display (SDL's dummy or off-screen video driver) is
    // allowed; otherwise it is refused with NO_DISPLAY.
    bool allowHeadless = false;
  };

  // The start of the error thrown when no display exists and no run without
  // one was asked for.
  static constexpr const char* NO_DISPLAY = "No display found";

  // Throws gx::Error when SDL cannot give a window or a renderer, or when it
  // finds no display and allowHeadless is off.
  explicit Renderer(const Options& options);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The live renderer, or null.
  static Renderer* current() { return current_; }
  // Drops the bitmap's GPU copy if it belongs to the live renderer; a copy
  // of an earlier renderer went with it.
  static void releaseTexture(BitmapData& bitmap);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdl() const { return renderer_; }
  bool software() const { return software_; }
  void outputSize(int& w, int& h) const;

  void clear(std::uint32_t rgb);
  void drawBatch(const DrawBatch& batch, const RenderState& state) override;
  void present();
  // The pixels drawn since the last clear, as an opaque bitmap.
  gx::Ref<BitmapData> readPixels();

  // The texture of a bitmap, uploaded again when its pixels changed (unless
  // the bitmap is locked); null for a disposed bitmap.
  SDL_Texture* textureFor(BitmapData& bitmap);

 private:
  void applyClip(const RenderState& state);

  static inline Renderer* current_ = nullptr;
  static inline std::uint64_t generations_ = 0;
  std::uint64_t generation_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool clipOn_ = false;
  SDL_Rect clip_{};
  std::vector<SDL_Vertex> scratch_;
};

}  // namespace platform
