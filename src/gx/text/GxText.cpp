/*
 * Keeps a text field and its formats in step with a sprite's graphic. The setters write to the
 * field or to _defaultFormat and mark the sprite dirty when its pixels may change. calcFrame then
 * sizes the bitmap in regenGraphics, lays the formats over the text in applyFormats and stamps the
 * field through _matrix, border copies first and the fill last. The ranges in _formats stay sorted
 * by start, which applyFormats relies on. After destroy the field and the default format are null,
 * and the text and format setters return early.
 */
#include "gx/text/GxText.h"

#include <algorithm>
#include <cmath>

#include "gx/GxGFrontEnds.h"
#include "gx/system/EngineStart.h"
#include "gx/system/GxAssets.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/util/GxDestroyUtil.h"
#include "platform/Font.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::text {

using platform::TextFieldAutoSize;
using platform::TextFormat;

// The field and both formats are made before set_fieldWidth and calcFrame, which use them.
// Wrapping starts switched on, and set_fieldWidth switches it off again for a width of 0 or less.
void GxText::construct(double x, double y, double fieldWidth, const std::string& text, double size,
                       bool embeddedFont) {
  borderStyle = BORDER_NONE;
  borderColor = 0;
  borderSize = 1;
  borderQuality = 1;
  _widthInc = _heightInc = 0;
  GxSprite::construct(x, y);
  _filters.clear();
  _textField = make<platform::TextField>();
  _textField->selectable = false;
  _textField->multiline = true;
  _textField->set_wordWrap(true);
  _defaultFormat =
      make<TextFormat>(system::GxAssets::FONT_DEFAULT, static_cast<double>(toInt(size)), 0xFFFFFFu);
  _formatAdjusted = make<TextFormat>();
  _textField->set_defaultTextFormat(*_defaultFormat);
  _textField->set_text(text);
  set_fieldWidth(fieldWidth);
  _textField->embedFonts = embeddedFont;
  _formats.clear();
  _textField->set_height(text.empty() ? 1 : 10);
  allowCollisions = 0;
  set_moves(false);
  // The key is taken once and passed to both makeGraphic calls of this class, so a redraw replaces
  // the sprite's own cache entry. Without a bitmap front end the plain word serves as the key.
  _graphicKey = GxG::bitmap ? GxG::bitmap->getUniqueKey("text") : "text";
  // A placeholder one pixel high; regenGraphics sets the real size once the field has text to
  // measure.
  makeGraphic(fieldWidth > 0 ? std::max(1, toInt(fieldWidth)) : 1, 1, 0, false, _graphicKey);
  // shadowOffset does not exist yet at this point. calcFrame reads it only for BORDER_SHADOW, and
  // the style is still BORDER_NONE here.
  if (!text.empty()) calcFrame();
  shadowOffset = util::GxPoint::get(1, 1);
}

// Ranges still in _formats are destroyed along with the text, so a range shared with other code
// must be taken out with removeFormat first. The shadow offset goes back through
// GxDestroyUtil::put, matching the get in construct.
void GxText::destroy() {
  _textField = nullptr;
  _defaultFormat = nullptr;
  _formatAdjusted = nullptr;
  _filters.clear();
  for (Ref<GxTextFormat>& f : _formats)
    if (f) f->destroy();
  _formats.clear();
  shadowOffset = util::GxDestroyUtil::put(shadowOffset);
  GxSprite::destroy();
}

// The field needs both steps: the default format is set on it, and updateFormat lays the same
// format over the characters it already holds. Range formats are covered by this until the next
// calcFrame applies them again.
void GxText::defaultFormatChanged() {
  if (!_textField) return;
  _textField->set_defaultTextFormat(*_defaultFormat);
  updateFormat(*_defaultFormat);
  dirty = true;
}

std::string GxText::get_text() const {
  return _textField ? _textField->get_text() : std::string();
}

