/*
 * Fixes the exact rules for turning numbers into text, text into numbers and reals into integers.
 * Most tests walk a table of inputs and expected results, including the borders where a format
 * switches or a range ends. The parsers differ in what they do with hex, overflow and missing
 * numbers, so the same text can have different answers: "4294967297" wraps to 1 in one and clamps
 * to 2147483647 in another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/Dynamic.h"
#include "runtime/Num.h"

namespace {

struct FormatCase {
  double value;
  const char* text;
};

TEST(NumTest, FloatsBecomeTextAsPercent15g) {
  const double inf = std::numeric_limits<double>::infinity();
  // With 15 significant digits, plain notation holds for exponents from -4 to 14. So
  // 123456789012345 (exponent 14) and 0.0001 stay plain, while 1e15 and 0.00001 switch to an
  // exponent. The sign of zero is kept, but that of NaN is dropped.
  const FormatCase cases[] = {
      {1, "1"},
      {0.1 + 0.2, "0.3"},
      {1e21, "1e+21"},
      {1e15, "1e+15"},
      {123456789012345, "123456789012345"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.333333333333333"},
      {-0.0, "-0"},
      {std::nan(""), "NaN"},
      {-std::nan(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(gx::formatFloat(c.value), c.text) << c.text;
}

struct ParseIntCase {
  const char* text;
  std::int32_t value;
};

TEST(NumTest, TextBecomesIntAsStrtolOrStrtoulForHex) {
  // Only the low 32 bits survive: 4294967297 is 2^32 + 1 and gives 1, and 0xFFFFFFFF has all bits
  // set and gives -1. With a leading space, "0x10" is read as decimal and stops after the 0.
  const ParseIntCase cases[] = {
      {"  -12abc", -12},  {"0x1F", 31},      {"0X1f", 31}, {"", 0},
      {"abc", 0},         {"+7", 7},         {"42\r", 42}, {"0x", 0},
      {"0xFFFFFFFF", -1}, {"4294967297", 1}, {" 0x10", 0},  // hex only when the text begins with it
  };
  for (const auto& c : cases) EXPECT_EQ(gx::parseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumTest, SaturatingIntClampsDecimalsAndKeepsTheLowBitsOfHex) {
  // Decimal overflow stops at the nearest limit, but hex does not clamp: 0x1FFFFFFFF loses its top
  // bit and leaves 32 set bits, which is -1.
  const ParseIntCase cases[] = {
      {"  -12abc", -12},
      {"0x1F", 31},
      {"+7", 7},
      {"42\r", 42},
      {"", 0},
      {"--1", 0},
      {"4294967297", 2147483647},
      {"-99999999999999999999", INT32_MIN},
      {"0x1FFFFFFFF", -1},
      {"0x", 0},
      {" 0x10", 0},
      {"2147483647", 2147483647},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gx::parseIntSaturating(c.text), c.value) << '"' << c.text << '"';
  // Reads only its view, not what follows it.
  EXPECT_EQ(gx::parseIntSaturating(std::string_view("123456", 3)), 123);
}

TEST(NumTest, TextBecomesFloatAsStrtod) {
  EXPECT_EQ(gx::parseFloat("  2.5e2xyz"), 250);
  EXPECT_EQ(gx::parseFloat("-.5"), -0.5);
  EXPECT_EQ(gx::parseFloat(""), 0);
  EXPECT_EQ(gx::parseFloat("x1"), 0);
}

TEST(NumTest, DecimalPrefixReadsOnlyDecimalNotation) {
  struct Case {
    const char* text;
    double value;  // NaN: no number
  };
  const double nan = std::nan("");
  // Parsing keeps the longest valid prefix, so an exponent without digits is left unread and "1e+"
  // gives 1. "0x10" is a real 0 followed by other text, whereas "abc" and "inf" give NaN because
  // no decimal number starts there.
  const Case cases[] = {
      {"4.0", 4}, {" \n\t-240", -240}, {"0.5", 0.5},     {"12abc", 12}, {"1e3x", 1000},
      {"1e", 1},  {"1e+", 1},          {"2.5E-1", 0.25}, {".5", 0.5},   {"5.", 5},
      {"+7", 7},  {"0x10", 0},         {"", nan},        {"abc", nan},  {"-", nan},
      {".", nan}, {"inf", nan},        {"nan", nan},     {"- 1", nan},  {"1.2.3", 1.2},
  };
  for (const Case& c : cases) {
    const double v = gx::parseDecimalPrefix(c.text);
    // NaN is unequal even to itself, so these rows cannot use EXPECT_EQ.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(v)) << c.text;
    else
      EXPECT_EQ(v, c.value) << c.text;
  }
  EXPECT_EQ(gx::parseDecimalPrefix(std::string_view("12345", 2)), 12);  // no terminator needed
}

TEST(NumTest, DecimalIntPrefixClampsAndStopsAtThePoint) {
  EXPECT_EQ(gx::parseDecimalIntPrefix("45.1667"), 45);
  EXPECT_EQ(gx::parseDecimalIntPrefix("-3.5"), -3);
  EXPECT_EQ(gx::parseDecimalIntPrefix("  +12px"), 12);
  EXPECT_EQ(gx::parseDecimalIntPrefix("0x1F"), 0);
  // No exponent is read here, unlike in the decimal prefix parser, where "1e3x" gives 1000.
  EXPECT_EQ(gx::parseDecimalIntPrefix("1e3"), 1);
  EXPECT_EQ(gx::parseDecimalIntPrefix("abc"), 0);
  EXPECT_EQ(gx::parseDecimalIntPrefix(""), 0);
  EXPECT_EQ(gx::parseDecimalIntPrefix("99999999999999999999"), INT32_MAX);
  EXPECT_EQ(gx::parseDecimalIntPrefix("-99999999999999999999"), INT32_MIN);
  // One past the upper limit already clamps, while -2147483648 below is exactly the lower limit
  // and fits.
  EXPECT_EQ(gx::parseDecimalIntPrefix("2147483648"), INT32_MAX);
  EXPECT_EQ(gx::parseDecimalIntPrefix("-2147483648"), INT32_MIN);
}

TEST(NumTest, RealToIntTruncatesAndNeverHasUndefinedBehaviour) {
  const double inf = std::numeric_limits<double>::infinity();
  // The fraction is cut first, so -2147483648.5 still fits. Larger values keep their low 32 bits:
  // 2^32 + 5 gives 5. A double as large as 1e300 is a multiple of 2^32 and so gives 0, as NaN and
  // the infinities do by rule.
  const std::pair<double, std::int32_t> cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {2147483647.9, 2147483647},
      {-2147483648.5, -2147483647 - 1},
      {2147483648.0, -2147483647 - 1},  // wraps modulo 2^32
      {4294967296.0 + 5, 5},
      {-4294967296.0 - 5, -5},
      {1e300, 0},
      {std::nan(""), 0},
      {inf, 0},
      {-inf, 0},
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(gx::toInt(v), want) << v;
}

TEST(NumTest, DynamicTextUsesTheSameRules) {
  EXPECT_EQ(gx::Dynamic(1.0).toString(), "1");
  EXPECT_EQ(gx::Dynamic(1).toString(), "1");
  EXPECT_EQ(gx::Dynamic().toString(), "null");
  EXPECT_EQ(gx::Dynamic(true).toString(), "true");
  EXPECT_EQ(gx::Dynamic(0.5).toInt(), 0);
  // Integers and reals compare by numeric value, but text never equals a number, and asking text
  // for a number throws instead of parsing it.
  EXPECT_TRUE(gx::Dynamic(1) == gx::Dynamic(1.0));
  EXPECT_FALSE(gx::Dynamic("1") == gx::Dynamic(1));
  EXPECT_THROW(gx::Dynamic("1").toFloat(), gx::Error);
}

}  // namespace
