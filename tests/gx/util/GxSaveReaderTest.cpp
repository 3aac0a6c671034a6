#include "gx/util/GxSaveReader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gx/runtime/Bytes.h"
#include "gx/runtime/Date.h"
#include "gx/runtime/IntMap.h"
#include "gx/runtime/List.h"
#include "gx/runtime/ObjectMap.h"
#include "gx/runtime/StringMap.h"
#include "gx/util/GxSaveWriter.h"
#include "gx/util/SaveTestTypes.h"

namespace {

using gx::Dynamic;
using gx::make;
using gx::util::GxSaveReader;
using gx::util::GxSaveWriter;

std::string errorOf(const std::string& text) {
  try {
    GxSaveReader::read(text);
  } catch (const gx::Error& e) {
    return e.what();
  }
  return "(no error)";
}

class GxSaveReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { savetest::registerTypes(); }
};

TEST_F(GxSaveReaderTest, WorkedExamples) {
  Dynamic v = GxSaveReader::read("oy6:volumed0.5y4:mutefg");
  ASSERT_TRUE(v.isRecord());
  EXPECT_EQ(v.asRecord()->fieldNames(), (std::vector<std::string>{"volume", "mute"}));
  EXPECT_TRUE(v.get("volume").isFloat());
  EXPECT_EQ(v.get("volume").toFloat(), 0.5);
  EXPECT_TRUE(v.get("mute").isBool());
  EXPECT_FALSE(v.get("mute").toBool());

  v = GxSaveReader::read("oy1:ai1y1:by5:x%20yy1:cau2i3hg");
  EXPECT_TRUE(v.get("a").isInt());
  EXPECT_EQ(v.get("b").asString(), "x y");
  gx::Array* c = v.get("c").asArray();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->length(), 3);
  EXPECT_TRUE(c->get(0).isNull());
  EXPECT_TRUE(c->get(1).isNull());
  EXPECT_EQ(c->get(2).toInt(), 3);

  EXPECT_EQ(GxSaveReader::read("oy4:nameR0g").get("name").asString(), "name");
  Dynamic held = GxSaveReader::read("antnh");
  gx::Array* a = held.asArray();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->length(), 3);
  EXPECT_TRUE(a->get(1).toBool());
  EXPECT_TRUE(GxSaveReader::read("og").asRecord()->fields().empty());
  EXPECT_EQ(GxSaveReader::read("ah").asArray()->length(), 0);
}

// Everything the format holds, written, read back and written again: the
// second text equals the first and the values keep their kinds.
TEST_F(GxSaveReaderTest, EveryKindRoundTrips) {
  auto smap = make<gx::StringMap>();
  smap->set("one", 1);
  smap->set("caf\xC3\xA9 +%", gx::make<gx::Array>());
  auto imap = make<gx::IntMap>();
  imap->set(-5, 2.5);
  imap->set(9, Dynamic());
  auto omap = make<gx::ObjectMap>();
  omap->set(Dynamic(make<gx::Record>()), "r");
  omap->set(savetest::color(1), "g");
  auto list = make<gx::List>();
  list->add(Dynamic());
  list->add(-1);
  auto derived = make<savetest::Derived>();
  derived->level = -2;
  derived->label = "lbl";
  derived->time = 0.25;
  derived->done = true;
  derived->extra = Dynamic(list);
  auto custom = make<savetest::Custom>();
  custom->value = 12;
  auto bytes = make<gx::Bytes>(std::vector<std::uint8_t>{0, 1, 2, 253, 254, 255, 7});
  auto top = make<gx::Record>(std::initializer_list<std::pair<std::string, Dynamic>>{
      {"n", Dynamic()},
      {"b", true},
      {"i", 42},
      {"zero", 0},
      {"whole", 3.0},
      {"f", -1.25e-7},
      {"nan", std::nan("")},
      {"inf", std::numeric_limits<double>::infinity()},
      {"ninf", -std::numeric_limits<double>::infinity()},
      {"s", "a b\n\"c\"\xE2\x82\xAC"},
      {"again", "a b\n\"c\"\xE2\x82\xAC"},
      {"arr",
       Dynamic(make<gx::Array>(std::vector<Dynamic>{nullptr, nullptr, nullptr, 1, nullptr}))},
      {"smap", Dynamic(smap)},
      {"imap", Dynamic(imap)},
      {"omap", Dynamic(omap)},
      {"list", Dynamic(list)},
      {"date", Dynamic(make<gx::Date>(-86400000.5))},
      {"bytes", Dynamic(bytes)},
      {"inst", Dynamic(derived)},
      {"custom", Dynamic(custom)},
      {"enum", savetest::color(2, {Dynamic(make<gx::Array>()), "x"})},
      {"cls", Dynamic(savetest::Base::staticClass())},
      {"etype", Dynamic(savetest::colorEnum())},
  });
  const std::string text = GxSaveWriter::write(Dynamic(top));
  const Dynamic back = GxSaveReader::read(text);
  EXPECT_EQ(GxSaveWriter::write(back), text);

  EXPECT_TRUE(back.get("whole").isFloat());
  EXPECT_TRUE(back.get("i").isInt());
  EXPECT_TRUE(std::isnan(back.get("nan").toFloat()));
  EXPECT_EQ(back.get("s").asString(), "a b\n\"c\"\xE2\x82\xAC");
  EXPECT_EQ(back.get("arr").asArray()->length(), 5);
  auto* sm = dynamic_cast<gx::StringMap*>(back.get("smap").asObject());
  ASSERT_NE(sm, nullptr);
  EXPECT_TRUE(sm->get("caf\xC3\xA9 +%").isArray());
  auto* im = dynamic_cast<gx::IntMap*>(back.get("imap").asObject());
  ASSERT_NE(im, nullptr);
  EXPECT_EQ(im->get(-5).toFloat(), 2.5);
  EXPECT_TRUE(im->exists(9));
  auto* om = dynamic_cast<gx::ObjectMap*>(back.get("omap").asObject());
  ASSERT_NE(om, nullptr);
  EXPECT_EQ(om->get(savetest::color(1)).asString(), "g");
  auto* dt = dynamic_cast<gx::Date*>(back.get("date").asObject());
  ASSERT_NE(dt, nullptr);
  EXPECT_EQ(dt->getTime(), -86400000.5);
  auto* by = dynamic_cast<gx::Bytes*>(back.get("bytes").asObject());
  ASSERT_NE(by, nullptr);
  EXPECT_EQ(by->data, bytes->data);
  auto* inst = dynamic_cast<savetest::Derived*>(back.get("inst").asObject());
  ASSERT_NE(inst, nullptr);
  EXPECT_EQ(inst->level, -2);
  EXPECT_EQ(inst->label, "lbl");
  EXPECT_TRUE(inst->done);
  EXPECT_NE(dynamic_cast<gx::List*>(inst->extra.asObject()), nullptr);
  auto* cu = dynamic_cast<savetest::Custom*>(back.get("custom").asObject());
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(cu->value, 12);
  gx::EnumValue* e = back.get("enum").asEnum();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->type(), savetest::colorEnum());
  EXPECT_EQ(e->constructorName(), "Blue");
  EXPECT_EQ(e->args().size(), 2u);
  EXPECT_EQ(back.get("cls").asClass(), savetest::Base::staticClass());
  EXPECT_EQ(back.get("etype").asEnumType(), savetest::colorEnum());
}