std::string GxText::set_text(const std::string& text) {
  if (!_textField) return text;
  const std::string before = _textField->get_text();
  _textField->set_text(text);
  // The field's own reading is compared, not the argument, so a text that the field stores
  // unchanged costs no redraw.
  if (_textField->get_text() != before) dirty = true;
  return _textField->get_text();
}

// An unset size and a destroyed text both read as 0.
double GxText::get_size() const {
  return _defaultFormat && _defaultFormat->size ? *_defaultFormat->size : 0;
}

double GxText::set_size(double size) {
  if (!_defaultFormat) return size;
  // The format holds the size after toInt, while the caller gets its own value back, so a
  // fractional size can differ from what get_size reports.
  _defaultFormat->size = toInt(size);
  defaultFormatChanged();
  return size;
}

std::string GxText::get_font() const {
  return _defaultFormat && _defaultFormat->font ? *_defaultFormat->font : std::string();
}

// A font id that names no readable font leaves the font as it was (the
// platform reports the file).
std::string GxText::set_font(const std::string& id) {
  if (!_textField) return id;
  // The field switches to embedded fonts even when the id cannot be loaded. On success the format
  // takes the font's own name, so get_font returns that name and not the id.
  _textField->embedFonts = true;
  if (Ref<platform::Font> font = platform::Font::load(id)) _defaultFormat->font = font->fontName;
  defaultFormatChanged();
  return id;
}

bool GxText::get_embedded() const {
  return _textField && _textField->embedFonts;
}

// The counterpart of set_font: the name goes into the format as given, with no font loaded, and
// embedding is switched off.
std::string GxText::set_systemFont(const std::string& fontName) {
  if (!_textField) return fontName;
  _textField->embedFonts = false;
  _defaultFormat->font = fontName;
  defaultFormatChanged();
  return fontName;
}

bool GxText::get_bold() const {
  return _defaultFormat && _defaultFormat->bold.value_or(false);
}

bool GxText::set_bold(bool value) {
  // bold is optional, and an unset value differs from false. Setting false on a fresh format
  // therefore stores an explicit false and applies it; setting it again does nothing.
  if (_defaultFormat && _defaultFormat->bold != value) {
    _defaultFormat->bold = value;
    defaultFormatChanged();
  }
  return value;
}

bool GxText::get_italic() const {
  return _defaultFormat && _defaultFormat->italic.value_or(false);
}

bool GxText::set_italic(bool value) {
  if (_defaultFormat && _defaultFormat->italic != value) {
    _defaultFormat->italic = value;
    defaultFormatChanged();
  }
  return value;
}

bool GxText::get_wordWrap() const {
  return _textField && _textField->get_wordWrap();
}

bool GxText::set_wordWrap(bool value) {
  if (_textField && _textField->get_wordWrap() != value) {
    _textField->set_wordWrap(value);
    dirty = true;
  }
  return value;
}

std::string GxText::get_alignment() const {
  return _defaultFormat && _defaultFormat->align ? *_defaultFormat->align : std::string();
}

std::string GxText::set_alignment(const std::string& alignment) {
  if (!_defaultFormat) return alignment;
  // The format gets the converted value and the caller gets its own string back: "top" is stored
  // as left but returned as "top".
  _defaultFormat->align = convertTextAlignmentFromString(Dynamic(alignment));
  defaultFormatChanged();
  return alignment;
}

std::int32_t GxText::set_borderStyle(std::int32_t style) {
  if (style != borderStyle) {
    borderStyle = style;
    dirty = true;
  }
  return style;
}

std::int32_t GxText::set_borderColor(std::int32_t color) {
  color &= 0xFFFFFF;
  // While no border is drawn, a new colour changes no pixel, so it is stored without a redraw.
  // Switching a border on later marks the sprite dirty in set_borderStyle.
  if (color != borderColor && borderStyle != BORDER_NONE) dirty = true;
  return borderColor = color;
}

