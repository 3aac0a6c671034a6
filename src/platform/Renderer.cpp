/*
 * Draws batches of triangles into an SDL window. The constructor starts the video system, opens
 * the window and its renderer and registers the object as the only live one. drawBatch gets the
 * bitmap's texture from textureFor, sets its blending and sampling, applies the clip and hands the
 * vertices to SDL; present shows the result. Textures are cached in the BitmapData itself, stamped
 * with the generation of the renderer that made them and the version of the pixels they hold, so a
 * stale one is recognised by comparing numbers.
 */
#include "platform/Renderer.h"

#include <cstddef>
#include <cstring>

#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "platform/Tilesheet.h"
#include "runtime/Error.h"
#include "runtime/Make.h"

namespace platform {

// drawBatch passes DrawVertex arrays to SDL by a plain cast when nothing needs transforming, so
// size and field offsets must agree.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

SDL_BlendMode blendModeFor(std::int32_t blend) {
  switch (blend) {
    case Tilesheet::TILE_BLEND_ADD:
      return SDL_BLENDMODE_ADD;
    case Tilesheet::TILE_BLEND_MULTIPLY:
      return SDL_BLENDMODE_MUL;
    case Tilesheet::TILE_BLEND_SCREEN:
      // Result is source + target × (1 - source), with the target's alpha kept: 0.5 over 0.5 gives
      // 0.75.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                        SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    case Tilesheet::TILE_BLEND_SUBTRACT:
      // Reverse subtraction takes source × alpha away from the target: 0.5 at alpha 0.5 over 0.8
      // leaves 0.55. The target's alpha is kept.
      return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                        SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

std::uint8_t scaledChannel(std::uint8_t v, double f) {
  if (f == 1) return v;
  double r = v * f;
  // Written as a negation so that NaN also ends here; converting it to an integer would be
  // undefined.
  if (!(r > 0)) return 0;
  // Rounds to nearest: 255 × 0.5 = 127.5 becomes 128. Factors above 1 saturate at 255.
  return r >= 255 ? 255 : static_cast<std::uint8_t>(r + 0.5);
}

}  // namespace

// A constructor that throws never gets its destructor run, so each failure below must undo the
// steps before it.
Renderer::Renderer(const Options& options) {
  if (current_) throw gx::Error("A window is already open");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw gx::Error(std::string("Cannot start the video system: ") + SDL_GetError());
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool headless = driver && std::strcmp(driver, "dummy") == 0;
  // Without a display SDL falls back to drivers that draw nowhere: a game
  // started that way would run unseen until someone killed it.
  if ((headless || (driver && std::strcmp(driver, "offscreen") == 0)) && !options.allowHeadless) {
    // Copied first, because the driver's name belongs to the video system that is shut down next.
    const std::string name = driver;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw gx::Error(std::string(NO_DISPLAY) + " (SDL's video driver is \"" + name +
                    "\"): run the game on a desktop, or pass --headless or set "
                    "KESTRANE_HEADLESS=1 to run it without a window");
  }
  // Naming a renderer turns batching off unless asked for explicitly.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.borderless) flags |= SDL_WINDOW_BORDERLESS;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    // The error text is taken before the clean-up calls, which may replace it.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw gx::Error("Cannot open the window: " + why);
  }
  // No vsync: the frame loop paces itself.
  if (!headless) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Reached without a renderer both when headless and when the accelerated one could not be
  // created.
  if (!renderer_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = true;
  }
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw gx::Error("Cannot create a renderer: " + why);
  }
  // SDL uses this mode for geometry without a texture, so batches without a bitmap blend by alpha
  // whatever their blend field says.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Counts up from 1 and is not reused, so textures stamped by a destroyed renderer do not match
  // this one.
  generation_ = ++generations_;
  // Set last, so a failed constructor leaves no live renderer behind.
  current_ = this;
}

