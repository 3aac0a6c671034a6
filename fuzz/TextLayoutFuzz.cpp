// Text from outside (translations, level names) laid out and drawn with the
// shipped fonts: any bytes, any box, with and without wrapping.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/BitmapData.h"
#include "platform/Font.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"
#include "runtime/Make.h"

// Lets the first three bytes choose the setup and lays out the remaining bytes as the text, so
// each input carries its own box, style and string. The fonts are registered once, on the first
// call, and shared by later runs. The field is measured and then drawn into a small bitmap that
// can be narrower than the box.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool fonts = [] {
    const std::string dir = std::string(KESTRANE_SOURCE_DIR) + "/assets/fonts/";
    platform::Font::registerFont("pixel", dir + "nokiafc22.ttf", false);
    platform::Font::registerFont("sans", dir + "arial.ttf", true);
    return true;
  }();
  (void)fonts;
  if (size < 3 || size > 2048) return 0;
  // Flags 0x35 means sans, right aligned, wrapped, without autosize, at size 1 + 3 * 4 = 13.
  const std::uint8_t width = data[0], flags = data[1], span = data[2];
  auto field = gx::make<platform::TextField>();
  auto format =
      gx::make<platform::TextFormat>(std::string((flags & 1) ? "sans" : "pixel"),
                                     static_cast<double>(1 + (flags >> 4) * 4), 0xFFFFFFu);
  format->align = (flags & 2) ? "center" : "right";
  field->set_defaultTextFormat(*format);
  field->set_width(width);
  field->set_wordWrap((flags & 4) != 0);
  if (flags & 8) field->set_autoSize(platform::TextFieldAutoSize::LEFT);
  field->set_text(std::string(reinterpret_cast<const char*>(data + 3), size - 3));
  auto bold = gx::make<platform::TextFormat>();
  bold->bold = true;
  bold->color = 0xFF0000u;
  // The range can start below zero or run backwards: span 0 gives -1 and -1, span 20 gives 5 and
  // 1.
  field->setTextFormat(*bold, span % 7 - 1, span / 7 - 1);
  (void)field->get_textWidth();
  (void)field->get_numLines();
  auto target = gx::make<platform::BitmapData>(64, 32, true, 0u);
  field->drawTo(*target, platform::Matrix(1, 0, 0, 1, -3.5, 2));
  return 0;
}