TEST_F(GxSaveReaderTest, ReadingDetails) {
  EXPECT_EQ(GxSaveReader::read("y3:a+b").asString(), "a b");
  EXPECT_EQ(GxSaveReader::read("y10:%c3%A9%G1%").asString(), "\xC3\xA9\x01%");
  EXPECT_EQ(GxSaveReader::read("y2:%4").asString(), "%4");
  EXPECT_EQ(GxSaveReader::read("i-12x").toInt(), -12);
  EXPECT_EQ(GxSaveReader::read("d-1.5e3,").toFloat(), -1500.0);
  EXPECT_EQ(GxSaveReader::read("d").toFloat(), 0.0);
  EXPECT_EQ(GxSaveReader::read("ai1hjunk").asArray()->length(), 1);  // the rest is ignored
  EXPECT_EQ(GxSaveReader::read("jy15:test.save.Color:1:0").asEnum()->constructorName(), "Green");
  EXPECT_EQ(GxSaveReader::read("s3:::8").toString(), "\xFF\xFF");
  EXPECT_EQ(GxSaveReader::read("s5:TWFue").toString(), "Man");  // a lone last digit is no byte
  EXPECT_EQ(
      dynamic_cast<gx::Date*>(GxSaveReader::read("v2024-02-29 13:45:07").asObject())->toString(),
      "2024-02-29 13:45:07");

  // "i" without digits reads 0 and stops at the next character.
  GxSaveReader r("i-");
  EXPECT_EQ(r.readValue().toInt(), 0);
  EXPECT_EQ(r.position(), 2u);
  GxSaveReader r2("ixy");
  EXPECT_EQ(r2.readValue().toInt(), 0);
  EXPECT_EQ(r2.position(), 1u);

  // A back-reference names a complete container, shared, not copied.
  Dynamic v = GxSaveReader::read("aai1hr1h");
  EXPECT_EQ(v.asArray()->get(0).asObject(), v.asArray()->get(1).asObject());
}

