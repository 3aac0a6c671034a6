#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Graphics.h"
#include "platform/Matrix.h"
#include "platform/TextFormat.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {

class Font;

enum class TextFieldAutoSize { NONE, LEFT, RIGHT, CENTER };

// Text laid out in a box. The text code rasterises it into bitmaps with
// drawTo; on the display list it shows its box with the top-left corner at
// (0, 0), under its transform like any display object (pointer events pass
// through it).
//
// Layout: the text sits 2 pixels inside the box on every side (the gutter).
// Lines break at "\n", "\r" and "\r\n" and, with wordWrap, before a word that
// would pass the box's inner width (a word longer than a whole line is cut
// between characters). Spaces at the end of a line take no width. Each line
// is as high as its tallest font (ascent + descent) plus the leading of its
// first character; alignment is that of the first character of a paragraph
// ("justify" lays out as "left"). Character indexes count Unicode code points.
//
// With autoSize other than NONE the box follows the text: its height becomes
// textHeight + 4 and, without wordWrap, its width textWidth + 4.
//
// Fonts are looked up by name in the Font registry; a name nobody registered
// uses the first registered font. embedFonts and systemFont names make no
// difference: only shipped fonts exist.
class TextField : public DisplayObject {
  GX_CLASS(TextField, DisplayObject)
 public:
  void construct();

  const std::string& get_text() const { return text_; }
  void set_text(const std::string& text);
  // Code points in the text.
  std::int32_t get_length() const { return static_cast<std::int32_t>(chars_.size()); }

  double get_width();
  void set_width(double value);
  double get_height();
  void set_height(double value);
  bool get_wordWrap() const { return wordWrap_; }
  void set_wordWrap(bool value);
  TextFieldAutoSize get_autoSize() const { return autoSize_; }
  void set_autoSize(TextFieldAutoSize value);

  // A copy of the format new text takes, every attribute set.
  gx::Ref<TextFormat> get_defaultTextFormat() const { return defaultFormat_->clone(); }
  // Applies to text set later; unset attributes keep their current default.
  void set_defaultTextFormat(const TextFormat& format);
  // Gives the characters from begin up to (not including) end the attributes
  // the format sets. begin < 0: the whole text; end < 0: the one character
  // at begin. The range is cut at the end of the text.
  void setTextFormat(const TextFormat& format, std::int32_t begin = -1, std::int32_t end = -1);
  // The attributes of the character at index (the default format past the end).
  gx::Ref<TextFormat> getCharFormat(std::int32_t index) const;

  // Size of the laid out text without the gutter, whole pixels.
  double get_textWidth();
  double get_textHeight();
  std::int32_t get_numLines();

  // Draws the text over target's pixels, moved by the matrix's translation
  // rounded to whole pixels (no scale or rotation), clipped to the box.
  void drawTo(BitmapData& target, const Matrix& matrix);
  // The laid out text as a bitmap the size of the box; null for an empty
  // box. A new bitmap after every change.
  gx::Ref<BitmapData> content();

  bool multiline = false;
  bool selectable = true;
  bool embedFonts = false;
  // Kept for callers; the text is drawn without filters.
  std::vector<gx::Ref<gx::Object>> filters;

 protected:
  void renderContent(RenderTarget& renderer, const RenderState& state) override;

 private:
  struct CharFormat {
    std::string font;
    std::int32_t size = 12;
    std::uint32_t color = 0;
    int style = 0;
    std::string align;
    double leading = 0;
    bool sameRun(const CharFormat& o) const {
      return font == o.font && size == o.size && color == o.color && style == o.style;
    }
  };
  struct Line {
    std::size_t start = 0, end = 0;  // end excludes trailing spaces and the break
    std::size_t paragraph = 0;       // its first character sets the alignment
    double x = 0, y = 0;
    int width = 0, ascent = 0, descent = 0;
  };

  CharFormat resolve(const TextFormat& format, CharFormat base) const;
  const CharFormat& formatAt(std::size_t index) const;
  Font* fontOf(const CharFormat& f) const;
  int measure(std::size_t begin, std::size_t end) const;
  // Calls f(begin, end, format) for each run of one format in [begin, end).
  template <class F>
  void eachRun(std::size_t begin, std::size_t end, F f) const;
  void layout();
  void wrapParagraph(std::size_t begin, std::size_t end, double available);
  void finishLine(std::size_t start, std::size_t end, std::size_t paragraphStart);
  void invalidate();
  void renderContent();

  std::string text_;
  std::u32string chars_;
  std::vector<CharFormat> formats_;
  gx::Ref<TextFormat> defaultFormat_;
  CharFormat defaultChar_;
  double width_ = 100;
  double height_ = 100;
  bool wordWrap_ = false;
  TextFieldAutoSize autoSize_ = TextFieldAutoSize::NONE;

  bool laidOut_ = false;
  std::vector<Line> lines_;
  int textWidth_ = 0;
  int textHeight_ = 0;
  gx::Ref<BitmapData> content_;
  DrawBatch quad_;
};

}  // namespace platform
