/*
 * Pins down the texts that the string helpers give for durations, money, byte sizes, lists, debug
 * output, class names, domains and CSV tile maps. Many tests walk a table of inputs and expected
 * texts and stream the input into the failure message, so that a failing row can be told from its
 * neighbours. Two pieces of shared state are involved: the static pool of label-value pairs,
 * measured before and after use, and the debugger's global precision, which one test changes and
 * puts back. The bitmap tests share a small helper image, read directly or through a PNG in the
 * temporary directory.
 */
#include "gx/util/GxStringUtil.h"

#include <gtest/gtest.h>

#include <map>

#include "gx/GxGFrontEnds.h"
#include "gx/GxObject.h"
#include "gx/system/frontEnds/DebuggerFrontEnd.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxPoint.h"
#include "platform/BitmapData.h"

namespace {

using gx::util::GxStringUtil;
using gx::util::LabelValuePair;

TEST(GxStringUtilTest, Durations) {
  EXPECT_EQ(GxStringUtil::formatTicks(0, 1500), "1.5s");
  // The arguments are two tick counts in milliseconds and their order does not matter: 2000 and
  // 1000 give 1s, not -1s.
  EXPECT_EQ(GxStringUtil::formatTicks(2000, 1000), "1s");
  struct Case {
    double seconds;
    bool hundredths;
    const char* text;
  };
  // Hundredths are cut, not rounded: 59.999 stays 0:59.99 instead of turning into 1:00.00. Minutes
  // are not carried into hours, so 3600 seconds read 60:00.
  for (const Case& c :
       {Case{75.5, false, "1:15"}, Case{75.5, true, "1:15.50"}, Case{5.07, true, "0:05.07"},
        Case{3600, false, "60:00"}, Case{0, true, "0:00.00"}, Case{59.999, true, "0:59.99"}}) {
    EXPECT_EQ(GxStringUtil::formatTime(c.seconds, c.hundredths), c.text) << c.seconds;
  }
}

TEST(GxStringUtilTest, Money) {
  struct Case {
    double amount;
    bool decimals, english;
    const char* text;
  };
  // A zero whole part is left out when decimals are shown, so 0.5 gives .50 and 0 gives .00. The
  // non-English form swaps the two separators. 5e12 does not fit in 32 bits, so the whole part
  // must not pass through a 32-bit integer.
  for (const Case& c :
       {Case{1234567.891, true, true, "1,234,567.89"}, Case{1000005, true, true, "1,000,005.00"},
        Case{5.07, true, true, "5.07"}, Case{1234.05, true, false, "1.234,05"},
        Case{0.5, true, true, ".50"}, Case{0, true, true, ".00"}, Case{12, false, true, "12"},
        Case{999, true, true, "999.00"}, Case{1000, true, true, "1,000.00"},
        Case{5e12, false, true, "5,000,000,000,000"}}) {
    EXPECT_EQ(GxStringUtil::formatMoney(c.amount, c.decimals, c.english), c.text) << c.amount;
  }
}

TEST(GxStringUtilTest, Bytes) {
  struct Case {
    double bytes;
    const char* text;
  };
  // Units step by 1024: 1536 / 1024 = 1.5kB, and 1.5e6 / 1048576 = 1.4305, shown as 1.43MB. PB is
  // the last unit, so 2048 of them are not carried further.
  for (const Case& c : {Case{100, "100Bytes"}, Case{1023, "1023Bytes"}, Case{1536, "1.5kB"},
                        Case{1024.0 * 1024, "1MB"}, Case{1.5e6, "1.43MB"},
                        Case{2048 * std::pow(1024.0, 5), "2048PB"}}) {
    EXPECT_EQ(GxStringUtil::formatBytes(c.bytes), c.text) << c.bytes;
  }
  // The second argument is the number of decimals; with 0 the same 1.43 is shown as 1.
  EXPECT_EQ(GxStringUtil::formatBytes(1.5e6, 0), "1MB");
}

TEST(GxStringUtilTest, HtmlFormatNestsUnderlineOutermost) {
  EXPECT_EQ(GxStringUtil::htmlFormat("A"), "<font size='12' color='#FFFFFF'>A</font>");
  EXPECT_EQ(GxStringUtil::htmlFormat("A", 8, "", true, true, true),
            "<u><i><b><font size='8' color='#FFFFFF'>A</font></b></i></u>");
  // The flags run bold, italic, underline, so false, true asks for italic alone. The color is
  // passed without the # that the tag needs.
  EXPECT_EQ(GxStringUtil::htmlFormat("A", 12, "FF0000", false, true),
            "<i><font size='12' color='#FF0000'>A</font></i>");
}

TEST(GxStringUtilTest, ListsAndMaps) {
  EXPECT_EQ(GxStringUtil::formatArray(std::vector<double>{1, 2.5}), "1, 2.5");
  // The cast picks the overload for gx::Array; a null array gives an empty text instead of
  // failing.
  EXPECT_EQ(GxStringUtil::formatArray(static_cast<const gx::Array*>(nullptr)), "");
  auto mixed = gx::make<gx::Array>();
  mixed->push(nullptr);
  mixed->push("a");
  mixed->push(true);
  EXPECT_EQ(GxStringUtil::formatArray(mixed.get()), "null, a, true");
  // Just the keys are listed, in the map's own sorted order; the values 1 and 2 do not appear.
  EXPECT_EQ(GxStringUtil::formatStringMap(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "a, b");
  EXPECT_EQ(GxStringUtil::formatStringMap(std::map<std::string, int>{}), "");
}

TEST(GxStringUtilTest, DebugStringRoundsNumbersAndReturnsPairs) {
  // Warm the pool so that taking and returning pairs is visible in its length.
  LabelValuePair::weak("w", 0)->put();
  const int free = LabelValuePair::_pool.get_length();
  auto x = LabelValuePair::weak("x", 10.12345);
  auto y = LabelValuePair::weak("y", 5);
  auto n = LabelValuePair::weak("n", nullptr);
  EXPECT_EQ(GxStringUtil::getDebugString({x, y, n}), "(x: 10.123 | y: 5 | n: null)");
  // getDebugString puts the pairs back itself, so the pool is at least as long as before the three
  // were taken. The references held here let the test look at the cleared pairs afterwards.
  EXPECT_GE(LabelValuePair::_pool.get_length(), free);
  EXPECT_EQ(x->label, "");  // cleared on the way into the pool
  EXPECT_TRUE(n->value.isNull());

  EXPECT_EQ(GxStringUtil::getDebugString({LabelValuePair::weak("a", true)}), "(a: true)");
  EXPECT_EQ(GxStringUtil::getDebugString({}), ")");

  // The precision is global, so it is saved here and restored below. The check in between is an
  // EXPECT, which lets the restoring line run even when it fails.
  const int saved = gx::GxG::debugger->precision;
  gx::GxG::debugger->precision = 1;
  EXPECT_EQ(GxStringUtil::getDebugString({LabelValuePair::weak("v", 2.25)}), "(v: 2.3)");
  gx::GxG::debugger->precision = saved;
}

TEST(GxStringUtilTest, ClassNames) {
  auto p = gx::make<gx::util::GxPoint>();
  auto q = gx::make<gx::util::GxPoint>();
  EXPECT_EQ(GxStringUtil::getClassName(p, true), "GxPoint");
  EXPECT_EQ(GxStringUtil::getClassName(p), "gx.util.GxPoint");
  // A class can be passed in place of an instance and gives its own name.
  EXPECT_EQ(GxStringUtil::getClassName(gx::classOf<gx::GxObject>(), true), "GxObject");
  EXPECT_EQ(GxStringUtil::getClassName(static_cast<gx::Object*>(nullptr)), "");
  EXPECT_TRUE(GxStringUtil::sameClassName(p.get(), q.get()));
  EXPECT_FALSE(GxStringUtil::sameClassName(p.get(), nullptr));
  EXPECT_TRUE(GxStringUtil::sameClassName(nullptr, nullptr));
  // A type that was never registered gives its C++ name read with dots.
  EXPECT_EQ(GxStringUtil::getClassName(gx::make<gx::Array>()), "gx.Array");
}

TEST(GxStringUtilTest, Domain) {
  struct Case {
    const char* url;
    const char* domain;
  };
  for (const Case& c : {Case{"scheme://a.b.c:80/x", "b.c"}, Case{"file:///x", "local"},
                        Case{"http://example.com/", "example.com"},
                        Case{"https://www.example.org/a/b", "example.org"},
                        Case{"http://localhost:8080/", "localhost"}, Case{"", "local"},
                        // Without a "/" after the host the host runs from the start of the text.
                        Case{"http://example.com", "http"}}) {
    EXPECT_EQ(GxStringUtil::getDomain(c.url), c.domain) << c.url;
  }
}

TEST(GxStringUtilTest, DigitsAndNumberLists) {
  EXPECT_EQ(GxStringUtil::filterDigits("a1b2-3"), "123");
  // Spaces around an entry are ignored and 0x is read as hexadecimal, so 0x1F is 31. The
  // unreadable x becomes 0 and keeps its place, so later entries do not shift.
  EXPECT_EQ(GxStringUtil::toIntArray("1, 2,x,0x1F"), (std::vector<std::int32_t>{1, 2, 0, 31}));
  EXPECT_TRUE(GxStringUtil::toIntArray("").empty());
  // One comma separates two empty entries, each read as 0, whereas the empty text above has no
  // entries at all.
  EXPECT_EQ(GxStringUtil::toIntArray(","), (std::vector<std::int32_t>{0, 0}));
  EXPECT_EQ(GxStringUtil::toFloatArray("1.5,-2e1,z"), (std::vector<double>{1.5, -20, 0}));
}

TEST(GxStringUtilTest, ArrayToCSV) {
  // Five values at width 2 make two full rows; the fifth value would start an incomplete row and
  // is dropped.
  EXPECT_EQ(GxStringUtil::arrayToCSV({1, 0, 1, 0, 1}, 2), "1, 0\n1, 0");
  // Inverting swaps 0 and 1 only; the 2 passes through unchanged.
  EXPECT_EQ(GxStringUtil::arrayToCSV({0, 1, 2}, 3, true), "1, 0, 2");
  EXPECT_EQ(GxStringUtil::arrayToCSV({1, 2}, 3), "");
  EXPECT_EQ(GxStringUtil::arrayToCSV({1, 2}, 0), "");
  EXPECT_EQ(GxStringUtil::arrayToCSV({1, 2}, -1), "");
}

// A 2 x 2 bitmap: black, red / white, black (alpha is ignored).
gx::Ref<platform::BitmapData> checker() {
  auto b = gx::make<platform::BitmapData>(2, 2, true, 0xFF000000u);
  // The alpha of 0x80 has a purpose: the color map below lists plain 0xFF0000 and must still match
  // this pixel.
  b->setPixel32(1, 0, 0x80FF0000u);
  b->setPixel32(0, 1, 0xFFFFFFFFu);
  return b;
}

TEST(GxStringUtilTest, BitmapToCSV) {
  auto b = checker();
  // Without a color map black becomes 1 and any other color here 0; the second argument swaps the
  // two.
  EXPECT_EQ(GxStringUtil::bitmapToCSV(b.get()), "1, 0\n0, 1");
  EXPECT_EQ(GxStringUtil::bitmapToCSV(b.get(), true), "0, 1\n1, 0");
  // Each pixel becomes a scale x scale block.
  EXPECT_EQ(GxStringUtil::bitmapToCSV(b.get(), false, 2),
            "1, 1, 0, 0\n1, 1, 0, 0\n0, 0, 1, 1\n0, 0, 1, 1");
  // With a map a pixel becomes the index of its color: white is 0, red is 1, and black, which is
  // not listed, gives -1.
  const std::vector<std::int32_t> map{0xFFFFFF, 0xFF0000};
  EXPECT_EQ(GxStringUtil::bitmapToCSV(b.get(), false, 1, &map), "-1, 1\n0, -1");
  EXPECT_EQ(GxStringUtil::bitmapToCSV(nullptr), "");
}

TEST(GxStringUtilTest, ImageToCSVReadsAnAssetFile) {
  const std::string path = ::testing::TempDir() + "csv_checker.png";
  checker()->savePNG(path);
  EXPECT_EQ(GxStringUtil::imageToCSV(gx::Dynamic(path)), "1, 0\n0, 1");
  // A file that cannot be loaded throws, unlike the null bitmap above, which gives an empty text.
  EXPECT_THROW(GxStringUtil::imageToCSV(gx::Dynamic(path + ".missing")), gx::Error);
}

TEST(GxStringUtilTest, DisposeReleasesPixelsAndReturnsNull) {
  auto b = checker();
  gx::Ref<platform::BitmapData> field = b;
  // dispose returns null so that a field can be released and cleared in one statement. The second
  // reference b keeps the bitmap alive for the check that its pixels are gone.
  field = gx::util::GxDestroyUtil::dispose(field);
  EXPECT_EQ(field, nullptr);
  EXPECT_TRUE(b->disposed());
  EXPECT_EQ(gx::util::GxDestroyUtil::dispose(b), nullptr);  // twice is harmless
}

}  // namespace