double GxText::set_borderSize(double size) {
  if (size != borderSize && borderStyle != BORDER_NONE) dirty = true;
  borderSize = size;
  return size;
}

double GxText::set_borderQuality(double quality) {
  quality = quality < 0 ? 0 : quality > 1 ? 1 : quality;
  if (quality != borderQuality && borderStyle != BORDER_NONE) dirty = true;
  return borderQuality = quality;
}

double GxText::get_fieldWidth() const {
  return _textField ? _textField->get_width() : 0;
}

// A width of 0 or less turns wrapping off and lets the field grow from its left edge, so long text
// stays on one line unless it has line breaks. A positive width sets the width alone and leaves
// the wrap and auto-size settings as they are.
double GxText::set_fieldWidth(double width) {
  if (!_textField) return width;
  if (width <= 0) {
    if (_textField->get_wordWrap()) {
      _textField->set_wordWrap(false);
      dirty = true;
    }
    _textField->set_autoSize(TextFieldAutoSize::LEFT);
  } else {
    _textField->set_width(width);
  }
  dirty = true;
  return width;
}

bool GxText::get_autoSize() const {
  return _textField && _textField->get_autoSize() != TextFieldAutoSize::NONE;
}

bool GxText::set_autoSize(bool value) {
  if (!_textField) return value;
  _textField->set_autoSize(value ? TextFieldAutoSize::LEFT : TextFieldAutoSize::NONE);
  dirty = true;
  return value;
}

std::int32_t GxText::set_color(std::int32_t value) {
  // Bits above the low 24 are dropped before the comparison, so 0xFF00FF00 and 0x00FF00 count as
  // the same colour and the second call costs nothing.
  const std::int32_t c = value & 0xFFFFFF;
  if (!_defaultFormat) return c;
  if (_defaultFormat->color && static_cast<std::int32_t>(*_defaultFormat->color) == c) return c;
  _defaultFormat->color = static_cast<std::uint32_t>(c);
  color = c;
  defaultFormatChanged();
  return c;
}

util::loaders::CachedGraphics* GxText::set_cachedGraphics(util::loaders::CachedGraphics* value) {
  GxSprite::set_cachedGraphics(value);
  // The graphic is drawn for this one sprite under its own key, so it is flagged destroyOnNoUse.
  if (value) value->set_destroyOnNoUse(true);
  return value;
}

// Alpha travels as the alpha multiplier of a colour transform that calcFrame applies to
// framePixels. Back at alpha 1 the transform object is kept with its multiplier reset, and
// useColorTransform makes calcFrame skip it. The sprite is marked dirty because framePixels has to
// be copied afresh from the graphic before another alpha is applied.
void GxText::updateColorTransform() {
  if (alpha != 1) {
    if (!colorTransform)
      colorTransform = platform::ColorTransform(1, 1, 1, alpha);
    else
      colorTransform->alphaMultiplier = alpha;
    useColorTransform = true;
  } else {
    if (colorTransform) colorTransform->alphaMultiplier = 1;
    useColorTransform = false;
  }
  dirty = true;
}

// A text has a single frame, the first one its region yields on the tile sheet. Without a graphic,
// region or sheet the old frame data stays; a region that yields no frames sets a null frame.
void GxText::updateFrameData() {
  if (!cachedGraphics || !region) return;
  system::layer::TileSheetData* sheet = cachedGraphics->get_tilesheet();
  if (!sheet) return;
  framesData = sheet->getSpriteSheetFrames(*region);
  set_frame(framesData->frames.empty() ? nullptr : framesData->frames[0].get());
  frames = 1;
}

