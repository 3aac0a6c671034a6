#include "gx/util/GxSaveReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "gx/util/GxSaveWriter.h"
#include "gx/util/SaveTestTypes.h"
#include "runtime/Array.h"
#include "runtime/Bytes.h"
#include "runtime/Date.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/List.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

namespace {

using gx::Dynamic;
using gx::make;
using gx::util::GxSaveReader;
using gx::util::GxSaveWriter;

std::string errorOf(const std::string& text, GxSaveReader::Allowed allowed = savetest::allowed()) {
  try {
    GxSaveReader::read(text, std::move(allowed));
  } catch (const gx::Error& e) {
    return e.what();
  }
  return "(no error)";
}

// The most heap taken at once while it lives, when AddressSanitizer can say;
// elsewhere nothing is measured.
#if defined(__SANITIZE_ADDRESS__)
#define SAVE_TEST_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SAVE_TEST_HEAP 1
#endif
#endif
#ifdef SAVE_TEST_HEAP
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
#endif

class HeapPeak {
 public:
  HeapPeak() {
#ifdef SAVE_TEST_HEAP
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    (void)installed;
    net() = 0;
    top() = 0;
    on() = true;
#endif
  }
  ~HeapPeak() {
    on() = false;
  }
  HeapPeak(const HeapPeak&) = delete;
  HeapPeak& operator=(const HeapPeak&) = delete;
  std::size_t peak() const {
    return static_cast<std::size_t>(top());
  }
  static bool measured() {
#ifdef SAVE_TEST_HEAP
    return true;
#else
    return false;
#endif
  }

 private:
  static bool& on() {
    static bool v = false;
    return v;
  }
  static long long& net() {
    static long long v = 0;
    return v;
  }
  static long long& top() {
    static long long v = 0;
    return v;
  }
#ifdef SAVE_TEST_HEAP
  static void onMalloc(const volatile void*, std::size_t n) {
    if (!on()) return;
    net() += static_cast<long long>(n);
    if (net() > top()) top() = net();
  }
  static void onFree(const volatile void* p) {
    if (on()) net() -= static_cast<long long>(__sanitizer_get_allocated_size(p));
  }
#endif
};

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
  const Dynamic back = GxSaveReader::read(text, savetest::allowed());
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
  EXPECT_EQ(GxSaveReader::read("jy15:test.save.Color:1:0", savetest::allowed())
                .asEnum()
                ->constructorName(),
            "Green");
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
      {"a\x7F\xC3h", "Invalid char \\x7F at position 1"},  // raw bytes are shown escaped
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
      // Numbers that do not fit 32 bits never wrap into other numbers.
      {"y4294967297:a", "Invalid string length"},
      {"s4294967298:AAAA", "Invalid bytes length"},
      {"i2147483648", "Number out of range at position 1"},
      {"ai-2147483649h", "Number out of range at position 2"},
      {"q:4294967296i1h", "Number out of range at position 2"},
      {"au99999999999h", "Number out of range at position 2"},
      {"ay1:aR4294967296h", "Invalid string reference"},
      {"aahr4294967296h", "Invalid reference"},
      {"jy15:test.save.Color:4294967296:0", "Number out of range at position 21"},
      // Enum values keep to their form.
      {"wy15:test.save.Colory3:Red:-1", "Invalid enum format"},
      {"jy15:test.save.Color0:0", "Invalid enum format"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(errorOf(text), message) << text;
}

// A class-instance record that names a field its class lacks fails the whole
// read; nothing partial comes back.
TEST_F(GxSaveReaderTest, ClassInstancesAreMadeEmptyAndGetOnlyRegisteredFields) {
  Dynamic v = GxSaveReader::read("cy17:test.save.Derivedy5:leveli7y4:timei2g", savetest::allowed());
  auto* d = dynamic_cast<savetest::Derived*>(v.asObject());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->level, 7);
  EXPECT_EQ(d->time, 2.0);
  EXPECT_EQ(d->label, "");
  EXPECT_EQ(errorOf("cy14:test.save.Basey5:leveli1y5:labeli1g"),
            "Type mismatch: Int where String was expected");
}

