/*
 * Lays out formatted text in a box and paints it into a cached bitmap. set_text decodes the text
 * into code points and gives each one a format at the same index in formats_. Changes to text,
 * format or box only mark the result stale through invalidate; layout runs later, when a size,
 * line count or bitmap is asked for. It must come before renderContent, because painting reads the
 * line positions and, with autoSize, the box size that layout settles.
 */
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/RenderTarget.h"
#include "platform/Utf8.h"
#include "runtime/Make.h"

namespace platform {

namespace {

constexpr double GUTTER = 2;

bool isBreak(char32_t c) {
  return c == U'\n' || c == U'\r';
}

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Sizes are whole pixels within what the rasteriser accepts.
std::int32_t pixelSize(double size) {
  // Written as a negated test so that NaN also gives 1. Fractions are cut off: 12.7 becomes 12.
  if (!(size >= 1)) return 1;
  return size > 512 ? 512 : static_cast<std::int32_t>(size);
}

}  // namespace

void TextField::construct() {
  // Sets every attribute that resolve reads, so defaultChar_ is complete before any text arrives.
  defaultFormat_ = gx::make<TextFormat>();
  TextFormat& d = *defaultFormat_;
  d.font = "Times New Roman";
  d.size = 12;
  d.color = 0;
  d.bold = d.italic = d.underline = false;
  d.url = d.target = "";
  d.align = TextFormatAlign::LEFT;
  d.leftMargin = d.rightMargin = d.indent = d.leading = 0;
  defaultChar_ = resolve(d, CharFormat());
}

// Lays the attributes set in f over the copy c, so unset ones keep c's values. Margins, indent,
// url and target have no place in a CharFormat, so layout does not see them.
TextField::CharFormat TextField::resolve(const TextFormat& f, CharFormat c) const {
  if (f.font) c.font = *f.font;
  if (f.size) c.size = pixelSize(*f.size);
  if (f.color) c.color = *f.color & 0xFFFFFFu;
  auto flag = [&](const std::optional<bool>& v, int bit) {
    if (v) c.style = *v ? (c.style | bit) : (c.style & ~bit);
  };
  flag(f.bold, Font::BOLD);
  flag(f.italic, Font::ITALIC);
  flag(f.underline, Font::UNDERLINE);
  if (f.align) c.align = *f.align;
  if (f.leading) c.leading = *f.leading;
  return c;
}

void TextField::invalidate() {
  laidOut_ = false;
  // Dropped, not repainted, so a bitmap already handed out by content() keeps its pixels.
  content_ = nullptr;
}

void TextField::set_text(const std::string& text) {
  text_ = text;
  chars_ = Utf8::decode(text);
  // Formats given earlier by setTextFormat are lost here; the whole new text starts in the default
  // format.
  formats_.assign(chars_.size(), defaultChar_);
  invalidate();
}

double TextField::get_width() {
  // With autoSize the stored size is a result of layout, so it has to be brought up to date before
  // it is read.
  if (autoSize_ != TextFieldAutoSize::NONE) layout();
  return width_;
}

void TextField::set_width(double value) {
  width_ = value > 0 ? value : 0;
  invalidate();
}

double TextField::get_height() {
  if (autoSize_ != TextFieldAutoSize::NONE) layout();
  return height_;
}

void TextField::set_height(double value) {
  height_ = value > 0 ? value : 0;
  invalidate();
}

void TextField::set_wordWrap(bool value) {
  wordWrap_ = value;
  invalidate();
}

void TextField::set_autoSize(TextFieldAutoSize value) {
  autoSize_ = value;
  invalidate();
}

void TextField::set_defaultTextFormat(const TextFormat& format) {
  defaultFormat_->merge(format);
  defaultChar_ = resolve(*defaultFormat_, CharFormat());
  invalidate();  // an empty line is as tall as the default format
}

void TextField::setTextFormat(const TextFormat& format, std::int32_t begin, std::int32_t end) {
  const auto length = static_cast<std::int64_t>(chars_.size());
  // 64 bits wide, so b + 1 cannot overflow. In a text of 5 characters, (2, -1) covers 2 up to 3,
  // (2, 9) covers 2 up to 5 and (-1, 3) covers 0 up to 5.
  std::int64_t b = begin, e = end;
  if (b < 0) {
    b = 0;
    e = length;
  } else if (e < 0) {
    e = b + 1;
  }
  e = std::min(e, length);
  for (std::int64_t i = b; i < e; ++i)
    formats_[static_cast<std::size_t>(i)] = resolve(format, formats_[static_cast<std::size_t>(i)]);
  if (b < e) invalidate();
}

gx::Ref<TextFormat> TextField::getCharFormat(std::int32_t index) const {
  const CharFormat& c = index >= 0 && static_cast<std::size_t>(index) < formats_.size()
                            ? formats_[static_cast<std::size_t>(index)]
                            : defaultChar_;
  auto f = gx::make<TextFormat>(c.font, static_cast<double>(c.size), c.color,
                                (c.style & Font::BOLD) != 0, (c.style & Font::ITALIC) != 0,
                                (c.style & Font::UNDERLINE) != 0);
  f->align = c.align;
  f->leading = c.leading;
  return f;
}

const TextField::CharFormat& TextField::formatAt(std::size_t index) const {
  return index < formats_.size() ? formats_[index] : defaultChar_;
}

Font* TextField::fontOf(const CharFormat& f) const {
  gx::Ref<Font> font = Font::find(f.font);
  if (!font) font = Font::fallback();
  return font.get();  // the registry keeps it
}

// sameRun ignores align and leading, so a change in those alone does not split a run. formats_ is
// indexed directly, so end must not pass the text's length.
template <class F>
void TextField::eachRun(std::size_t begin, std::size_t end, F f) const {
  while (begin < end) {
    std::size_t stop = begin + 1;
    while (stop < end && formats_[stop].sameRun(formats_[begin])) ++stop;
    f(begin, stop, formats_[begin]);
    begin = stop;
  }
}

int TextField::measure(std::size_t begin, std::size_t end) const {
  int width = 0;
  // Each run is measured as one string, just as renderContent advances x, so line widths and
  // painted positions agree.
  eachRun(begin, end, [&](std::size_t b, std::size_t e, const CharFormat& f) {
    if (Font* font = fontOf(f))
      width += font->measure(Utf8::encode(&chars_[b], e - b), f.size, f.style);
  });
  return width;
}

void TextField::finishLine(std::size_t start, std::size_t end, std::size_t paragraphStart) {
  Line line;
  line.start = start;
  line.end = end;
  // Trailing spaces take no room.
  while (line.end > line.start && isSpace(chars_[line.end - 1])) --line.end;
  line.width = measure(line.start, line.end);
  // An empty line is as tall as the format where it stands.
  const std::size_t last = std::max(line.end, line.start + 1);
  // An empty line still gets one pass: over its break character or first trimmed space, or over
  // defaultChar_ at the end of the text.
  for (std::size_t i = line.start; i < last; ++i) {
    const CharFormat& f = formatAt(i);
    if (Font* font = fontOf(f)) {
      const Font::Metrics m = font->metrics(f.size, f.style);
      line.ascent = std::max(line.ascent, m.ascent);
      line.descent = std::max(line.descent, m.descent);
    }
  }
  line.paragraph = paragraphStart;
  lines_.push_back(line);
}

void TextField::wrapParagraph(std::size_t begin, std::size_t end, double available) {
  if (begin == end || !wordWrap_) {
    finishLine(begin, end, begin);
    return;
  }
  std::size_t pos = begin;
  while (pos < end) {
    const std::size_t lineStart = pos;
    std::size_t lineEnd = lineStart;
    // Each step tries the spaces before a word together with the word. With 10-pixel characters
    // and 60 available, "ab cd ef" fits "ab" (20) and "ab cd" (50) but not the whole (80), so "ef"
    // starts the next line.
    while (lineEnd < end) {
      std::size_t wordEnd = lineEnd;
      while (wordEnd < end && isSpace(chars_[wordEnd])) ++wordEnd;
      while (wordEnd < end && !isSpace(chars_[wordEnd])) ++wordEnd;
      if (measure(lineStart, wordEnd) <= available) {
        lineEnd = wordEnd;
        continue;
      }
      if (lineEnd == lineStart) {
        // One word wider than the line: as many characters as fit, at least one.
        std::size_t cut = lineStart + 1;
        while (cut < wordEnd && measure(lineStart, cut + 1) <= available) ++cut;
        // At least one character is taken, so pos moves on even when the available width is zero
        // or negative.
        lineEnd = cut;
      }
      break;
    }
    finishLine(lineStart, lineEnd, begin);
    pos = lineEnd;
    while (pos < end && isSpace(chars_[pos])) ++pos;  // the break swallows its spaces
  }
}

void TextField::layout() {
  if (laidOut_) return;
  laidOut_ = true;
  content_ = nullptr;
  lines_.clear();
  const double available = width_ - 2 * GUTTER;
  std::size_t start = 0;
  // i goes one past the last character to close the final paragraph. Empty text therefore still
  // has one line, and text ending in a break has an empty last line.
  for (std::size_t i = 0; i <= chars_.size(); ++i) {
    if (i < chars_.size() && !isBreak(chars_[i])) continue;
    wrapParagraph(start, i, available);
    // Steps over the second half of the pair, so "\r\n" ends one paragraph, not two.
    if (i + 1 < chars_.size() && chars_[i] == U'\r' && chars_[i + 1] == U'\n') ++i;
    start = i + 1;
  }
  textWidth_ = 0;
  textHeight_ = 0;
  double y = GUTTER;
  for (std::size_t n = 0; n < lines_.size(); ++n) {
    Line& line = lines_[n];
    textWidth_ = std::max(textWidth_, line.width);
    // The last line adds no leading. Two lines of height 14 with leading 3 sit at y 2 and 19, and
    // the text height is 31.
    const double leading = n + 1 < lines_.size() ? formatAt(line.start).leading : 0;
    line.y = y;
    const int height = line.ascent + line.descent;
    y += height + leading;
    textHeight_ += height + static_cast<int>(leading);
  }
  if (chars_.empty()) textWidth_ = textHeight_ = 0;
  // The box is sized before the lines are aligned, since inner depends on the new width_.
  if (autoSize_ != TextFieldAutoSize::NONE) {
    if (!wordWrap_) width_ = textWidth_ + 2 * GUTTER;
    height_ = textHeight_ + 2 * GUTTER;
  }
  const double inner = width_ - 2 * GUTTER;
  for (Line& line : lines_) {
    const std::string& align = formatAt(line.paragraph).align;
    double x = GUTTER;
    if (align == TextFormatAlign::CENTER)
      x += std::floor((inner - line.width) / 2);
    else if (align == TextFormatAlign::RIGHT)
      x += inner - line.width;
    line.x = x;
  }
}

double TextField::get_textWidth() {
  layout();
  return textWidth_;
}

double TextField::get_textHeight() {
  layout();
  return textHeight_;
}

std::int32_t TextField::get_numLines() {
  layout();
  return static_cast<std::int32_t>(lines_.size());
}

void TextField::renderContent() {
  // Limited while still a double, so a huge width cannot overflow the conversion.
  const auto w =
      static_cast<std::int32_t>(std::min<double>(std::ceil(width_), BitmapData::MAX_SIZE));
  const auto h =
      static_cast<std::int32_t>(std::min<double>(std::ceil(height_), BitmapData::MAX_SIZE));
  if (w <= 0 || h <= 0) return;
  content_ = gx::make<BitmapData>(w, h, true, 0u);
  for (const Line& line : lines_) {
    double x = line.x;
    eachRun(line.start, line.end, [&](std::size_t b, std::size_t e, const CharFormat& f) {
      Font* font = fontOf(f);
      if (!font) return;
      const std::string run = Utf8::encode(&chars_[b], e - b);
      // Puts all runs of a line on one baseline: where the line's ascent is 20, a run with ascent
      // 12 starts 8 pixels lower.
      const double top = line.y + line.ascent - font->metrics(f.size, f.style).ascent;
      if (gx::Ref<BitmapData> glyphs = font->render(run, f.size, f.style, f.color))
        content_->copyPixels(*glyphs, glyphs->rect(), Point(x, top), nullptr, nullptr, true);
      x += font->measure(run, f.size, f.style);
    });
  }
}

gx::Ref<BitmapData> TextField::content() {
  layout();
  if (!content_) renderContent();
  return content_;
}

void TextField::drawTo(BitmapData& target, const Matrix& matrix) {
  // The call also refreshes content_, which the lines below use directly.
  if (!content()) return;
  const Point at(std::floor(matrix.tx + 0.5), std::floor(matrix.ty + 0.5));
  target.copyPixels(*content_, content_->rect(), at, nullptr, nullptr, true);
}

void TextField::renderContent(RenderTarget& renderer, const RenderState& state) {
  Bitmap::drawWhole(quad_, content(), false, renderer, state);
}

}  // namespace platform