// Writes all attributes into the default format first and applies them in one pass, where the
// single setters would reformat the field once each. Returns this so that calls can be chained.
GxText* GxText::setFormat(const Dynamic& font, double size, std::int32_t color,
                          const Dynamic& alignment, std::int32_t style, std::int32_t border,
                          bool embedded) {
  if (!_textField) return this;
  if (embedded) {
    // With embedding on, a null font selects the engine's default font, and an id that cannot be
    // loaded leaves the font as it was. With embedding off, null keeps the current name.
    if (font.isNull()) {
      _defaultFormat->font = system::GxAssets::FONT_DEFAULT;
    } else if (Ref<platform::Font> f = platform::Font::load(font.toString())) {
      _defaultFormat->font = f->fontName;
    }
  } else if (!font.isNull()) {
    _defaultFormat->font = font.toString();
  }
  _textField->embedFonts = embedded;
  _defaultFormat->size = toInt(size);
  _defaultFormat->color = static_cast<std::uint32_t>(color & 0xFFFFFF);
  _defaultFormat->align = convertTextAlignmentFromString(alignment);
  _textField->set_defaultTextFormat(*_defaultFormat);
  set_borderStyle(style);
  set_borderColor(border);
  updateFormat(*_defaultFormat);
  dirty = true;
  return this;
}

void GxText::setBorderStyle(std::int32_t style, std::int32_t color, double size, double quality) {
  // The style goes first because the three setters after it check borderStyle to decide whether a
  // redraw is needed.
  set_borderStyle(style);
  set_borderColor(color);
  set_borderSize(size);
  set_borderQuality(quality);
}

// The increments replace those of the previous call; they do not add up. They enlarge the graphic
// in regenGraphics, and calcFrame shifts the text by half of them: a widthInc of 10 makes the
// graphic 10 pixels wider and moves the text 5 to the right.
void GxText::addFilter(const Ref<Object>& filter, std::int32_t widthInc, std::int32_t heightInc) {
  _filters.push_back(filter);
  _widthInc = widthInc;
  _heightInc = heightInc;
  dirty = true;
}

void GxText::removeFilter(const Ref<Object>& filter) {
  auto found = std::find(_filters.begin(), _filters.end(), filter);
  if (found == _filters.end()) return;
  // One entry goes per call, so a filter added twice needs two removals.
  _filters.erase(found);
  dirty = true;
}

void GxText::clearFilters() {
  // The check comes before the clear, or the list would always look empty and no redraw would
  // follow.
  if (!_filters.empty()) dirty = true;
  _filters.clear();
}

// The range object itself is stored and its start and end may be rewritten, so the caller sees the
// change. Adding the same object twice gives two entries.
void GxText::addFormat(const Ref<GxTextFormat>& format, std::int32_t start, std::int32_t end) {
  if (!format) return;
  if (start > -1) format->start = start;
  if (end > -1) format->end = end;
  _formats.push_back(format);
  // Equal starts keep the order in which they were added.
  std::stable_sort(
      _formats.begin(), _formats.end(),
      [](const Ref<GxTextFormat>& a, const Ref<GxTextFormat>& b) { return a->start < b->start; });
  dirty = true;
}

// The others keep their ascending order: the range loop stops at the first
// range that starts past the text, so a range moved out of order could hide
// the ranges behind it.
void GxText::removeFormat(const Ref<GxTextFormat>& format) {
  // The removed range is not destroyed, so the caller can go on using it. Its look disappears at
  // the next calcFrame, which starts by laying the default attributes over the whole text.
  auto found = std::find(_formats.begin(), _formats.end(), format);
  if (found != _formats.end()) _formats.erase(found);
  dirty = true;
}

void GxText::clearFormats() {
  // Unlike removeFormat, this destroys the ranges: each loses its platform format, so it cannot be
  // added again with its attributes intact.
  for (Ref<GxTextFormat>& f : _formats)
    if (f) f->destroy();
  _formats.clear();
  if (_defaultFormat) updateFormat(*_defaultFormat);
  dirty = true;
}

