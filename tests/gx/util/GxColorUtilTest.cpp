/*
 * Checks how packed 32-bit ARGB colours are split into channels, printed as text, converted to and
 * from hue-based forms, mixed and turned into harmonies. The first test sends each named colour
 * through the text and channel functions and then out to hue, saturation and brightness and back.
 * The second pins exact results at the edges, such as out-of-range channels, hue 360 and zero
 * steps.
 */
#include "gx/util/GxColorUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "gx/util/GxColor.h"

namespace {

using gx::util::GxColor;
using gx::util::GxColorUtil;

// Literals such as 0xFF000000 do not fit a signed 32-bit integer, and the braces of the case table
// below refuse a narrowing conversion, so the cast is spelled out here.
std::int32_t c(std::uint32_t bits) {
  return static_cast<std::int32_t>(bits);
}

// Every named colour with its value as text; each also survives the trip
// through its channels and, within a step of rounding, through hue,
// saturation and brightness.
TEST(GxColorUtilTest, NamedColoursAndTheirConversions) {
  struct Named {
    std::int32_t color;
    const char* hex;
  } named[] = {
      {GxColor::RED, "0xFFFF0000"},          {GxColor::YELLOW, "0xFFFFFF00"},
      {GxColor::GREEN, "0xFF008000"},        {GxColor::BLUE, "0xFF0000FF"},
      {GxColor::PINK, "0xFFFFC0CB"},         {GxColor::PURPLE, "0xFF800080"},
      {GxColor::WHITE, "0xFFFFFFFF"},        {GxColor::BLACK, "0xFF000000"},
      {GxColor::GRAY, "0xFF808080"},         {GxColor::BROWN, "0xFF964B00"},
      {GxColor::TRANSPARENT, "0x00000000"},  {GxColor::IVORY, "0xFFFFFFF0"},
      {GxColor::BEIGE, "0xFFF5F5DC"},        {GxColor::WHEAT, "0xFFF5DEB3"},
      {GxColor::TAN, "0xFFD2B48C"},          {GxColor::KHAKI, "0xFFC3B091"},
      {GxColor::SILVER, "0xFFC0C0C0"},       {GxColor::CHARCOAL, "0xFF464646"},
      {GxColor::NAVY_BLUE, "0xFF000080"},    {GxColor::ROYAL_BLUE, "0xFF084C9E"},
      {GxColor::MEDIUM_BLUE, "0xFF0000CD"},  {GxColor::AZURE, "0xFF007FFF"},
      {GxColor::CYAN, "0xFF00FFFF"},         {GxColor::MAGENTA, "0xFFFF00FF"},
      {GxColor::AQUAMARINE, "0xFF7FFFD4"},   {GxColor::TEAL, "0xFF008080"},
      {GxColor::FOREST_GREEN, "0xFF228B22"}, {GxColor::OLIVE, "0xFF808000"},
      {GxColor::CHARTREUSE, "0xFF7FFF00"},   {GxColor::LIME, "0xFFBFFF00"},
      {GxColor::GOLDEN, "0xFFFFD700"},       {GxColor::GOLDENROD, "0xFFDAA520"},
      {GxColor::CORAL, "0xFFFF7F50"},        {GxColor::SALMON, "0xFFFA8072"},
      {GxColor::HOT_PINK, "0xFFFC0FC0"},     {GxColor::FUCHSIA, "0xFFFF77FF"},
      {GxColor::PUCE, "0xFFCC8899"},         {GxColor::MAUVE, "0xFFE0B0FF"},
      {GxColor::LAVENDER, "0xFFB57EDC"},     {GxColor::PLUM, "0xFF843179"},
      {GxColor::INDIGO, "0xFF4B0082"},       {GxColor::MAROON, "0xFF800000"},
      {GxColor::CRIMSON, "0xFFDC143C"},
  };
  EXPECT_EQ(std::size(named), 43u);
  for (const auto& n : named) {
    const std::int32_t col = n.color;
    EXPECT_EQ(GxColorUtil::ARGBtoHexString(col), n.hex);
    std::string web = "#";
    // Skips the 0x and the two alpha digits: 0xFFD2B48C leaves D2B48C, and TRANSPARENT leaves
    // 000000.
    web += n.hex + 4;
    EXPECT_EQ(GxColorUtil::ARGBtoWebString(col), web);
    EXPECT_EQ(GxColorUtil::getColor32(GxColorUtil::getAlpha(col), GxColorUtil::getRed(col),
                                      GxColorUtil::getGreen(col), GxColorUtil::getBlue(col)),
              col);
    const auto hsba = GxColorUtil::getHSBA(col);
    const std::int32_t back =
        GxColorUtil::makeFromHSBA(hsba.hue, hsba.saturation, hsba.brightness, hsba.alpha);
    // Alpha is compared exactly because the table holds only 0 and 255, which become the fractions
    // 0 and 1 and come back unchanged.
    EXPECT_EQ(GxColorUtil::getAlpha(back), GxColorUtil::getAlpha(col)) << n.hex;
    // At full saturation and brightness one degree of hue moves a channel by 255 / 60 = 4.25, so a
    // limit of 5 absorbs about one degree of error.
    for (auto channel : {&GxColorUtil::getRed, &GxColorUtil::getGreen, &GxColorUtil::getBlue})
      EXPECT_LE(std::abs(channel(back) - channel(col)), 5) << n.hex;
  }
}

TEST(GxColorUtilTest, ConversionEdgeCases) {
  // Fractions are cut, not rounded: an alpha of 0.5 gives 127.5, kept as 0x7F, while an alpha of
  // 128 is taken as a byte, 0x80. makeFromARGB masks its channels, so 261 becomes 5 and -1 becomes
  // 255, but getColor24 does not, and a green of 256 lands in red. Interpolation is not clamped
  // either: step 3 of 2 from 0 to 255 gives 382.
  struct Case {
    const char* what;
    // HSVtoARGB has no sector for hue 360 and returns 0, whereas makeFromHSBA treats 360 as 0. At
    // -90 makeFromHSBA leaves the channels at 0 and keeps the alpha, 0x7F.
    std::int32_t got, want;
  } cases[] = {
      {"alpha keeps no sign", GxColorUtil::getAlpha(c(0x80FF0000)), 128},
      {"half alpha", GxColorUtil::makeFromARGB(0.5, 255, 0, 0), c(0x7FFF0000)},
      {"alpha as a byte", GxColorUtil::makeFromARGB(128, 1, 2, 3), c(0x80010203)},
      {"channels masked", GxColorUtil::makeFromARGB(1, 256 + 5, -1, 2), c(0xFF05FF02)},
      {"packing spills", GxColorUtil::getColor24(0, 256, 0), c(0x010000)},
      {"grey", GxColorUtil::HSVtoARGB(0, 0, 0.5), c(0xFF7F7F7F)},
      {"no sector", GxColorUtil::HSVtoARGB(360, 1, 1), 0},
      {"360 is 0", GxColorUtil::makeFromHSBA(360, 1, 1), c(0xFFFF0000)},
      {"no sector keeps alpha", GxColorUtil::makeFromHSBA(-90, 1, 1, 0.5), c(0x7F000000)},
      {"complement", GxColorUtil::getComplementHarmony(c(0xFFFF0000)), c(0xFF00FFFF)},
      {"halfway", GxColorUtil::interpolateColor(c(0xFF000000), c(0xFFFFFFFF), 2, 1), c(0xFF7F7F7F)},
      {"past the end spills", GxColorUtil::interpolateColor(0, c(0x0000FF), 2, 3, 0), 382},
      {"no steps", GxColorUtil::interpolateRGB(10, 20, 30, 200, 200, 200, 0, 1), 0x0A141E},
      {"with rgb", GxColorUtil::interpolateColorWithRGB(c(0xFF000000), 100, 0, 0, 4, 1), 0x190000},
      {"brighten", GxColorUtil::brighten(c(0xFF000000)), c(0xFF333333)},
      {"darken", GxColorUtil::darken(c(0xFFFFFFFF)), c(0xFFCCCCCC)},
      {"darken keeps alpha", GxColorUtil::darken(c(0x40FFFFFF), 0.5), c(0x407F7F7F)},
      {"wheel", GxColorUtil::getHSVColorWheel(128)[120], c(0x8000FF00)},
  };
  for (const auto& k : cases) EXPECT_EQ(k.got, k.want) << k.what;

  EXPECT_DOUBLE_EQ(GxColorUtil::getAlphaFloat(c(0x80FF0000)), 128 / 255.0);
  EXPECT_EQ(GxColorUtil::colorToHexString(255), "FF");
  EXPECT_EQ(GxColorUtil::colorToHexString(10), "0A");
  EXPECT_EQ(GxColorUtil::colorToHexString(256), "0");
  EXPECT_EQ(GxColorUtil::ARGBtoHexString(c(0x80FF0000)), "0x80FF0000");
  EXPECT_EQ(GxColorUtil::ARGBtoWebString(c(0x80FF0000)), "#FF0000");
  // One part in 255 is 0.00392, and getARGB rounds it to four decimals, unlike getAlphaFloat
  // above.
  EXPECT_DOUBLE_EQ(GxColorUtil::getARGB(0x01000000).alpha, 0.0039);
  EXPECT_EQ(GxColorUtil::getHSVColorWheel().size(), 360u);

  const auto red = GxColorUtil::RGBtoHSV(c(0xFFFF0000));
  EXPECT_EQ(red.hue, 0);
  EXPECT_EQ(red.saturation, 1);
  // Lightness is the mean of the largest and smallest channel, (1 + 0) / 2, and value carries the
  // same number here; getHSBA below gives a full green a brightness of 1.
  EXPECT_EQ(red.lightness, 0.5);
  EXPECT_EQ(red.value, 0.5);
  const auto grey = GxColorUtil::RGBtoHSV(c(0xFF646464));
  EXPECT_EQ(grey.hue, 0);
  EXPECT_EQ(grey.saturation, 0);
  EXPECT_EQ(GxColorUtil::RGBtoHSV(c(0xFF0000FF)).hue, 240);

  const auto green = GxColorUtil::getHSBA(c(0xFF00FF00));
  EXPECT_EQ(green.hue, 120);
  EXPECT_EQ(green.saturation, 1);
  EXPECT_EQ(green.brightness, 1);
  EXPECT_EQ(green.alpha, 1);
  // With no channel lit, dividing by the largest one would be a division by zero, so a saturation
  // of 0 is expected.
  const auto black = GxColorUtil::getHSBA(c(0xFF000000));
  EXPECT_EQ(black.hue, 0);
  EXPECT_EQ(black.saturation, 0);
  EXPECT_EQ(black.brightness, 0);

  const auto triad = GxColorUtil::getTriadicHarmony(c(0xFFFF0000));
  EXPECT_EQ(triad.color2, c(0xFF00FF00));
  EXPECT_EQ(triad.color3, c(0xFF0000FF));
  const auto analog = GxColorUtil::getAnalogousHarmony(c(0xFFFF0000));
  EXPECT_EQ(analog.hue2, 329);
  EXPECT_EQ(analog.hue3, 30);
  EXPECT_EQ(analog.color1, c(0xFFFF0000));
  const auto split = GxColorUtil::getSplitComplementHarmony(c(0xFFFF0000));
  EXPECT_EQ(split.hue2, 150);
  EXPECT_EQ(split.hue3, 210);

  // Alpha is printed as a fraction and the channels as 0 to 255; the whole text must match to the
  // character.
  EXPECT_EQ(GxColorUtil::getColorInfo(c(0xFFFF0000)),
            "0xFFFF0000\nAlpha: 1 Red: 255 Green: 0 Blue: 0\nHue: 0 Saturation: 1 Lightnes: 0.5");
}

}  // namespace