Renderer::~Renderer() {
  // From here on releaseTexture only forgets its pointers, since the textures go with the
  // renderer.
  current_ = nullptr;
  // Destroying the renderer frees every texture made on it.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // With nothing else of SDL in use, let it release what the video system
  // started behind it (the desktop bus connection on Linux).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// A texture of another generation was already destroyed with its renderer; destroying it again
// would free it twice, so its pointer is just dropped.
void Renderer::releaseTexture(BitmapData& bitmap) {
  if (bitmap.texture_ && current_ && bitmap.textureGeneration_ == current_->generation_)
    SDL_DestroyTexture(static_cast<SDL_Texture*>(bitmap.texture_));
  bitmap.texture_ = nullptr;
  bitmap.textureVersion_ = 0;
}

void Renderer::outputSize(int& w, int& h) const {
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
}

void Renderer::clear(std::uint32_t rgb) {
  // SDL's clip and clipOn_ are reset together, because applyClip trusts its own record of what SDL
  // has set.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipOn_ = false;
  SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
  SDL_RenderClear(renderer_);
}

void Renderer::present() {
  SDL_RenderPresent(renderer_);
}

SDL_Texture* Renderer::textureFor(BitmapData& bitmap) {
  if (bitmap.disposed_ || bitmap.pixels_.empty()) return nullptr;
  if (bitmap.texture_ && bitmap.textureGeneration_ != generation_) {
    bitmap.texture_ = nullptr;  // made by an earlier renderer, gone with it
    bitmap.textureVersion_ = 0;
  }
  auto* tex = static_cast<SDL_Texture*>(bitmap.texture_);
  if (!tex) {
    tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                            bitmap.width_, bitmap.height_);
    if (!tex) return nullptr;
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    bitmap.texture_ = tex;
    bitmap.textureGeneration_ = generation_;
    // Version 0 means nothing has been uploaded yet, which lets the first upload below happen even
    // while the bitmap is locked. Later changes wait until the lock count is back to 0.
    bitmap.textureVersion_ = 0;
  }
  if (bitmap.textureVersion_ != bitmap.version_ &&
      (bitmap.locks_ == 0 || bitmap.textureVersion_ == 0)) {
    // Draws already queued with the old pixels go out first.
    if (bitmap.textureVersion_ != 0) SDL_RenderFlush(renderer_);
    SDL_UpdateTexture(tex, nullptr, bitmap.pixels_.data(), bitmap.width_ * 4);
    bitmap.textureVersion_ = bitmap.version_;
  }
  return tex;
}

void Renderer::applyClip(const RenderState& state) {
  if (state.clipped) {
    SDL_Rect r{state.clipX, state.clipY, state.clipW, state.clipH};
    // Batches that share a clip skip the SDL call.
    if (clipOn_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
    clipOn_ = true;
  } else if (clipOn_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
  }
}

void Renderer::drawBatch(const DrawBatch& batch, const RenderState& state) {
  if (batch.indices.empty()) return;
  SDL_Texture* tex = nullptr;
  if (batch.bitmap) {
    tex = textureFor(*batch.bitmap);
    // A disposed or empty bitmap drops the batch; going on with a null texture would draw plain
    // coloured triangles.
    if (!tex) return;
    SDL_BlendMode mode = blendModeFor(batch.blend);
    if (SDL_SetTextureBlendMode(tex, mode) != 0) {
      // Renderers without custom blending get the nearest standard one.
      SDL_SetTextureBlendMode(tex, batch.blend == Tilesheet::TILE_BLEND_SCREEN
                                       ? SDL_BLENDMODE_ADD
                                       : SDL_BLENDMODE_BLEND);
    }
    SDL_ScaleMode want = batch.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode have = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &have);
    if (have != want) {
      // Sampling is read when the queue runs, so queued draws go out first.
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(tex, want);
    }
  }
  applyClip(state);
  const int n = static_cast<int>(batch.vertices.size());
  const SDL_Vertex* verts;
  const Matrix& m = state.matrix;
  // With an identity matrix and no colour change the batch's own vertices are used without a copy.
  if (m == Matrix() && state.plainColor()) {
    verts = reinterpret_cast<const SDL_Vertex*>(batch.vertices.data());
  } else {
    // Kept as a member so its memory is reused; SDL copies the vertices when queuing, so the next
    // batch may overwrite them.
    scratch_.resize(n);
    const bool plain = state.plainColor();
    for (int i = 0; i < n; ++i) {
      const DrawVertex& v = batch.vertices[i];
      SDL_Vertex& o = scratch_[i];
      // With a = 2, c = 0 and tx = 10, x = 5 lands at 20.
      o.position.x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
      o.position.y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
      o.tex_coord.x = v.u;
      o.tex_coord.y = v.v;
      if (plain) {
        o.color = SDL_Color{v.r, v.g, v.b, v.a};
      } else {
        o.color = SDL_Color{scaledChannel(v.r, state.red), scaledChannel(v.g, state.green),
                            scaledChannel(v.b, state.blue), scaledChannel(v.a, state.alpha)};
      }
    }
    verts = scratch_.data();
  }
  SDL_RenderGeometry(renderer_, tex, verts, n, batch.indices.data(),
                     static_cast<int>(batch.indices.size()));
}

// Must run before present, after which the back buffer's contents are undefined.
gx::Ref<BitmapData> Renderer::readPixels() {
  int w = 0, h = 0;
  outputSize(w, h);
  auto bmp = gx::make<BitmapData>(w, h, false, 0xFF000000u);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, bmp->pixels_.data(),
                           w * 4) != 0)
    throw gx::Error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
  // The alpha read back depends on what was drawn, so it is forced to opaque.
  for (auto& p : bmp->pixels_) p |= 0xFF000000u;
  // The pixels were written directly, so the bitmap has to be told.
  bmp->changed();
  return bmp;
}

}  // namespace platform
