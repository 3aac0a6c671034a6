#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/GxSprite.h"
#include "gx/text/GxTextFormat.h"
#include "gx/util/GxPoint.h"
#include "platform/Matrix.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"

namespace gx::text {

// A sprite whose pixels are rasterised from an off-screen text field, with a
// default format, format ranges and an optional border: a shadow or an
// outline drawn as shifted copies of the text in the border colour. Every
// change of text, format, border or alpha only sets `dirty`; the next draw
// redraws the graphic once (calcFrame). The graphic lives in the cache under
// a key of its own ("text...") kept for the sprite's whole life.
class GxText : public GxSprite {
  GX_CLASS(GxText, GxSprite)
 public:
  static constexpr std::int32_t BORDER_NONE = 0;
  static constexpr std::int32_t BORDER_SHADOW = 1;
  static constexpr std::int32_t BORDER_OUTLINE = 2;
  static constexpr std::int32_t BORDER_OUTLINE_FAST = 3;

  // A field width of 0 or less sizes the field to its text. Text is drawn
  // in the engine's default font (GxAssets::FONT_DEFAULT) in white.
  void construct(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "",
                 double size = 8, bool embeddedFont = true);
  void destroy() override;
  void updateColorTransform() override;
  // With refresh, framePixels gets a copy of the graphic (colour transform applied).
  void calcFrame(bool refresh = false) override;
  void updateFrameData() override;
  // The colour goes into the default format (0xRRGGBB); the sprite's tint is left alone.
  std::int32_t set_color(std::int32_t color) override;
  util::loaders::CachedGraphics* set_cachedGraphics(util::loaders::CachedGraphics* value) override;

  std::string get_text() const;
  std::string set_text(const std::string& text);
  double get_size() const;
  double set_size(double size);
  std::string get_font() const;
  // Takes a font asset id (the font file's path).
  std::string set_font(const std::string& id);
  bool get_embedded() const;
  std::string get_systemFont() const { return get_font(); }
  std::string set_systemFont(const std::string& fontName);
  bool get_bold() const;
  bool set_bold(bool value);
  bool get_italic() const;
  bool set_italic(bool value);
  bool get_wordWrap() const;
  bool set_wordWrap(bool value);
  std::string get_alignment() const;
  std::string set_alignment(const std::string& alignment);
  std::int32_t set_borderStyle(std::int32_t style);
  // Keeps the low 24 bits and returns them.
  std::int32_t set_borderColor(std::int32_t color);
  double set_borderSize(double size);
  // Clamps to 0..1 and returns the stored value.
  double set_borderQuality(double quality);
  platform::TextField* get_textField() const { return _textField.get(); }
  double get_fieldWidth() const;
  double set_fieldWidth(double width);
  bool get_autoSize() const;
  bool set_autoSize(bool value);

  // font is an asset id when embedded, a font name otherwise (null: keep).
  GxText* setFormat(const Dynamic& font = nullptr, double size = 8, std::int32_t color = 0xFFFFFF,
                    const Dynamic& alignment = nullptr, std::int32_t borderStyle = BORDER_NONE,
                    std::int32_t borderColor = 0, bool embedded = true);
  void setBorderStyle(std::int32_t style, std::int32_t color = 0, double size = 1,
                      double quality = 1);
  void addFilter(const Ref<Object>& filter, std::int32_t widthInc = 0, std::int32_t heightInc = 0);
  void removeFilter(const Ref<Object>& filter);
  void clearFilters();
  // Adds the range (start and end above -1 overwrite the range's own) and
  // keeps the list in ascending start order.
  void addFormat(const Ref<GxTextFormat>& format, std::int32_t start = -1, std::int32_t end = -1);
  void removeFormat(const Ref<GxTextFormat>& format);
  void clearFormats();
  void applyFormats(platform::TextFormat* formatAdjusted, bool useBorderColor = false);
  void updateFormat(const platform::TextFormat& format);
  // "right", "center" and "justify" as they stand; anything else is left.
  static std::string convertTextAlignmentFromString(const Dynamic& alignment);
  Ref<platform::TextFormat> dtfCopy() const;
  void regenGraphics();

  static void registerClass();

  std::int32_t borderStyle = BORDER_NONE;
  std::int32_t borderColor = 0;
  double borderSize = 1;
  double borderQuality = 1;
  Ref<util::GxPoint> shadowOffset;
  Ref<platform::TextField> _textField;
  Ref<platform::TextFormat> _defaultFormat;
  Ref<platform::TextFormat> _formatAdjusted;
  std::vector<Ref<GxTextFormat>> _formats;
  std::vector<Ref<Object>> _filters;
  std::int32_t _widthInc = 0;
  std::int32_t _heightInc = 0;
  platform::Matrix _matrix;

 private:
  // The field takes the default format again and the graphic is redrawn.
  void defaultFormatChanged();
  // One rasterisation of the field into the graphic through _matrix.
  void drawField();

  std::string _graphicKey;
};

}  // namespace gx::text
