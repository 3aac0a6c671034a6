#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {

// Paragraph alignments of a text format, as text.
struct TextFormatAlign {
  static inline const std::string LEFT = "left";
  static inline const std::string RIGHT = "right";
  static inline const std::string CENTER = "center";
  static inline const std::string JUSTIFY = "justify";
};

// Character and paragraph attributes of text. An unset attribute (empty
// optional) leaves that attribute of the text alone when the format is
// applied. Colours are 0xRRGGBB; sizes are pixels (the point size of a font
// at 72 dpi).
class TextFormat : public gx::Object {
  GX_CLASS(TextFormat, gx::Object)
 public:
  TextFormat() = default;
  void construct(std::optional<std::string> font = {}, std::optional<double> size = {},
                 std::optional<std::uint32_t> color = {}, std::optional<bool> bold = {},
                 std::optional<bool> italic = {}, std::optional<bool> underline = {});

  gx::Ref<TextFormat> clone() const;
  // Takes every attribute that `other` sets.
  void merge(const TextFormat& other);

  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<std::uint32_t> color;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<std::string> url;
  std::optional<std::string> target;
  // One of TextFormatAlign's values.
  std::optional<std::string> align;
  std::optional<double> leftMargin;
  std::optional<double> rightMargin;
  std::optional<double> indent;
  // Extra pixels between lines.
  std::optional<double> leading;
};

}  // namespace platform
