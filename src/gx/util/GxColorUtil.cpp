/*
 * Takes packed 0xAARRGGBB colours apart, converts them to and from hue-based forms, and derives
 * new colours and texts from them. The channel getters and packed are the base the rest stands on.
 * The hue-to-colour conversions share sectorColor, and the harmonies read a hue with RGBtoHSV,
 * turn it and come back through HSVtoARGB. Alpha arrives in two forms, a byte in some methods and
 * a fraction in others, so check which one a method takes. The functions keep no state of their
 * own.
 */
#include "gx/util/GxColorUtil.h"

#include <algorithm>
#include <cmath>

#include "gx/util/GxMath.h"
#include "gx/util/GxRandom.h"
#include "runtime/Num.h"

namespace gx::util {

namespace {

// Shifting unsigned bits brings in zeros from the left, even for opaque colours, which are
// negative as std::int32_t.
std::uint32_t u(std::int32_t v) {
  return static_cast<std::uint32_t>(v);
}

// Nothing is masked here, so red, green and blue must be 0..255: a red of 256 would set the lowest
// alpha bit. Excess alpha bits fall off the top in the shift.
std::int32_t packed(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return static_cast<std::int32_t>(a << 24 | r << 16 | g << 8 | b);
}

double round4(double v) {
  return GxMath::roundDecimal(v, 4);
}

// Halves go up for negative numbers too: -2.5 gives -2, where std::round gives -3.
double roundHalfUp(double v) {
  return std::floor(v + 0.5);
}

}  // namespace

std::int32_t GxColorUtil::getAlpha(std::int32_t color) {
  return static_cast<std::int32_t>((u(color) >> 24) & 0xFF);
}

double GxColorUtil::getAlphaFloat(std::int32_t color) {
  return getAlpha(color) / 255.0;
}

std::int32_t GxColorUtil::getRed(std::int32_t color) {
  return static_cast<std::int32_t>((u(color) >> 16) & 0xFF);
}

std::int32_t GxColorUtil::getGreen(std::int32_t color) {
  return static_cast<std::int32_t>((u(color) >> 8) & 0xFF);
}

std::int32_t GxColorUtil::getBlue(std::int32_t color) {
  return static_cast<std::int32_t>(u(color) & 0xFF);
}

std::int32_t GxColorUtil::ARGBtoRGB(std::int32_t color) {
  return color & 0xFFFFFF;
}

// The channels go to packed unmasked, so the caller must keep them within 0..255.
std::int32_t GxColorUtil::getColor32(std::int32_t alpha, std::int32_t red, std::int32_t green,
                                     std::int32_t blue) {
  return packed(u(alpha), u(red), u(green), u(blue));
}

std::int32_t GxColorUtil::getColor24(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return packed(0, u(red), u(green), u(blue));
}

std::int32_t GxColorUtil::makeFromARGB(double alpha, std::int32_t red, std::int32_t green,
                                       std::int32_t blue) {
  // Alpha up to and including 1 is a fraction, above 1 a byte: 1 gives 255 and 128 stays 128, so a
  // byte alpha of 1 cannot be asked for.
  const std::int32_t a = alpha > 1 ? toInt(alpha) : toInt(alpha * 255);
  return packed(u(a), u(red) & 0xFF, u(green) & 0xFF, u(blue) & 0xFF);
}

ChannelRecord GxColorUtil::getARGB(std::int32_t color) {
  // Alpha is returned as a fraction to four places, the colours as bytes: an alpha byte of 128
  // gives 0.502.
  return {round4(getAlpha(color) / 255.0), getRed(color), getGreen(color), getBlue(color)};
}

// The six sectors of the hue circle; a sector outside 0..5 gives black, with
// no alpha unless keepAlphaOutside.
std::int32_t GxColorUtil::sectorColor(double hue, double saturation, double value,
                                      std::uint32_t alphaByte, bool keepAlphaOutside) {
  double r, g, b;
  // Grey needs no sector, so with saturation 0 the hue is ignored, even one outside the circle.
  if (saturation == 0) {
    r = g = b = value;
  } else {
    const double h = hue / 60;
    // i is the 60-degree sector and f the way through it. Within a sector one channel stays at
    // value, one at p, and the third falls along q or rises along t. Hue 90 at full saturation and
    // value gives i = 1, f = 0.5, p = 0 and q = 0.5, hence r = 0.5, g = 1, b = 0.
    const std::int32_t i = toInt(h);
    const double f = h - i;
    const double p = (1 - saturation) * value, q = (1 - f * saturation) * value;
    const double t = (1 - (1 - f) * saturation) * value;
    switch (i) {
      case 0:
        r = value, g = t, b = p;
        break;
      case 1:
        r = q, g = value, b = p;
        break;
      case 2:
        r = p, g = value, b = t;
        break;
      case 3:
        r = p, g = q, b = value;
        break;
      case 4:
        r = t, g = p, b = value;
        break;
      case 5:
        r = value, g = p, b = q;
        break;
      default:
        return keepAlphaOutside ? packed(alphaByte & 0xFF, 0, 0, 0) : 0;
    }
  }
  // Only alpha is masked, so saturation and value must lie in 0..1 for the colour bytes to fit.
  return packed(alphaByte & 0xFF, u(toInt(r * 255)), u(toInt(g * 255)), u(toInt(b * 255)));
}

std::int32_t GxColorUtil::HSVtoARGB(double hue, double saturation, double value,
                                    std::int32_t alpha) {
  return sectorColor(hue, saturation, value, u(alpha), false);
}

std::int32_t GxColorUtil::makeFromHSBA(double hue, double saturation, double brightness,
                                       double alpha) {
  const std::int32_t a = alpha > 1 ? toInt(alpha) : toInt(alpha * 255);
  // 360 would fall in sector 6 and come out black, so it is taken as 0. HSVtoARGB has no such
  // step.
  return sectorColor(hue == 360 ? 0 : hue, saturation, brightness, u(a), true);
}

HueRecord GxColorUtil::RGBtoHSV(std::int32_t color) {
  const double red = getRed(color) / 255.0, green = getGreen(color) / 255.0,
               blue = getBlue(color) / 255.0;
  const double max = std::max({red, green, blue}), min = std::min({red, green, blue});
  const double delta = max - min;
  // Both value and lightness in the result carry this HSL lightness, so pure red gives 0.5 for
  // each, where getHSBA reports a brightness of 1.
  const double lightness = (max + min) * 0.5;
  double hue = 0, saturation = 0;
  // Greys keep hue 0 and saturation 0; this also avoids dividing by a zero delta, or by 2 - max -
  // min, which is 0 for white.
  if (delta != 0) {
    saturation = lightness < 0.5 ? delta / (max + min) : delta / (2 - max - min);
    // The delta / 2 terms cancel in the subtractions below. For yellow, dg is 1/2 and db is 2/3,
    // so the hue is 1/6 of the circle, 60 degrees.
    const double dr = ((max - red) / 6 + delta / 2) / delta;
    const double dg = ((max - green) / 6 + delta / 2) / delta;
    const double db = ((max - blue) / 6 + delta / 2) / delta;
    if (red == max)
      hue = db - dg;
    else if (green == max)
      hue = 1.0 / 3 + dr - db;
    else
      hue = 2.0 / 3 + dg - dr;
    // Magenta comes out as -1/6 and is brought round to 5/6, which is 300 degrees.
    if (hue < 0) hue += 1;
    if (hue > 1) hue -= 1;
  }
  // Rounding to whole degrees can reach 360: 0xFF0001 has a hue of about 359.76.
  return {roundHalfUp(hue * 360), saturation, lightness, lightness};
}

HSBARecord GxColorUtil::getHSBA(std::int32_t color) {
  const double red = getRed(color) / 255.0, green = getGreen(color) / 255.0,
               blue = getBlue(color) / 255.0;
  const double max = std::max({red, green, blue}), min = std::min({red, green, blue});
  const double delta = max - min;
  double hue = 0, saturation = 0;
  // Black has no largest channel to divide by and keeps hue and saturation 0.
  if (max != 0) {
    saturation = round4(delta / max);
    if (saturation != 0) {
      // The largest channel picks the base, 0, 2 or 4 sectors, and the other two shift it by up to
      // one. Cyan takes the green branch: 1 + 2 = 3 sectors, or 180 degrees.
      if (red == max)
        hue = (green - blue) / delta;
      else if (green == max)
        hue = (blue - red) / delta + 2;
      else
        hue = (red - green) / delta + 4;
      hue *= 60;
      if (hue < 0) hue += 360;
    }
  }
  return {toInt(hue), saturation, round4(max), round4(getAlpha(color) / 255.0)};
}

std::int32_t GxColorUtil::getComplementHarmony(std::int32_t color) {
  const std::int32_t h = toInt(RGBtoHSV(color).hue);
  // Only the hue of the input counts: the result has full saturation, value 1 and the default
  // alpha. A grey input has hue 0 and is treated like red.
  return HSVtoARGB(GxMath::wrapValue(h, 180, 359), 1, 1);
}

HarmonyRecord GxColorUtil::getAnalogousHarmony(std::int32_t color, std::int32_t threshold) {
  const std::int32_t h = toInt(RGBtoHSV(color).hue);
  // A step back by threshold is written as a step forward by 359 - threshold, 329 for 30, which
  // keeps the amount positive for thresholds below 359.
  const std::int32_t warmer = GxMath::wrapValue(h, 359 - threshold, 359);
  const std::int32_t colder = GxMath::wrapValue(h, threshold, 359);
  return {color, HSVtoARGB(warmer, 1, 1), HSVtoARGB(colder, 1, 1), h, warmer, colder};
}

HarmonyRecord GxColorUtil::getSplitComplementHarmony(std::int32_t color, std::int32_t threshold) {
  const HueRecord hsv = RGBtoHSV(color);
  const std::int32_t h = toInt(hsv.hue);
  const std::int32_t opposite = GxMath::wrapValue(h, 180, 359);
  const std::int32_t warmer = GxMath::wrapValue(h, opposite - threshold, 359);
  const std::int32_t colder = GxMath::wrapValue(h, opposite + threshold, 359);
  return {color,
          HSVtoARGB(warmer, hsv.saturation, hsv.value),
          HSVtoARGB(colder, hsv.saturation, hsv.value),
          h,
          warmer,
          colder};
}

TriadicRecord GxColorUtil::getTriadicHarmony(std::int32_t color) {
  const std::int32_t h = toInt(RGBtoHSV(color).hue);
  const std::int32_t first = GxMath::wrapValue(h, 120, 359);
  // Counted on from first, not from h, so the three hues are spread round the circle.
  const std::int32_t second = GxMath::wrapValue(first, 120, 359);
  return {color, HSVtoARGB(first, 1, 1), HSVtoARGB(second, 1, 1)};
}

std::vector<std::int32_t> GxColorUtil::getHSVColorWheel(std::int32_t alpha) {
  std::vector<std::int32_t> wheel;
  wheel.reserve(360);
  // The index is the hue in degrees, so entry 120 is pure green. The loop stops at 359 because
  // HSVtoARGB gives 0 for 360.
  for (std::int32_t i = 0; i < 360; ++i) wheel.push_back(HSVtoARGB(i, 1, 1, alpha));
  return wheel;
}

std::int32_t GxColorUtil::getRandomColor(std::int32_t min, std::int32_t max, std::int32_t alpha) {
  return GxRandom::color(min, max, alpha);
}

// A channel current steps of the way from `from` to `to`: steps that are 0
// would divide by zero, and stay at the start.
std::int32_t GxColorUtil::step(std::int32_t from, std::int32_t to, std::int32_t steps,
                               std::int32_t currentStep) {
  if (steps == 0) return from;
  // From 0 to 200 in 10 steps, step 5 gives 1000 / 10 = 100. currentStep is not clamped; keep it
  // within 0..steps, or the channel may leave 0..255 and spill over in packed.
  const auto moved = static_cast<double>(static_cast<std::int64_t>(to - from) * currentStep);
  return toInt(moved / steps + from);
}

std::int32_t GxColorUtil::interpolateColor(std::int32_t color1, std::int32_t color2,
                                           std::int32_t steps, std::int32_t currentStep,
                                           std::int32_t alpha) {
  // The alpha of both input colours is ignored; the result takes the alpha argument.
  return packed(u(alpha), u(step(getRed(color1), getRed(color2), steps, currentStep)),
                u(step(getGreen(color1), getGreen(color2), steps, currentStep)),
                u(step(getBlue(color1), getBlue(color2), steps, currentStep)));
}

std::int32_t GxColorUtil::interpolateColorWithRGB(std::int32_t color, std::int32_t red2,
                                                  std::int32_t green2, std::int32_t blue2,
                                                  std::int32_t steps, std::int32_t currentStep) {
  return interpolateRGB(getRed(color), getGreen(color), getBlue(color), red2, green2, blue2, steps,
                        currentStep);
}

std::int32_t GxColorUtil::interpolateRGB(std::int32_t red1, std::int32_t green1, std::int32_t blue1,
                                         std::int32_t red2, std::int32_t green2, std::int32_t blue2,
                                         std::int32_t steps, std::int32_t currentStep) {
  // The result has alpha 0, also when reached through interpolateColorWithRGB, so add an alpha
  // where an opaque colour is needed.
  return packed(0, u(step(red1, red2, steps, currentStep)),
                u(step(green1, green2, steps, currentStep)),
                u(step(blue1, blue2, steps, currentStep)));
}

std::int32_t GxColorUtil::brighten(std::int32_t color, double factor) {
  // Moves the channel by factor of its distance to 255: 55 with 0.5 becomes 155. The mask wraps
  // and does not clamp, so factor should stay within 0..1.
  auto up = [factor](std::int32_t c) { return u(c + toInt((255 - c) * factor)) & 0xFF; };
  return packed(u(getAlpha(color)), up(getRed(color)), up(getGreen(color)), up(getBlue(color)));
}

std::int32_t GxColorUtil::darken(std::int32_t color, double factor) {
  // Scales towards 0: 200 with 0.25 becomes 150. Alpha is carried over unchanged, as in brighten.
  auto down = [factor](std::int32_t c) { return u(toInt(c * (1 - factor))) & 0xFF; };
  return packed(u(getAlpha(color)), down(getRed(color)), down(getGreen(color)),
                down(getBlue(color)));
}

std::string GxColorUtil::colorToHexString(std::int32_t value) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  // High digit first: 200 gives 12 and 8, so "C8", and 5 gives "05". A digit outside 0..15 is left
  // out, so only 0..255 gives the full two characters.
  for (std::int32_t i : {(value - value % 16) / 16, value % 16})
    if (i >= 0 && i <= 15) out += digits[i];
  return out;
}