TEST_F(GxSaveReaderTest, MalformedTextsGiveTheirMessages) {
  const std::pair<const char*, const char*> cases[] = {
      {"X", "Invalid char X at position 0"},
      {"oy1:aQg", "Invalid char Q at position 5"},
      {"", "Invalid char  at position 0"},
      {"ai1", "Invalid char  at position 3"},
      {"u3", "Invalid char u at position 0"},
      {"y5:ab", "Invalid string length"},
      {"y2ab", "Invalid string length"},
      {"y-1:a", "Invalid string length"},
      {"R0", "Invalid string reference"},
      {"ay1:aR1h", "Invalid string reference"},
      {"ay1:aR-1h", "Invalid string reference"},
      {"cy7:no.Suchg", "Class not found no.Such"},
      {"Cy7:no.Suchg", "Class not found no.Such"},
      {"Ay7:no.Such", "Class not found no.Such"},
      {"Cy14:test.save.Basei1g", "Invalid custom data"},
      {"Cy16:test.save.Customi10i2g", "Invalid custom data"},
      {"wy7:no.Enumy1:A:0", "Enum not found no.Enum"},
      {"jy7:no.Enum:0:0", "Enum not found no.Enum"},
      {"By7:no.Enum", "Enum not found no.Enum"},
      {"jy15:test.save.Color:3:0", "Unknown enum index test.save.Color@3"},
      {"jy15:test.save.Color:-1:0", "Unknown enum index test.save.Color@-1"},
      {"wy15:test.save.Colory3:Red0", "Invalid enum format"},
      {"jy15:test.save.Color:0", "Invalid enum format"},
      {"wy15:test.save.Colory4:Pink:0", "Unknown enum constructor test.save.Color.Pink"},
      {"q:1i1y", "Invalid IntMap format"},
      {"q", "Invalid IntMap format"},
      {"r0", "Invalid reference"},
      {"ar-1h", "Invalid reference"},
      {"s3:AA", "Invalid bytes length"},
      {"s2", "Invalid bytes length"},
      {"oy1:ai1", "Invalid object"},
      {"o", "Invalid object"},
      {"oi1i1g", "Invalid object key"},
      {"cy14:test.save.Basey4:nopezg", "Invalid field:nope"},
      {"cy17:test.save.Derivedy4:halfd1g", "Invalid field:half"},
      {"cy17:test.save.Derivedy3:hopng", "Invalid field:hop"},
      {"xy4:boom", "boom"},
      {"ax i5h", "Invalid char   at position 2"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(errorOf(text), message) << text;
}

// A class-instance record that names a field its class lacks fails the whole
// read; nothing partial comes back.
TEST_F(GxSaveReaderTest, ClassInstancesAreMadeEmptyAndGetOnlyRegisteredFields) {
  Dynamic v = GxSaveReader::read("cy17:test.save.Derivedy5:leveli7y4:timei2g");
  auto* d = dynamic_cast<savetest::Derived*>(v.asObject());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->level, 7);
  EXPECT_EQ(d->time, 2.0);
  EXPECT_EQ(d->label, "");
  EXPECT_EQ(errorOf("cy14:test.save.Basey5:leveli1y5:labeli1g"),
            "Type mismatch: Int where String was expected");
}

TEST_F(GxSaveReaderTest, AResolverDecidesWhichNamesExist) {
  GxSaveReader r("ay15:test.save.Colorcy14:test.save.Baseg");
  r.setResolver({[](std::string_view) -> const gx::Class* { return nullptr; },
                 [](std::string_view) -> const gx::EnumType* { return nullptr; }});
  try {
    r.readValue();
    FAIL();
  } catch (const gx::Error& e) {
    EXPECT_STREQ(e.what(), "Class not found test.save.Base");
  }
}

// Save files are outside input: no text may build a value that contains
// itself, go deeper than the stack allows or take more memory than its size
// warrants.
TEST_F(GxSaveReaderTest, HostileTextsAreRefused) {
  const int max = GxSaveReader::MAX_DEPTH;
  std::string deep = std::string(max, 'a') + std::string(max, 'h');
  EXPECT_EQ(GxSaveReader::read(deep).asArray()->length(), 1);
  EXPECT_EQ(errorOf("a" + deep + "h"), "Nesting too deep");

  // A reference that would carry a deep value deeper still.
  std::string chain = std::string(max - 1, 'a') + std::string(max - 1, 'h');
  EXPECT_EQ(errorOf("a" + chain + "aar1hhh"), "Nesting too deep");

  EXPECT_EQ(errorOf("ar0h"), "Invalid reference");        // itself
  EXPECT_EQ(errorOf("oy1:aar0hg"), "Invalid reference");  // its parent
  EXPECT_EQ(errorOf("au2000000000h"), "Data too large");  // before allocating
  EXPECT_EQ(errorOf("bR0h"), "Invalid string reference");

  // Each level holds the previous one twice: 2^40 values once expanded.
  std::string bomb = "au1000h";
  // Containers are numbered as they open, the outermost first.
  for (int i = 0; i < 40; ++i) bomb = "a" + bomb + "r" + std::to_string(40 - i) + "h";
  EXPECT_EQ(errorOf(bomb), "Data too large");

  // A long string copied through many references.
  std::string copies = "ay4000:" + std::string(4000, 'x');
  for (int i = 0; i < 2000; ++i) copies += "R0";
  EXPECT_EQ(errorOf(copies + "h"), "Data too large");

  std::string wide = "o";
  for (int i = 0; i <= GxSaveReader::MAX_FIELDS; ++i) {
    std::string name = "f";
    name += std::to_string(i);
    wide += 'y';
    wide += std::to_string(name.size());
    wide += ':';
    wide += name;
    wide += 'n';
  }
  EXPECT_EQ(errorOf(wide + "g"), "Too many fields");
}

}  // namespace
