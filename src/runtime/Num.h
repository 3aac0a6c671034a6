#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gx {

// The one place where numbers become text and text becomes numbers.

// Float to text as the C format "%.15g": whole numbers without a point
// (1 -> "1"), 0.1 + 0.2 -> "0.3", 1e21 -> "1e+21". Negative zero keeps its
// sign ("-0", so that it reads back as it was). NaN is "NaN" and the
// infinities "Infinity" / "-Infinity" on every platform.
std::string formatFloat(double v);
std::string formatInt(std::int32_t v);

// The text with every byte outside printable ASCII written as \xNN, for
// messages that quote bytes read from outside (a damaged file).
std::string printable(std::string_view text);

// Text to Int as strtol reads it in base 10 (leading blanks and a sign allowed,
// stopping at the first character that does not fit); text that begins "0x" or
// "0X" is read as strtoul reads the rest in base 16. Nothing read gives 0.
// Values beyond 32 bits wrap to 32 bits.
std::int32_t parseInt(std::string_view text);
// As parseInt, except that a decimal value beyond the 32-bit range is clamped
// to it instead of wrapping (tile values read from map text). Needs no
// terminated string.
std::int32_t parseIntSaturating(std::string_view text);

// Decimal text from outside (an optional "-", then digits, nothing else; ""
// and "-" give 0) to Int. Empty when the number does not fit 32 bits: a count
// or length read from a file must never wrap into a different one.
std::optional<std::int32_t> parseDecimalInt(std::string_view text);

// Text to Float as strtod reads it; nothing read gives 0.
double parseFloat(std::string_view text);

// A decimal number at the start of the text, as data files write them:
// leading white space, an optional sign, digits with an optional point and an
// optional exponent, read up to the first character that cannot continue it
// ("12abc" is 12). No hexadecimal, "inf" or "nan". NaN when there is no
// number.
double parseDecimalPrefix(std::string_view text);
// The same for a decimal integer (no point, no exponent): 0 when there is no
// number, values beyond the 32-bit range clamped to it.
std::int32_t parseDecimalIntPrefix(std::string_view text);

// Real to Int, truncating toward zero. NaN and the infinities give 0; finite
// values outside the 32-bit range wrap modulo 2^32, so no input is undefined.
// Values in range, the common case of every frame, take the inline path.
std::int32_t toIntWrapped(double v) noexcept;
inline std::int32_t toInt(double v) noexcept {
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<std::int32_t>(v);
  return toIntWrapped(v);
}

}  // namespace gx
