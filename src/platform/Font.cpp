/*
 * Opens font files through SDL_ttf, measures text and draws it into bitmaps, and keeps a
 * process-wide registry of fonts. Registering stores a name with a path or bytes; the file is
 * opened when face() is first asked for a size, and the result is cached per size. Measuring and
 * rendering go through face(), which also sets the style on the handle all styles of that size
 * share, so a handle is good only until another style is asked for.
 */
#include "platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Lib.h"
#include "runtime/Make.h"

namespace platform {

namespace {

constexpr int MAX_SIZE = 512;

struct Registry {
  std::vector<gx::Ref<Font>> fonts;  // registration order; the first is the fallback
  std::map<std::string, gx::Ref<Font>> byId;
};

Registry& registry() {
  static Registry r;
  return r;
}

bool ttfReady() {
  // The static runs the start-up once and remembers the outcome, so a failure is traced once and
  // not tried again.
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Lib::trace(std::string("Cannot start the font rasteriser: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

bool readable(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

// The path as given when it can be read, else beside the executable.
std::string resolve(const std::string& path) {
  // A path found in neither place comes back as given, so the open that follows fails and sets the
  // error text callers trace.
  if (path.empty() || path[0] == '/' || readable(path)) return path;
  std::string found = path;
  if (char* base = SDL_GetBasePath()) {
    const std::string beside = std::string(base) + path;
    SDL_free(base);
    if (readable(beside)) found = beside;
  }
  return found;
}

// The font at a size from its bytes when it has them, else from its file.
TTF_Font* openFace(const gx::Bytes* bytes, const std::string& path, int size) {
  if (!bytes) return TTF_OpenFont(resolve(path).c_str(), size);
  // SDL reads straight from this memory without copying it, so the bytes must outlive the face; a
  // registered font holds them in its bytes member. The 1 below makes SDL_ttf close the stream
  // together with the font.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data.data(), static_cast<int>(bytes->data.size()));
  return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

int ttfStyle(int style) {
  int s = TTF_STYLE_NORMAL;
  if (style & Font::BOLD) s |= TTF_STYLE_BOLD;
  if (style & Font::ITALIC) s |= TTF_STYLE_ITALIC;
  if (style & Font::UNDERLINE) s |= TTF_STYLE_UNDERLINE;
  return s;
}

}  // namespace

Font::~Font() {
  for (auto& [size, f] : faces_)
    if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
}

gx::Ref<Font> Font::registerFont(const std::string& fontName, const std::string& path,
                                 bool antiAliased) {
  auto font = gx::make<Font>();
  font->fontName = fontName;
  font->path = path;
  font->antiAliased = antiAliased;
  auto& fonts = registry().fonts;
  // A file looked up by id before it was named goes by its name from now on.
  registry().byId.erase(path);
  // Replacing in place keeps the position in the list, so a new registration of the first font's
  // name is still the fallback. Code holding the old reference keeps the old font.
  auto same = std::find_if(fonts.begin(), fonts.end(),
                           [&](const gx::Ref<Font>& f) { return f->fontName == fontName; });
  if (same != fonts.end())
    *same = font;
  else
    fonts.push_back(font);
  return font;
}

gx::Ref<Font> Font::registerFontBytes(const std::string& fontName, gx::Ref<gx::Bytes> data,
                                      bool antiAliased, const std::string& id) {
  gx::Ref<Font> font = registerFont(fontName, id, antiAliased);
  font->bytes = std::move(data);
  return font;
}

gx::Ref<Font> Font::find(const std::string& fontName) {
  for (const gx::Ref<Font>& f : registry().fonts)
    if (f->fontName == fontName) return f;
  return nullptr;
}

gx::Ref<Font> Font::fallback() {
  auto& fonts = registry().fonts;
  return fonts.empty() ? nullptr : fonts.front();
}

gx::Ref<Font> Font::load(const std::string& id, bool antiAliased, gx::Ref<gx::Bytes> data) {
  auto& byId = registry().byId;
  // A known id returns at once, and antiAliased and data are then ignored.
  if (auto it = byId.find(id); it != byId.end()) return it->second;
  // A file registered by name already keeps its latest registration, so one
  // file draws one way (a pixel font stays sharp) whether it is named by id
  // or by name.
  const auto& fonts = registry().fonts;
  for (auto f = fonts.rbegin(); f != fonts.rend(); ++f) {
    if ((*f)->path != id) continue;
    // Opening a small size proves the file can be read before the id is tied to the font. A
    // failure stays cached in faces_, so later calls also get null until the name is registered
    // anew.
    if (!(*f)->face(8, REGULAR)) return nullptr;
    byId[id] = *f;
    return *f;
  }
  if (!ttfReady()) return nullptr;
  TTF_Font* probe = openFace(data.get(), id, 8);
  if (!probe) {
    Lib::trace("Cannot read the font \"" + id + "\": " + TTF_GetError());
    return nullptr;
  }
  const char* family = TTF_FontFaceFamilyName(probe);
  // The family string belongs to the open face, so it is copied before the face is closed.
  const std::string name = family && *family ? family : id;
  TTF_CloseFont(probe);
  gx::Ref<Font> font = find(name);
  if (!font || font->path != id) {
    font = data ? registerFontBytes(name, std::move(data), antiAliased, id)
                : registerFont(name, id, antiAliased);
  }
  // Set after registering, because registerFont erases the entry for this same id.
  byId[id] = font;
  return font;
}

void Font::clearRegistry() {
  registry().fonts.clear();
  registry().byId.clear();
}

void* Font::face(int size, int style) const {
  // Clamping before the lookup lets out-of-range sizes share a face: 600 and 512 both use the
  // entry for 512.
  size = std::clamp(size, 1, MAX_SIZE);
  auto it = faces_.find(size);
  if (it == faces_.end()) {
    TTF_Font* f = ttfReady() ? openFace(bytes.get(), path, size) : nullptr;
    if (f) {
      TTF_SetFontHinting(f, TTF_HINTING_NONE);
      TTF_SetFontKerning(f, 0);
    } else if (!reported_) {
      reported_ = true;
      Lib::trace("Cannot read the font \"" + fontName + "\" from \"" + path +
                 "\": " + TTF_GetError());
    }
    // A null face is stored too, so a file that failed is not opened again each time text is
    // measured or drawn.
    it = faces_.emplace(size, f).first;
  }
  auto* f = static_cast<TTF_Font*>(it->second);
  // Setting a style flushes SDL_ttf's glyph cache even when nothing changes, hence the comparison
  // first.
  if (f && TTF_GetFontStyle(f) != ttfStyle(style)) TTF_SetFontStyle(f, ttfStyle(style));
  return f;
}

bool Font::provides(std::uint32_t codePoint) const {
  auto* f = static_cast<TTF_Font*>(face(12, REGULAR));
  return f && TTF_GlyphIsProvided32(f, codePoint) != 0;
}

Font::Metrics Font::metrics(int size, int style) const {
  auto* f = static_cast<TTF_Font*>(face(size, style));
  if (!f) return {};
  // SDL_ttf gives the descent as a negative offset from the baseline; -3 becomes 3 here.
  return {TTF_FontAscent(f), -TTF_FontDescent(f)};
}

int Font::measure(const std::string& utf8, int size, int style) const {
  auto* f = static_cast<TTF_Font*>(face(size, style));
  int w = 0, h = 0;
  if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

gx::Ref<BitmapData> Font::render(const std::string& utf8, int size, int style,
                                 std::uint32_t color) const {
  auto* f = static_cast<TTF_Font*>(face(size, style));
  if (!f || utf8.empty()) return nullptr;
  const SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                    static_cast<Uint8>(color), 255};
  SDL_Surface* s = antiAliased ? TTF_RenderUTF8_Blended(f, utf8.c_str(), c)
                               : TTF_RenderUTF8_Solid(f, utf8.c_str(), c);
  if (!s) return nullptr;
  gx::Ref<BitmapData> out;
  if (s->w > 0 && s->h > 0 && s->w <= BitmapData::MAX_SIZE && s->h <= BitmapData::MAX_SIZE) {
    out = gx::make<BitmapData>(s->w, s->h, true, 0u);
    const std::uint32_t rgb = color & 0xFFFFFFu;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      // Rows are stepped by pitch, not by width, since a surface may pad its rows.
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        // Solid text is 8-bit with index 0 the background; blended text is
        // 32-bit whose alpha carries the coverage.
        std::uint32_t alpha;
        if (s->format->BytesPerPixel == 1) {
          alpha = row[x] != 0 ? 255u : 0u;
        } else {
          std::uint32_t p;
          std::memcpy(&p, row + x * 4, 4);
          Uint8 r, g, b, a;
          SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
          alpha = a;
        }
        // The bitmap starts transparent, so uncovered pixels need no write. Coverage 128 in red
        // 0xFF0000 is stored as 0x80FF0000.
        if (alpha) out->setPixel32(x, y, (alpha << 24) | rgb);
      }
    }
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace platform
