#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/BitmapData.h"
#include "runtime/Bytes.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {

// A font file known to the text code by name. Fonts come only from files the
// game ships, never from the system, and are measured and drawn by one
// rasteriser with hinting and kerning off, so the same text, font and size
// measure the same on every machine. A font that is not anti-aliased (a pixel
// font) is drawn with hard edges.
//
// Paths are relative to the working directory, or else to the executable's
// folder. A file that cannot be read is reported once; the font then measures
// as empty and draws nothing.
class Font : public gx::Object {
  GX_CLASS(Font, gx::Object)
 public:
  enum Style : int { REGULAR = 0, BOLD = 1, ITALIC = 2, UNDERLINE = 4 };
  struct Metrics {
    int ascent = 0;
    int descent = 0;
  };

  Font() = default;
  ~Font() override;

  // Text asks for fonts by this name; registering a name again replaces it.
  static gx::Ref<Font> registerFont(const std::string& fontName, const std::string& path,
                                    bool antiAliased);
  // The same for a font file held in memory (carried inside the executable);
  // id names it as a path would.
  static gx::Ref<Font> registerFontBytes(const std::string& fontName, gx::Ref<gx::Bytes> bytes,
                                         bool antiAliased, const std::string& id);
  // The font registered under the name, or null.
  static gx::Ref<Font> find(const std::string& fontName);
  // The first font registered, which stands in for names nobody registered.
  static gx::Ref<Font> fallback();
  // The font asset with this id, which is its file path. Its name is the
  // family name inside the file, under which it is registered on first use.
  // Null when the file cannot be read. With `data` (the file's bytes, read
  // already, perhaps on another thread) the font is read from them instead.
  static gx::Ref<Font> load(const std::string& id, bool antiAliased = true,
                            gx::Ref<gx::Bytes> data = nullptr);
  // Forgets every registered font (tests).
  static void clearRegistry();

  // Whole pixels at a size (1..512 pixels) with a combination of Style bits.
  Metrics metrics(int size, int style) const;
  int measure(const std::string& utf8, int size, int style) const;
  // Whether the file holds a glyph for the Unicode code point; false for a
  // font that cannot be read.
  bool provides(std::uint32_t codePoint) const;
  // The text in the colour 0xRRGGBB on transparent pixels, ascent + descent
  // high; null for an empty text or an unreadable font.
  gx::Ref<BitmapData> render(const std::string& utf8, int size, int style,
                             std::uint32_t color) const;

  std::string fontName;
  std::string path;
  // The font file's bytes when it is read from memory, else null.
  gx::Ref<gx::Bytes> bytes;
  bool antiAliased = true;

 private:
  // The face at a size with the style set, or null.
  void* face(int size, int style) const;

  mutable std::map<int, void*> faces_;
  mutable bool reported_ = false;
};

}  // namespace platform