// Lays the working format over the whole text, then each range on top in ascending start order, so
// where two ranges overlap the one with the later start wins. With useBorderColor the text's and
// the ranges' border colours are used, for the passes drawn beneath the fill. The working format
// is overwritten on the way, so the default format must not be passed in.
void GxText::applyFormats(TextFormat* working, bool useBorderColor) {
  if (!_textField || !working) return;
  working->color = useBorderColor ? static_cast<std::uint32_t>(borderColor) : _defaultFormat->color;
  updateFormat(*working);
  const std::int32_t length = _textField->get_length();
  for (const Ref<GxTextFormat>& range : _formats) {
    // With 5 characters the last index is 4: a range starting at 4 is applied, one starting at 5
    // ends the loop. The sorted order guarantees that the ranges behind it start no earlier.
    if (length - 1 < range->start) break;
    const TextFormat* f = range->format.get();
    // All these attributes are assigned for each range, unset ones included, so that none carries
    // over from the range before. A destroyed range has no format and leaves them all unset.
    working->font = f ? f->font : std::nullopt;
    working->bold = f ? f->bold : std::nullopt;
    working->italic = f ? f->italic : std::nullopt;
    working->size = f ? f->size : std::nullopt;
    if (useBorderColor)
      working->color = static_cast<std::uint32_t>(range->borderColor);
    else
      working->color = f ? f->color : std::nullopt;
    // The end is cut to the text's length, since a range may have been made for a longer text: an
    // end of 9 becomes 5 for 5 characters.
    _textField->setTextFormat(*working, range->start, std::min(range->end, length));
  }
}

void GxText::updateFormat(const TextFormat& format) {
  if (_textField) _textField->setTextFormat(format, 0, _textField->get_length());
}

std::string GxText::convertTextAlignmentFromString(const Dynamic& alignment) {
  if (alignment.isString()) {
    const std::string& a = alignment.asString();
    // The comparison is case-sensitive, so "Center" falls through to left.
    if (a == platform::TextFormatAlign::RIGHT || a == platform::TextFormatAlign::CENTER ||
        a == platform::TextFormatAlign::JUSTIFY)
      return a;
  }
  return platform::TextFormatAlign::LEFT;
}

Ref<TextFormat> GxText::dtfCopy() const {
  return _textField ? _textField->get_defaultTextFormat() : make<TextFormat>();
}

// Readies the bitmap for calcFrame: one of the right size is cleared and reused, otherwise a new
// one is made under the same key. The field must exist, which calcFrame checks before calling.
void GxText::regenGraphics() {
  platform::BitmapData* bitmap = cachedGraphics ? cachedGraphics->bitmap.get() : nullptr;
  const double oldWidth = bitmap ? bitmap->width() : 0;
  const double oldHeight = bitmap ? bitmap->height() : 0;
  const double newWidth = _textField->get_width() + _widthInc;
  const double textHeight = _textField->get_textHeight();
  // An empty text measures 0 and keeps the old height, so clearing the text alone does not rebuild
  // the bitmap.
  const double newHeight = textHeight == 0 ? oldHeight : textHeight + _heightInc + 4;
  if (bitmap && oldWidth == newWidth && oldHeight == newHeight) {
    // The old pixels must go even at the same size, because drawField draws over whatever the
    // bitmap holds.
    bitmap->fillRect(bitmap->rect(), 0);
    return;
  }
  set_height(newHeight - _heightInc);
  // The old entry leaves the cache first, because makeGraphic is given the same key for a bitmap
  // of another size.
  if (GxG::bitmap) GxG::bitmap->remove(_graphicKey);
  // A bitmap has at least one pixel a side.
  makeGraphic(std::max(1, toInt(newWidth)), std::max(1, toInt(newHeight)), 0, false, _graphicKey);
  frameHeight = toInt(get_height());
  _textField->set_height(get_height() * 1.2);
  // calcFrame copies and tints framePixels within this rectangle, so it must follow the graphic's
  // size.
  _platformRect = platform::Rectangle(0, 0, newWidth, newHeight);
}

// Each call adds to what is already in the bitmap, so the order of calls decides what lies on top.
void GxText::drawField() {
  if (cachedGraphics && cachedGraphics->bitmap)
    _textField->drawTo(*cachedGraphics->bitmap, _matrix);
}

