/*
 * Holds optional text attributes and combines them, with merge as the one place that copies them
 * between formats; clone is a merge into an empty format, so unset attributes stay unset in the
 * copy.
 */
#include "platform/TextFormat.h"

#include "runtime/Make.h"

namespace platform {

void TextFormat::construct(std::optional<std::string> font_, std::optional<double> size_,
                           std::optional<std::uint32_t> color_, std::optional<bool> bold_,
                           std::optional<bool> italic_, std::optional<bool> underline_) {
  font = std::move(font_);
  size = size_;
  color = color_;
  bold = bold_;
  italic = italic_;
  underline = underline_;
}

gx::Ref<TextFormat> TextFormat::clone() const {
  auto copy = gx::make<TextFormat>();
  copy->merge(*this);
  return copy;
}

// Each test asks whether the optional holds a value, not what it is, so a set false, 0 or empty
// string still overwrites.
void TextFormat::merge(const TextFormat& o) {
  if (o.font) font = o.font;
  if (o.size) size = o.size;
  if (o.color) color = o.color;
  if (o.bold) bold = o.bold;
  if (o.italic) italic = o.italic;
  if (o.underline) underline = o.underline;
  if (o.url) url = o.url;
  if (o.target) target = o.target;
  if (o.align) align = o.align;
  if (o.leftMargin) leftMargin = o.leftMargin;
  if (o.rightMargin) rightMargin = o.rightMargin;
  if (o.indent) indent = o.indent;
  if (o.leading) leading = o.leading;
}

}  // namespace platform
