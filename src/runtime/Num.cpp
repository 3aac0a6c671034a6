/*
 * Converts between numbers and text, and narrows floating-point values to 32-bit integers. The
 * parsers differ mainly in how they treat bad or oversized input: they wrap, clamp, reject or give
 * NaN. parseInt, parseFloat and parseDecimalPrefix copy their text into a terminated string for
 * the C library, while the other integer parsers stay within the bounds of the view and need no
 * copy.
 */
#include "runtime/Num.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace gx {

std::string formatFloat(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Fifteen digits with sign, point and exponent fit: "-1.23456789012345e-308" takes 22
  // characters.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string formatInt(std::int32_t v) {
  return std::to_string(v);
}

std::int32_t parseInt(std::string_view text) {
  std::string s(text);  // strtol needs a terminated string
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    unsigned long v = std::strtoul(s.c_str() + 2, nullptr, 16);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  }
  long v = std::strtol(s.c_str(), nullptr, 10);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long>(v)));
}

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Skips white space and an optional sign; returns the sign.
bool skipToDigits(const char*& p, const char* end) {
  while (p != end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
  bool negative = false;
  // The increment steps over either sign, but only '-' makes the result true.
  if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  return negative;
}

const char* skipDigits(const char* p, const char* end) {
  while (p != end && isDigit(*p)) ++p;
  return p;
}

}  // namespace

std::int32_t parseDecimalIntPrefix(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  const bool negative = skipToDigits(p, end);
  std::int64_t v = 0;
  for (; p != end && isDigit(*p); ++p) {
    v = v * 10 + (*p - '0');
    // Capping at each digit keeps the multiplication far from 64-bit overflow however long the
    // text is. 2^32 still lies outside the Int range with either sign, so the clamps below give
    // the same result.
    if (v > std::int64_t{1} << 32) v = std::int64_t{1} << 32;  // beyond the range either way
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

std::int32_t parseIntSaturating(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  if (text.size() >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    // The low 32 bits of the number, however long.
    std::uint32_t v = 0;
    for (p += 2; p != end; ++p) {
      const char c = *p;
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) break;
      // The shift pushes the oldest digit out at the top: "0x1FFFFFFFF" ends as 0xFFFFFFFF, which
      // is -1.
      v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(v);
  }
  return parseDecimalIntPrefix(text);
}

std::optional<std::int32_t> parseDecimalInt(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
  // Testing the limit after each digit also keeps v from overflowing.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t v = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    if (v > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -v : v);
}

double parseFloat(std::string_view text) {
  std::string s(text);
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  return end == s.c_str() ? 0.0 : v;
}

double parseDecimalPrefix(std::string_view text) {
  const char* start = text.data();
  const char* end = start + text.size();
  const char* p = start;
  skipToDigits(p, end);
  const char* mantissa = p;
  p = skipDigits(p, end);
  bool digits = p != mantissa;
  if (p != end && *p == '.') {
    const char* fraction = p + 1;
    const char* after = skipDigits(fraction, end);
    // A point counts only with a digit on at least one side: "5." and ".5" are numbers, "." alone
    // gives NaN.
    if (digits || after != fraction) {
      digits = true;
      p = after;
    }
  }
  if (!digits) return std::nan("");
  if (p != end && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e != end && (*e == '+' || *e == '-')) ++e;
    const char* after = skipDigits(e, end);
    // An exponent mark without digits is left out, so "2e+" is read as 2.
    if (after != e) p = after;
  }
  // Only the characters checked above reach strtod, so it reads them whole.
  return std::strtod(std::string(start, p).c_str(), nullptr);
}

std::int32_t toIntWrapped(double v) noexcept {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<std::int32_t>(t);
  double m = std::fmod(t, 4294967296.0);  // exact for doubles
  // fmod keeps the sign of its first operand, and a negative double must not be cast to unsigned.
  // For -2147483649 the remainder is unchanged, and adding 2^32 gives 2147483647.
  if (m < 0) m += 4294967296.0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
}

std::string printable(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 is negative and would index outside HEX; as
    // unsigned it becomes "\xE9".
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
      continue;
    }
    out += "\\x";
    out += HEX[byte >> 4];
    out += HEX[byte & 0xF];
  }
  return out;
}

}  // namespace gx
