#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/util/LabelValuePair.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace platform {
class BitmapData;
}

namespace gx::util {

// Text helpers: durations, money and byte counts, lists as text, HTML font
// markup, the debug text of the engine's basic types, class names, URL
// domains and CSV text. Numbers become text as "%.15g".
class GxStringUtil {
 public:
  GxStringUtil() = delete;

  // The absolute difference in seconds followed by "s" ("1.5s").
  static std::string formatTicks(std::int32_t startTicks, std::int32_t endTicks);
  // "m:ss" or "m:ss.hh"; seconds and hundredths are cut, not rounded.
  static std::string formatTime(double seconds, bool showMS = false);
  // The values' text joined by ", ".
  template <class T>
  static std::string formatArray(const std::vector<T>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += ", ";
      text += Convert<T>::to(list[i]).toString();
    }
    return text;
  }
  // A null list gives the empty text.
  static std::string formatArray(const Array* list);
  // The keys joined by ", ", in the map's order; values are not shown.
  template <class Map>
  static std::string formatStringMap(const Map& map) {
    std::string text;
    for (const auto& entry : map) text += entry.first + ", ";
    if (text.size() >= 2) text.resize(text.size() - 2);
    return text;
  }
  // Groups of three digits; an amount below 1 has no whole part (".50").
  static std::string formatMoney(double amount, bool showDecimal = true, bool englishStyle = true);
  // The amount in the largest unit below 1024 of it, up to "PB" ("1.5kB").
  static std::string formatBytes(double bytes, std::int32_t precision = 2);
  // Underline outermost, then italics, bold and the font tag. An empty colour
  // counts as "FFFFFF".
  static std::string htmlFormat(const std::string& text, std::int32_t size = 12,
                                const std::string& color = "FFFFFF", bool bold = false,
                                bool italics = false, bool underlined = false);
  // "(label: value | label: value)", numbers rounded to
  // GxG::debugger->precision places. Every pair goes back to its pool.
  static std::string getDebugString(const std::vector<Ref<LabelValuePair>>& labelValuePairs);
  // The full dotted name of the object's class ("gx.util.GxPoint"), or after
  // the last "." with simple. Types that were never registered give their C++
  // name with "::" read as ".". The empty text stands for none (null).
  static std::string getClassName(const Object* objectOrClass, bool simple = false);
  static std::string getClassName(const Class* objectOrClass, bool simple = false);
  template <class T>
  static std::string getClassName(const Ref<T>& object, bool simple = false) {
    return getClassName(static_cast<const Object*>(object.get()), simple);
  }
  // Two nulls are equal.
  static bool sameClassName(const Object* object1, const Object* object2, bool simple = true);
  // The last two labels of the host, without port; "local" when empty.
  static std::string getDomain(const std::string& url);
  static std::string filterDigits(const std::string& input);
  // Pieces between "," read as strtol (or strtoul base 16 after "0x"), or as
  // strtod. The empty text gives none: an empty list, which a non-empty text
  // never gives.
  static std::vector<std::int32_t> toIntArray(const std::string& data);
  static std::vector<double> toFloatArray(const std::string& data);
  // Rows of width values, ", " within a row and "\n" between rows; entries
  // beyond the last whole row are left out. invert swaps 0 and 1.
  static std::string arrayToCSV(const std::vector<std::int32_t>& data, std::int32_t width,
                                bool invert = false);
  // One value per pixel, row by row: with a colour map the index of the
  // pixel's colour in it (-1 when absent), otherwise 1 for black and 0 for any
  // other colour (swapped by invert). A scale above 1 enlarges the bitmap
  // first, each pixel becoming a scale x scale block.
  static std::string bitmapToCSV(const platform::BitmapData* bitmap, bool invert = false,
                                 std::int32_t scale = 1,
                                 const std::vector<std::int32_t>* colorMap = nullptr);
  // The image is an asset path (String) or a registered class whose instances
  // carry their pixels in the field "bitmapData".
  static std::string imageToCSV(const Dynamic& image, bool invert = false, std::int32_t scale = 1);
};

}  // namespace gx::util