// Texts are built by appending: GCC 12 misreads a literal put before a
// temporary as an overlapping copy in optimised builds.
std::string GxColorUtil::ARGBtoHexString(std::int32_t color) {
  std::string text = "0x";
  for (std::int32_t channel : {getAlpha(color), getRed(color), getGreen(color), getBlue(color)})
    text += colorToHexString(channel);
  return text;
}

std::string GxColorUtil::ARGBtoWebString(std::int32_t color) {
  std::string text = "#";
  // Alpha is left out, so opaque and transparent versions of a colour give the same text:
  // 0xFFFF0000 becomes "#FF0000".
  for (std::int32_t channel : {getRed(color), getGreen(color), getBlue(color)})
    text += colorToHexString(channel);
  return text;
}

std::string GxColorUtil::getColorInfo(std::int32_t color) {
  const ChannelRecord argb = getARGB(color);
  // Hue, saturation and lightness in the text are the HSL figures of RGBtoHSV, not those of
  // getHSBA.
  const HueRecord hsl = RGBtoHSV(color);
  std::string text = ARGBtoHexString(color);
  text += "\nAlpha: ";
  text += formatFloat(argb.alpha);
  text += " Red: ";
  text += formatInt(argb.red);
  text += " Green: ";
  text += formatInt(argb.green);
  text += " Blue: ";
  text += formatInt(argb.blue);
  text += "\nHue: ";
  text += formatFloat(hsl.hue);
  text += " Saturation: ";
  text += formatFloat(hsl.saturation);
  text += " Lightnes: ";
  text += formatFloat(hsl.lightness);
  return text;
}

}  // namespace gx::util