// Stored data names only the types its reader was given; every other name,
// at any depth, is unknown, registered or not.
TEST_F(GxSaveReaderTest, OnlyListedTypesCanBeNamed) {
  const GxSaveReader::Allowed none;
  const GxSaveReader::Allowed onlyBase{{savetest::Base::staticClass()}, {}};
  const std::tuple<std::string, GxSaveReader::Allowed, std::string> cases[] = {
      {"cy14:test.save.Baseg", none, "Class not found test.save.Base"},
      {"Cy16:test.save.Customi10g", none, "Class not found test.save.Custom"},
      {"Ay14:gx.util.GxSave", none, "Class not found gx.util.GxSave"},
      {"wy15:test.save.Colory3:Red:0", none, "Enum not found test.save.Color"},
      {"By15:test.save.Color", none, "Enum not found test.save.Color"},
      {"cy14:gx.util.GxSaveg", savetest::allowed(), "Class not found gx.util.GxSave"},
      {"oy1:acy17:test.save.Derivedgg", onlyBase, "Class not found test.save.Derived"},
      {"cy14:test.save.Basey5:levelcy17:test.save.Derivedgg", onlyBase,
       "Class not found test.save.Derived"},
  };
  for (const auto& [text, allowed, message] : cases)
    EXPECT_EQ(errorOf(text, allowed), message) << text;

  Dynamic v = GxSaveReader::read("acy14:test.save.BasegR0h", onlyBase);
  EXPECT_NE(dynamic_cast<savetest::Base*>(v.asArray()->get(0).asObject()), nullptr);
  EXPECT_EQ(v.asArray()->get(1).asString(), "test.save.Base");
}

