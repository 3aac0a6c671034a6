/*
 * Checks the exact text that GxSaveWriter::write gives for a value, nearly always by comparing the
 * whole string. The arr and rec helpers build nested dynamic values, and the fixture registers the
 * test classes and enum before each test. The tests go from small worked examples through scalars,
 * strings, containers, bytes and instances to values that must be refused with a given message.
 * Strings share one table across the whole output, so an expected text depends on the order in
 * which names, keys and values are written.
 */
#include "gx/util/GxSaveWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gx/util/SaveTestTypes.h"
#include "runtime/Array.h"
#include "runtime/Bytes.h"
#include "runtime/Date.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/IntMap.h"
#include "runtime/List.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

namespace {

using gx::Dynamic;
using gx::make;
using gx::util::GxSaveWriter;

Dynamic arr(std::vector<Dynamic> items) {
  return Dynamic(make<gx::Array>(std::move(items)));
}

// Fields keep the order in which they are listed, and the expected texts rely on it: the string
// table test has m written before c.
Dynamic rec(std::initializer_list<std::pair<std::string, Dynamic>> fields) {
  return Dynamic(make<gx::Record>(fields));
}

class GxSaveWriterTest : public ::testing::Test {
 protected:
  // Runs once per test, so registerTypes must cope with being called again in the same process.
  void SetUp() override { savetest::registerTypes(); }
};

TEST_F(GxSaveWriterTest, WorkedExamples) {
  EXPECT_EQ(GxSaveWriter::write(rec({{"volume", 0.5}, {"mute", false}})),
            "oy6:volumed0.5y4:mutefg");
  // The space becomes %20, so "x y" has length 5. The two leading nulls fold into u2, h closes the
  // array and g closes the record.
  EXPECT_EQ(GxSaveWriter::write(rec({{"a", 1}, {"b", "x y"}, {"c", arr({nullptr, nullptr, 3})}})),
            "oy1:ai1y1:by5:x%20yy1:cau2i3hg");
  // The field name takes table entry 0, so the equal value is written as the reference R0.
  EXPECT_EQ(GxSaveWriter::write(rec({{"name", "name"}})), "oy4:nameR0g");
  EXPECT_EQ(GxSaveWriter::write(arr({nullptr, true, nullptr})), "antnh");
  EXPECT_EQ(GxSaveWriter::write(rec({})), "og");
  EXPECT_EQ(GxSaveWriter::write(arr({})), "ah");
}

TEST_F(GxSaveWriterTest, ScalarsKeepIntAndFloatApart) {
  const double inf = std::numeric_limits<double>::infinity();
  // The type decides the form, not the number: integer 0 gives z but 0.0 gives d0, and 1 gives i1
  // but 1.0 gives d1. Floats are cut to 15 significant digits, as 1.0 / 3 shows.
  const std::pair<Dynamic, const char*> cases[] = {
      {Dynamic(), "n"},
      {true, "t"},
      {false, "f"},
      {0, "z"},
      {1, "i1"},
      {-7, "i-7"},
      {INT32_MIN, "i-2147483648"},
      {1.0, "d1"},
      {0.0, "d0"},
      {-0.0, "d-0"},
      {0.1, "d0.1"},
      {0.5, "d0.5"},
      {1e21, "d1e+21"},
      {1.0 / 3, "d0.333333333333333"},
      {0.0001, "d0.0001"},
      {1e15, "d1e+15"},
      {123456789012345.0, "d123456789012345"},
      {std::nan(""), "k"},
      {inf, "p"},
      {-inf, "m"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(GxSaveWriter::write(v), text) << text;
}

TEST_F(GxSaveWriterTest, StringsAreEscapedByteForByteAndLengthIsTheEscapedLength) {
  EXPECT_EQ(GxSaveWriter::write("a b+c"), "y9:a%20b%2Bc");
  EXPECT_EQ(GxSaveWriter::write("Az09!'()*-._"), "y12:Az09!'()*-._");
  EXPECT_EQ(GxSaveWriter::write(":%/\n"), "y12:%3A%25%2F%0A");
  // Two bytes with three characters each make the length 6.
  EXPECT_EQ(GxSaveWriter::write("\xC3\xA9"), "y6:%C3%A9");  // é in UTF-8
  EXPECT_EQ(GxSaveWriter::write(""), "y0:");
}

TEST_F(GxSaveWriterTest, OneStringTableServesNamesKeysAndValues) {
  auto map = make<gx::StringMap>();
  map->set("k", "v");
  // Inside the map, k and v are already entries 0 and 1, hence R0 and R1. The constructor name Red
  // enters the table as entry 5, so the plain string "Red" at the end becomes R5.
  Dynamic v = rec({{"k", "v"}, {"m", Dynamic(map)}, {"c", savetest::color(0)}, {"s", "Red"}});
  // Table: k 0, v 1, m 2, c 3, test.save.Color 4, Red 5, s 6.
  EXPECT_EQ(GxSaveWriter::write(v), "oy1:ky1:vy1:mbR0R1hy1:cwy15:test.save.Colory3:Red:0y1:sR5g");
}

TEST_F(GxSaveWriterTest, NullRunsInArrays) {
  EXPECT_EQ(GxSaveWriter::write(arr({nullptr})), "anh");
  EXPECT_EQ(GxSaveWriter::write(arr({nullptr, nullptr, nullptr, nullptr, nullptr})), "au5h");
  EXPECT_EQ(GxSaveWriter::write(arr({1, nullptr, 2, nullptr, nullptr})), "ai1ni2u2h");
}

TEST_F(GxSaveWriterTest, EveryContainerKind) {
  auto smap = make<gx::StringMap>();
  // b is set first but a is written first, so the output does not follow insertion order.
  smap->set("b", 2);
  smap->set("a", 1);
  EXPECT_EQ(GxSaveWriter::write(Dynamic(smap)), "by1:ai1y1:bi2h");

  auto imap = make<gx::IntMap>();
  imap->set(-3, "x");
  imap->set(7, true);
  EXPECT_EQ(GxSaveWriter::write(Dynamic(imap)), "q:-3y1:x:7th");

  auto key = make<gx::Array>();
  auto omap = make<gx::ObjectMap>();
  // The key is an empty array and is written as a full value, ah, right before its own value i5.
  omap->set(Dynamic(key), 5);
  EXPECT_EQ(GxSaveWriter::write(Dynamic(omap)), "Mahi5h");

  auto list = make<gx::List>();
  list->add(1);
  list->add("z");
  EXPECT_EQ(GxSaveWriter::write(Dynamic(list)), "li1y1:zh");

  EXPECT_EQ(GxSaveWriter::write(Dynamic(make<gx::Date>(1700000000123.0))), "v1700000000123");
}

TEST_F(GxSaveWriterTest, BytesUseTheSaveAlphabetWithoutFill) {
  auto bytes = [](std::vector<std::uint8_t> d) {
    return GxSaveWriter::write(Dynamic(make<gx::Bytes>(std::move(d))));
  };
  EXPECT_EQ(bytes({}), "s0:");
  // The number after s counts encoded characters, not bytes: 1, 2, 3 and 4 bytes give 2, 3, 4 and
  // 6. The next colon ends the number, and further colons are data, since the alphabet uses : for
  // 63 and % for 62.
  EXPECT_EQ(bytes({0xFF}), "s2::w");
  EXPECT_EQ(bytes({0xFF, 0xFF}), "s3:::8");
  EXPECT_EQ(bytes({0xFB, 0xFF, 0xFF}), "s4:%:::");
  EXPECT_EQ(bytes({'M', 'a', 'n', 'y'}), "s6:TWFueQ");
}

TEST_F(GxSaveWriterTest, ClassesEnumsAndInstances) {
  // done and extra are not set here, so their initial values appear as f and n.
  auto d = make<savetest::Derived>();
  d->level = 3;
  d->label = "hi";
  d->time = 1.5;
  // Own fields in declaration order, then the base's; accessors and methods
  // are not data.
  EXPECT_EQ(GxSaveWriter::write(Dynamic(d)),
            "cy17:test.save.Derivedy4:timed1.5y4:donefy5:extrany5:leveli3y5:labely2:hig");

  auto c = make<savetest::Custom>();
  c->value = 4;
  EXPECT_EQ(GxSaveWriter::write(Dynamic(c)), "Cy16:test.save.Customi40g");

  // The number after the constructor name is the argument count, here 2, so no closing letter is
  // needed.
  EXPECT_EQ(GxSaveWriter::write(savetest::color(2, {1, "a"})),
            "wy15:test.save.Colory4:Blue:2i1y1:a");
  EXPECT_EQ(GxSaveWriter::write(Dynamic(savetest::Derived::staticClass())),
            "Ay17:test.save.Derived");
  EXPECT_EQ(GxSaveWriter::write(Dynamic(savetest::colorEnum())), "By15:test.save.Color");
}

TEST_F(GxSaveWriterTest, SharedValuesAreWrittenTwice) {
  // Only strings are written as references. A shared array is repeated in full, so its identity is
  // not kept in the text.
  Dynamic inner = arr({1});
  EXPECT_EQ(GxSaveWriter::write(arr({inner, inner})), "aai1hai1hh");
}

TEST_F(GxSaveWriterTest, RefusesWhatItCannotWrite) {
  auto fn = gx::makeFunction([](gx::Args) { return Dynamic(); });
  // The array contains a record that contains the array, so the check has to look past direct
  // children.
  auto cyclic = make<gx::Array>();
  cyclic->push(Dynamic(rec({{"back", Dynamic(cyclic)}})));
  Dynamic deep = arr({});
  // Starting from one empty array, MAX_DEPTH wraps give MAX_DEPTH + 1 levels, one more than the
  // limit taken from the reader.
  for (int i = 0; i < gx::util::GxSaveReader::MAX_DEPTH; ++i) deep = arr({deep});

  const std::pair<Dynamic, const char*> cases[] = {
      {Dynamic(fn), "Cannot serialize function"},
      {rec({{"f", Dynamic(fn)}}), "Cannot serialize function"},
      {Dynamic(make<gx::Object>()), "Cannot serialize Object"},
      {Dynamic(make<gx::Date>(std::nan(""))), "Cannot serialize Invalid Date"},
      {Dynamic(cyclic), "Cannot serialize a value that contains itself"},
      {deep, "Cannot serialize a value nested this deep"},
  };
  for (const auto& [v, message] : cases) {
    try {
      GxSaveWriter::write(v);
      // ADD_FAILURE records the failure without leaving the loop, so the remaining cases still
      // run.
      ADD_FAILURE() << "no error for " << message;
    } catch (const gx::Error& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
  cyclic->items.clear();  // let the test's cycle go
}

}  // namespace