// The filters and the bitmap come first, since the size depends on the field and the drawing needs
// a cleared bitmap. The border passes then move _matrix step by step and have to bring it back,
// because the final drawField uses the same matrix for the fill. An empty text leaves the bitmap
// blank.
void GxText::calcFrame(bool refresh) {
  if (!_textField) return;
  _textField->filters = _filters;
  regenGraphics();
  if (!_textField->get_text().empty()) {
    // A separate format is filled from the default one, because the centring step and applyFormats
    // change it.
    TextFormat& work = *_formatAdjusted;
    work.font = _defaultFormat->font;
    work.size = _defaultFormat->size;
    work.bold = _defaultFormat->bold;
    work.italic = _defaultFormat->italic;
    work.color = _defaultFormat->color;
    work.align = _defaultFormat->align;
    _matrix.identity();
    _matrix.translate(toInt(_widthInc * 0.5), toInt(_heightInc * 0.5));
    if (_defaultFormat->align == platform::TextFormatAlign::CENTER &&
        _textField->get_numLines() == 1) {
      // A single centred line is drawn left-aligned, moved to a whole pixel.
      work.align = platform::TextFormatAlign::LEFT;
      updateFormat(work);
      // With a sprite width of 100 and a text width of 41 the spare 59 is halved to 29.5 and
      // floored to 29, so the glyphs land on whole pixels.
      _matrix.translate(toInt(std::floor((get_width() - _textField->get_textWidth()) * 0.5)), 0);
    }
    if (borderStyle == BORDER_NONE) {
      applyFormats(&work, false);
    } else {
      // Quality scales the number of copies and delta spreads them over the border's size: size 4
      // with quality 0.5 gives 2 iterations, 2 pixels apart.
      std::int32_t iterations = toInt(borderSize * borderQuality);
      // Quality 0 would otherwise give no iterations, and the next line would divide by zero.
      if (iterations < 1) iterations = 1;
      const double delta = borderSize / iterations;
      if (borderStyle == BORDER_SHADOW) {
        applyFormats(&work, true);
        // The copies step diagonally away from the text: size 2 at quality 1 draws them at (1, 1)
        // and (2, 2).
        for (std::int32_t i = 0; i < iterations; ++i) {
          _matrix.translate(delta, delta);
          drawField();
        }
        // With the offset of (1, 1) set in construct this undoes the loop's total shift exactly;
        // another shadowOffset moves the fill relative to the shadow.
        _matrix.translate(-shadowOffset->x * borderSize, -shadowOffset->y * borderSize);
        applyFormats(&work, false);
      } else if (borderStyle == BORDER_OUTLINE) {
        applyFormats(&work, true);
        double d = delta;
        for (std::int32_t i = 0; i < iterations; ++i) {
          // Each step is relative to the one before. Together they walk round the text, from the
          // upper left corner along the top, right, bottom and left sides, drawing at 8 positions
          // at distance d.
          const double steps[8][2] = {{-d, -d}, {d, 0},  {d, 0},  {0, d},
                                      {0, d},   {-d, 0}, {-d, 0}, {0, -d}};
          for (const auto& s : steps) {
            _matrix.translate(s[0], s[1]);
            drawField();
          }
          // The walk ends at (-d, 0), so this returns to the centre before the next, wider ring.
          _matrix.translate(d, 0);
          d += delta;
        }
        applyFormats(&work, false);
      } else if (borderStyle == BORDER_OUTLINE_FAST) {
        applyFormats(&work, true);
        double d = delta;
        for (std::int32_t i = 0; i < iterations; ++i) {
          // The four corners only, half the draws of the full outline. The walk ends at (-d, d),
          // and the translate after it leads back to the centre.
          const double steps[4][2] = {{-d, -d}, {2 * d, 0}, {0, 2 * d}, {-2 * d, 0}};
          for (const auto& s : steps) {
            _matrix.translate(s[0], s[1]);
            drawField();
          }
          _matrix.translate(d, -d);
          d += delta;
        }
        applyFormats(&work, false);
      }
    }
    // The fill goes last, on top of the border copies.
    drawField();
  }
  dirty = false;
  if (refresh && cachedGraphics && cachedGraphics->bitmap) {
    const platform::BitmapData& pixels = *cachedGraphics->bitmap;
    // framePixels is reused while its size matches the graphic, and otherwise disposed of and made
    // anew.
    if (!framePixels || framePixels->width() != pixels.width() ||
        framePixels->height() != pixels.height()) {
      util::GxDestroyUtil::dispose(framePixels);
      framePixels = make<platform::BitmapData>(pixels.width(), pixels.height(), true, 0u);
    }
    framePixels->copyPixels(pixels, _platformRect, platform::Point(0, 0));
    // The tint goes into the copy alone; the graphic keeps its full alpha, so repeated refreshes
    // do not dim it further.
    if (useColorTransform && colorTransform)
      framePixels->colorTransform(_platformRect, *colorTransform);
  }
}