// Save files are outside input: no text may build a value that contains
// itself, go deeper than the stack allows or take more memory than its size
// warrants. Each hostile text gets a clear error; under AddressSanitizer the
// heap the read takes is measured as well.
TEST_F(GxSaveReaderTest, HostileTextsAreRefusedWithinBoundedMemory) {
  const int max = GxSaveReader::MAX_DEPTH;
  auto times = [](const std::string& piece, std::size_t n) {
    std::string out;
    out.reserve(piece.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
  };
  const std::string deep(20000, 'a');  // about the size that once overflowed the stack
  // Each level holds the previous one twice: 2^40 values once expanded.
  std::string bomb = "au1000h";
  // Containers are numbered as they open, the outermost first.
  for (int i = 0; i < 40; ++i) bomb = "a" + bomb + "r" + std::to_string(40 - i) + "h";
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

  const std::pair<std::string, const char*> cases[] = {
      // Every path that nests counts against the one limit.
      {"a" + deep, "Nesting too deep"},
      {std::string(20000, 'A') + "y1:a", "Nesting too deep"},
      {std::string(20000, 'B') + "y1:a", "Nesting too deep"},
      {std::string(20000, 'x'), "Nesting too deep"},
      {times("xA", 10000), "Nesting too deep"},
      {"o" + std::string(20000, 'A'), "Nesting too deep"},
      {"b" + std::string(20000, 'B'), "Nesting too deep"},
      {std::string(20000, 'c'), "Nesting too deep"},
      {std::string(20000, 'C'), "Nesting too deep"},
      {std::string(20000, 'w'), "Nesting too deep"},
      {std::string(20000, 'j'), "Nesting too deep"},
      {std::string(20000, 'M'), "Nesting too deep"},
      {std::string(20000, 'l'), "Nesting too deep"},
      {times("q:1", 20000), "Nesting too deep"},
      {times("oy1:a", 20000), "Nesting too deep"},
      // A reference that would carry a deep value deeper still.
      {"a" + std::string(max - 1, 'a') + std::string(max - 1, 'h') + "aar1hhh", "Nesting too deep"},
      // Many small things that each take far more memory than their bytes.
      {"a" + times("bh", 4000000) + "h", "Data too large"},
      {"a" + times("og", 100000) + "h", "Data too large"},
      {"a" + times("ah", 100000) + "h", "Data too large"},
      {"l" + times("Mh", 100000) + "h", "Data too large"},
      {"a" + times("u9999", 1000) + "h", "Data too large"},
      {"au2000000000h", "Data too large"},  // before allocating
      {bomb, "Data too large"},
      // A long string copied through many references.
      {"ay4000:" + std::string(4000, 'x') + times("R0", 2000) + "h", "Data too large"},
      {wide + "g", "Too many fields"},
      {"ar0h", "Invalid reference"},        // itself
      {"oy1:aar0hg", "Invalid reference"},  // its parent
      {"bR0h", "Invalid string reference"},
      // Classes nobody listed, at the top and inside, registered or not.
      {"cy14:gx.util.GxSaveg", "Class not found gx.util.GxSave"},
      {"oy1:aCy14:gx.util.GxSavegg", "Class not found gx.util.GxSave"},
      {"ay4:dataAy10:gx.GxBasich", "Class not found gx.GxBasic"},
  };
  for (const auto& [text, message] : cases) {
    HeapPeak heap;
    EXPECT_EQ(errorOf(text), message) << text.substr(0, 40);
    // The text is read where it lies, and everything the read makes, the
    // containers' growth included, stays within the budget it charges.
    if (HeapPeak::measured()) {
      EXPECT_GT(heap.peak(), 0u);
      EXPECT_LE(heap.peak(), GxSaveReader::budget(text.size())) << text.substr(0, 40);
    }
  }
}

// The depth limit is the same for reading and writing, so what the writer
// writes at the limit reads back and one level more is refused by both.
TEST_F(GxSaveReaderTest, ReaderAndWriterShareTheLimits) {
  const int max = GxSaveReader::MAX_DEPTH;
  const std::string atLimit = std::string(max, 'a') + std::string(max, 'h');
  EXPECT_EQ(GxSaveWriter::write(GxSaveReader::read(atLimit)), atLimit);
  EXPECT_EQ(errorOf("a" + atLimit + "h"), "Nesting too deep");

  // A class value is a level of its own: its name is read one level down.
  const std::string cls =
      std::string(max - 1, 'a') + "Ay14:test.save.Base" + std::string(max - 1, 'h');
  EXPECT_EQ(GxSaveWriter::write(GxSaveReader::read(cls, savetest::allowed())), cls);
  EXPECT_EQ(errorOf("a" + cls + "h"), "Nesting too deep");
  Dynamic inside = Dynamic(savetest::Base::staticClass());
  for (int i = 0; i < max; ++i) inside = Dynamic(make<gx::Array>(std::vector<Dynamic>{inside}));
  EXPECT_THROW(GxSaveWriter::write(inside), gx::Error);

  // Memory: a text within its budget reads back; the writer refuses a value
  // whose text would be too small for what it holds, and so does the reader.
  const std::size_t count = 2 * GxSaveReader::COST_FLOOR / GxSaveReader::VALUE_COST;
  EXPECT_EQ(errorOf("au" + std::to_string(count) + "h"), "Data too large");
  Dynamic many = GxSaveReader::read("au1000h");
  many.asArray()->items.resize(count);
  try {
    GxSaveWriter::write(many);
    ADD_FAILURE() << "written";
  } catch (const gx::Error& e) {
    EXPECT_STREQ(e.what(), "Cannot serialize a value this large");
  }
}

// What reads is what the writer can write back: data the writer would refuse
// is refused on reading, with the writer's reason.
TEST_F(GxSaveReaderTest, ReadingRefusesWhatCouldNeverBeWrittenBack) {
  EXPECT_EQ(errorOf("v1e999"), "Cannot serialize Invalid Date");
  // A few bytes name many copies of a long string: fine for the reader's
  // budget of this text, too much for the text the writer would make of it.
  std::string copies = "ay4000:" + std::string(4000, 'x');
  for (int i = 0; i < 2000; ++i) copies += "R0";
  EXPECT_EQ(errorOf(copies + "h" + std::string(200000, ' ')),
            "Cannot serialize a value this large");
}

}  // namespace
