#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gx::util {

// The channels of a colour; alpha as a fraction rounded to 4 decimals.
struct ChannelRecord {
  double alpha = 0;
  std::int32_t red = 0, green = 0, blue = 0;
};

// Hue in whole degrees 0..360; value holds the lightness, not the largest
// channel.
struct HueRecord {
  double hue = 0, saturation = 0, lightness = 0, value = 0;
};

struct HSBARecord {
  std::int32_t hue = 0;
  double saturation = 0, brightness = 0, alpha = 0;
};

struct HarmonyRecord {
  std::int32_t color1 = 0, color2 = 0, color3 = 0;
  std::int32_t hue1 = 0, hue2 = 0, hue3 = 0;
};

struct TriadicRecord {
  std::int32_t color1 = 0, color2 = 0, color3 = 0;
};

// Conversions of 0xAARRGGBB colours (32-bit signed integers) between packed
// values, channels, hue-based models and text, plus harmonies, steps of a
// blend, and brightening. Pure functions; packing does not mask its
// arguments, so a channel outside 0..255 spills into its neighbours.
// Harmonies turn the hue modulo 359. Interpolating over 0 steps gives the
// start colour.
class GxColorUtil {
 public:
  GxColorUtil() = delete;

  static std::int32_t getAlpha(std::int32_t color);
  static double getAlphaFloat(std::int32_t color);
  static std::int32_t getRed(std::int32_t color);
  static std::int32_t getGreen(std::int32_t color);
  static std::int32_t getBlue(std::int32_t color);
  static std::int32_t ARGBtoRGB(std::int32_t color);
  static std::int32_t getColor32(std::int32_t alpha, std::int32_t red, std::int32_t green,
                                 std::int32_t blue);
  static std::int32_t getColor24(std::int32_t red, std::int32_t green, std::int32_t blue);
  // An alpha above 1 is a byte, otherwise a fraction.
  static std::int32_t makeFromARGB(double alpha, std::int32_t red, std::int32_t green,
                                   std::int32_t blue);
  static ChannelRecord getARGB(std::int32_t color);

  // A hue of 360 or more (or below 0) has no sector and gives 0, alpha too.
  static std::int32_t HSVtoARGB(double hue, double saturation, double value,
                                std::int32_t alpha = 255);
  static HueRecord RGBtoHSV(std::int32_t color);
  static HSBARecord getHSBA(std::int32_t color);
  // A hue of exactly 360 counts as 0; the alpha is a byte above 1.
  static std::int32_t makeFromHSBA(double hue, double saturation, double brightness,
                                   double alpha = 1);
  static std::int32_t getComplementHarmony(std::int32_t color);
  static HarmonyRecord getAnalogousHarmony(std::int32_t color, std::int32_t threshold = 30);
  static HarmonyRecord getSplitComplementHarmony(std::int32_t color, std::int32_t threshold = 30);
  static TriadicRecord getTriadicHarmony(std::int32_t color);
  static std::vector<std::int32_t> getHSVColorWheel(std::int32_t alpha = 255);
  static std::int32_t getRandomColor(std::int32_t min = 0, std::int32_t max = 255,
                                     std::int32_t alpha = 255);

  static std::int32_t interpolateColor(std::int32_t color1, std::int32_t color2, std::int32_t steps,
                                       std::int32_t currentStep, std::int32_t alpha = 255);
  static std::int32_t interpolateColorWithRGB(std::int32_t color, std::int32_t red2,
                                              std::int32_t green2, std::int32_t blue2,
                                              std::int32_t steps, std::int32_t currentStep);
  static std::int32_t interpolateRGB(std::int32_t red1, std::int32_t green1, std::int32_t blue1,
                                     std::int32_t red2, std::int32_t green2, std::int32_t blue2,
                                     std::int32_t steps, std::int32_t currentStep);
  static std::int32_t brighten(std::int32_t color, double factor = 0.2);
  static std::int32_t darken(std::int32_t color, double factor = 0.2);

  // Two upper-case hex digits for 0..255; outside that range a digit whose
  // index is not 0..15 is left out.
  static std::string colorToHexString(std::int32_t value);
  static std::string ARGBtoHexString(std::int32_t color);
  static std::string ARGBtoWebString(std::int32_t color);
  static std::string getColorInfo(std::int32_t color);

 private:
  static std::int32_t step(std::int32_t from, std::int32_t to, std::int32_t steps,
                           std::int32_t currentStep);
  static std::int32_t sectorColor(double hue, double saturation, double value,
                                  std::uint32_t alphaByte, bool keepAlphaOutside);
};

}  // namespace gx::util