void GxText::registerClass() {
  // The fonts a text draws with by default, registered at every start-up.
  system::EngineStart::addModuleReset(&system::GxAssets::registerFonts);
  // The default values repeat those in the class declaration, so a change there has to be made
  // here as well. An accessor given nullptr has no setter.
  ClassBuilder<GxText>("gx.text.GxText")
      .extends<GxSprite>()
      .constructor<double, double, double, std::string, double, bool>(
          {0.0, 0.0, 0.0, "", 8.0, true})
      .accessor("text", &GxText::get_text, &GxText::set_text)
      .accessor("size", &GxText::get_size, &GxText::set_size)
      .accessor("font", &GxText::get_font, &GxText::set_font)
      .accessor("embedded", &GxText::get_embedded, nullptr)
      .accessor("systemFont", &GxText::get_systemFont, &GxText::set_systemFont)
      .accessor("bold", &GxText::get_bold, &GxText::set_bold)
      .accessor("italic", &GxText::get_italic, &GxText::set_italic)
      .accessor("wordWrap", &GxText::get_wordWrap, &GxText::set_wordWrap)
      .accessor("alignment", &GxText::get_alignment, &GxText::set_alignment)
      .property("borderStyle", &GxText::borderStyle, &GxText::set_borderStyle)
      .property("borderColor", &GxText::borderColor, &GxText::set_borderColor)
      .property("borderSize", &GxText::borderSize, &GxText::set_borderSize)
      .property("borderQuality", &GxText::borderQuality, &GxText::set_borderQuality)
      .accessor("textField", &GxText::get_textField, nullptr)
      .accessor("fieldWidth", &GxText::get_fieldWidth, &GxText::set_fieldWidth)
      .accessor("autoSize", &GxText::get_autoSize, &GxText::set_autoSize)
      .field("shadowOffset", &GxText::shadowOffset)
      .field("_textField", &GxText::_textField)
      .field("_defaultFormat", &GxText::_defaultFormat)
      .field("_formatAdjusted", &GxText::_formatAdjusted)
      .field("_formats", &GxText::_formats)
      .field("_widthInc", &GxText::_widthInc)
      .field("_heightInc", &GxText::_heightInc)
      .method("setFormat", &GxText::setFormat,
              {nullptr, 8.0, 0xFFFFFF, nullptr, BORDER_NONE, 0, true})
      .method("setBorderStyle", &GxText::setBorderStyle, {0, 1.0, 1.0})
      .method("addFormat", &GxText::addFormat, {-1, -1})
      .method("removeFormat", &GxText::removeFormat)
      .method("clearFormats", &GxText::clearFormats)
      .method("clearFilters", &GxText::clearFilters)
      .method("regenGraphics", &GxText::regenGraphics);
}

}  // namespace gx::text
