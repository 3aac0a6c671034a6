/*
 * Turns numbers, class names and pixels into display text, and reads numbers, digits and host
 * names back out of text. Both class name lookups end in shortenName, and both list readers share
 * splitNumbers. Image export runs as a chain: imageToCSV obtains a bitmap, bitmapToCSV makes one
 * number of each pixel, and arrayToCSV lays the numbers out in rows. A null list, object, class or
 * bitmap gives the empty text rather than an error.
 */
#include "gx/util/GxStringUtil.h"

#include <algorithm>

#include "platform/BitmapData.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "gx/GxGFrontEnds.h"
#include "gx/system/frontEnds/DebuggerFrontEnd.h"
#include "gx/util/GxMath.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

namespace {

// Appends rather than prepends: GCC 12 misreads a prepend into a temporary
// as an overlapping copy in optimised builds.
std::string twoDigits(std::int32_t v) {
  std::string text(v < 10 ? "0" : "");
  text += formatInt(v);
  return text;
}

// A forgiving substring: negative bounds count as 0, bounds past the end as
// the length, reversed bounds are exchanged.
std::string clampedSubstring(const std::string& s, long start, long end) {
  long len = static_cast<long>(s.size());
  start = start < 0 ? 0 : (start > len ? len : start);
  end = end < 0 ? 0 : (end > len ? len : end);
  // Both bounds now lie between 0 and the length, so after the exchange substr can neither throw
  // nor get a negative count. On "abcdef" the bounds 4 and -1 become 4 and 0, then 0 and 4, which
  // gives "abcd".
  if (start > end) std::swap(start, end);
  return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

// Gives -1 instead of npos, so that a result can be used in signed arithmetic and as a bound for
// clampedSubstring.
long indexOf(const std::string& s, const std::string& what, std::size_t from = 0) {
  std::size_t i = s.find(what, from);
  return i == std::string::npos ? -1 : static_cast<long>(i);
}

std::string dottedName(const Object* o) {
  if (const Class* c = o->getClass()) return c->name();
  const char* raw = typeid(*o).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer that the caller must release with free, hence the
  // deleter. The result is copied out of it before the deleter runs; if demangling fails, the raw
  // mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : raw;
}

std::string shortenName(const std::string& cppName, bool simple) {
  std::string name;
  name.reserve(cppName.size());
  for (std::size_t i = 0; i < cppName.size(); ++i) {
    // compare clips its range at the end of the text, so asking for two characters is allowed even
    // at the last one. The extra ++i steps over the second colon.
    if (cppName.compare(i, 2, "::") == 0) {
      name += '.';
      ++i;
    } else {
      name += cppName[i];
    }
  }
  if (simple) {
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(dot + 1);
  }
  return name;
}

// Calls parse once for each piece, empty ones included: "1,,3" gives three values and "1," gives
// two. The view handed to parse points into data, so parse must not keep it.
template <class T, class Parse>
std::vector<T> splitNumbers(const std::string& data, Parse parse) {
  std::vector<T> out;
  if (data.empty()) return out;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = data.find(',', start);
    out.push_back(parse(std::string_view(data).substr(
        start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

std::string GxStringUtil::formatTicks(std::int32_t startTicks, std::int32_t endTicks) {
  // The subtraction runs in double, so ticks far apart cannot overflow 32 bits. 1000 and 2500 give
  // 1500 / 1000, shown as "1.5s".
  return formatFloat(std::abs(static_cast<double>(endTicks) - startTicks) / 1000) + "s";
}

// Minutes are not split into hours, so 3675 seconds read "61:15". With showMS, 75.5 gives
// "1:15.50": whole is 75, 75 % 60 is 15, and the remaining 0.5 times 100 is 50.
std::string GxStringUtil::formatTime(double seconds, bool showMS) {
  std::string text = formatInt(toInt(seconds / 60)) + ":";
  std::int32_t whole = toInt(seconds);
  text += twoDigits(whole % 60);
  if (showMS) {
    text += '.';
    text += twoDigits(toInt((seconds - whole) * 100));
  }
  return text;
}

std::string GxStringUtil::formatArray(const Array* list) {
  return list ? formatArray(list->items) : std::string();
}

std::string GxStringUtil::formatMoney(double amount, bool showDecimal, bool englishStyle) {
  // Whole numbers are held as doubles so that amounts beyond 32 bits do not
  // wrap.
  double whole = std::floor(amount);
  std::string text;
  const char separator = englishStyle ? ',' : '.';
  // Each round cuts three digits off the low end and puts them in front of the text so far:
  // 1234567 gives "567", then "234,567", then "1,234,567".
  while (whole > 0) {
    double group = whole - std::floor(whole / 1000) * 1000;
    whole = std::floor(whole / 1000);
    std::string part;
    // Only a group with more digits before it is padded. For 1005 the group 5 becomes "005", and
    // the next round makes "1,005".
    if (whole > 0) {
      if (group < 100) part += '0';
      if (group < 10) part += '0';
    }
    part += formatFloat(group);
    if (!text.empty()) part += separator;
    part += text;
    text = std::move(part);
  }
  if (showDecimal) {
    // The difference leaves the two digits after the point: 12.5 gives 1250 - 1200 = 50. A value
    // below 10 needs the added zero to keep its place.
    double cents = std::trunc(amount * 100) - std::trunc(amount) * 100;
    text += englishStyle ? "." : ",";
    if (cents < 10) text += "0";
    text += formatFloat(cents);
  }
  return text;
}

std::string GxStringUtil::formatBytes(double bytes, std::int32_t precision) {
  static const char* const units[] = {"Bytes", "kB", "MB", "GB", "TB", "PB"};
  std::size_t unit = 0;
  // The factor is 1 / 1024, so 1536 is scaled once to 1.5 and shown in kB. The bound on unit keeps
  // the index inside the table, and larger amounts stay in the last unit.
  while (bytes >= 1024 && unit < std::size(units) - 1) {
    bytes *= 0.0009765625;
    ++unit;
  }
  return formatFloat(GxMath::roundDecimal(bytes, precision)) + units[unit];
}

std::string GxStringUtil::htmlFormat(const std::string& text, std::int32_t size,
                                     const std::string& color, bool bold, bool italics,
                                     bool underlined) {
  std::string prefix = "<font size='" + formatInt(size) + "' color='#" +
                       (color.empty() ? std::string("FFFFFF") : color) + "'>";
  std::string suffix = "</font>";
  // Each flag wraps what is there so far, opening before the prefix and closing after the suffix,
  // so the tags close in the reverse of the order they open.
  if (bold) {
    prefix = "<b>" + prefix;
    suffix += "</b>";
  }
  if (italics) {
    prefix = "<i>" + prefix;
    suffix += "</i>";
  }
  if (underlined) {
    prefix = "<u>" + prefix;
    suffix += "</u>";
  }
  return prefix + text + suffix;
}

std::string GxStringUtil::getDebugString(const std::vector<Ref<LabelValuePair>>& labelValuePairs) {
  std::string text = "(";
  for (const Ref<LabelValuePair>& pair : labelValuePairs) {
    text += pair->label + ": ";
    Dynamic value = pair->value;
    // The debugger is read only for numbers, and it must exist by then.
    if (value.isNumber()) value = GxMath::roundDecimal(value.toFloat(), GxG::debugger->precision);
    text += value.toString() + " | ";
    // Label and value have been read by now. The pair belongs to the pool after this call, so the
    // caller must not go on using the list's pairs.
    pair->put();
  }
  // Each pair ended in " | ", so cutting two characters leaves one space for the trimming below:
  // "(x: 1 | " ends up as "(x: 1" before the bracket is closed.
  text.resize(text.size() >= 2 ? text.size() - 2 : 0);
  std::size_t first = text.find_first_not_of(" \t\r\n");
  std::size_t last = text.find_last_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  return text + ")";
}

std::string GxStringUtil::getClassName(const Object* objectOrClass, bool simple) {
  if (!objectOrClass) return std::string();
  return shortenName(dottedName(objectOrClass), simple);
}

std::string GxStringUtil::getClassName(const Class* objectOrClass, bool simple) {
  if (!objectOrClass) return std::string();
  return shortenName(objectOrClass->name(), simple);
}

// With simple, only the last part of each name counts, so classes of the same name in different
// namespaces compare equal.
bool GxStringUtil::sameClassName(const Object* object1, const Object* object2, bool simple) {
  return getClassName(object1, simple) == getClassName(object2, simple);
}

std::string GxStringUtil::getDomain(const std::string& url) {
  long start = indexOf(url, "://") + 3;
  long end = indexOf(url, "/", static_cast<std::size_t>(start));
  std::string host = clampedSubstring(url, start, end);
  std::size_t lastDot = host.rfind('.');
  // A dot at position 0 is excluded because lastDot - 1 would wrap round and search the whole
  // host. For "a.b.c:80" the dot before "b" is found and "b.c:80" is kept; the port goes
  // afterwards.
  if (lastDot != std::string::npos && lastDot >= 1) {
    std::size_t before = host.rfind('.', lastDot - 1);
    if (before != std::string::npos) host = host.substr(before + 1);
  }
  std::size_t colon = host.find(':');
  if (colon != std::string::npos) host = host.substr(0, colon);
  return host.empty() ? "local" : host;
}

// Signs and decimal points are dropped too, so "-1.5" becomes "15".
std::string GxStringUtil::filterDigits(const std::string& input) {
  std::string out;
  for (char c : input)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

std::vector<std::int32_t> GxStringUtil::toIntArray(const std::string& data) {
  return splitNumbers<std::int32_t>(data, [](std::string_view s) { return parseInt(s); });
}

std::vector<double> GxStringUtil::toFloatArray(const std::string& data) {
  return splitNumbers<double>(data, [](std::string_view s) { return parseFloat(s); });
}

std::string GxStringUtil::arrayToCSV(const std::vector<std::int32_t>& data, std::int32_t width,
                                     bool invert) {
  // Also keeps the division below from dividing by zero. That division cuts: 7 entries at width 3
  // make 2 rows, and the seventh is left out.
  if (width <= 0) return std::string();
  std::int32_t rows = static_cast<std::int32_t>(data.size()) / width;
  std::string csv;
  std::size_t index = 0;
  for (std::int32_t row = 0; row < rows; ++row) {
    for (std::int32_t column = 0; column < width; ++column, ++index) {
      std::int32_t value = index < data.size() ? data[index] : 0;
      if (invert) {
        if (value == 0)
          value = 1;
        else if (value == 1)
          value = 0;
      }
      // The separator goes before each value but the first, so the text has no trailing one: 1, 0,
      // 0, 1 at width 2 gives "1, 0" and "0, 1" on two lines.
      if (index > 0) csv += column == 0 ? "\n" : ", ";
      csv += formatInt(value);
    }
  }
  return csv;
}

std::string GxStringUtil::bitmapToCSV(const platform::BitmapData* bitmap, bool invert,
                                      std::int32_t scale,
                                      const std::vector<std::int32_t>* colorMap) {
  if (!bitmap) return std::string();
  // Enlarging by a whole factor without smoothing repeats each source pixel,
  // so the enlarged pixel (x, y) is read straight from (x / scale, y / scale)
  // and no temporary bitmap is needed.
  const std::int32_t s = scale > 1 ? scale : 1;
  // Multiplied in 64 bits so that a large scale cannot wrap before the size is compared with
  // MAX_SIZE.
  const std::int64_t w64 = static_cast<std::int64_t>(bitmap->width()) * s;
  const std::int64_t h64 = static_cast<std::int64_t>(bitmap->height()) * s;
  if (w64 <= 0 || h64 <= 0 || w64 > platform::BitmapData::MAX_SIZE ||
      h64 > platform::BitmapData::MAX_SIZE)
    return std::string();
  const auto w = static_cast<std::int32_t>(w64);
  const auto h = static_cast<std::int32_t>(h64);
  std::vector<std::int32_t> values;
  values.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) {
      // The mask drops the alpha, so black counts as black at any alpha, and colour map entries
      // must be plain 0xRRGGBB to match.
      const auto color = static_cast<std::int32_t>(bitmap->getPixel(x / s, y / s) & 0xFFFFFF);
      std::int32_t value;
      if (colorMap) {
        // The first match wins when the map holds a colour twice. With a map, invert has no
        // effect.
        auto it = std::find(colorMap->begin(), colorMap->end(), color);
        value = it == colorMap->end() ? -1 : static_cast<std::int32_t>(it - colorMap->begin());
      } else if (invert) {
        value = color != 0 ? 1 : 0;
      } else {
        value = color == 0 ? 1 : 0;
      }
      values.push_back(value);
    }
  }
  // invert is not passed on, since the values are already swapped and a second swap would undo it.
  return arrayToCSV(values, w);
}

std::string GxStringUtil::imageToCSV(const Dynamic& image, bool invert, std::int32_t scale) {
  Ref<platform::BitmapData> bitmap;
  if (image.isString()) {
    bitmap = platform::BitmapData::fromFile(image.asString());
  } else if (const Class* cls = image.asClass()) {
    Ref<Object> instance = cls->create();
    // The pixels are read by field name through reflection, from an instance made just for this.
    // An image that is neither a string nor a class leaves bitmap null, which gives the empty
    // text.
    bitmap = getProperty(Dynamic(instance), "bitmapData").to<Ref<platform::BitmapData>>();
  }
  return bitmapToCSV(bitmap.get(), invert, scale);
}

}  // namespace gx::util
