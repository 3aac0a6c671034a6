/*
 * Rebuilds a value from save text in one forward pass. readValue takes one code character at pos_
 * and either returns a constant or hands over to the reader for that code, which calls readValue
 * again for what lies inside. Strings and containers are numbered in two separate tables, strings_
 * and entries_, so that later R and r codes can name them by index. Two limits run alongside:
 * cost_ is charged against a budget derived from the text length, and Nesting counts levels
 * against MAX_DEPTH. Text that fails a format check or exceeds a limit ends the read with an
 * Error.
 */
#include "gx/util/GxSaveReader.h"

#include <algorithm>
#include <limits>

#include "gx/util/GxSaveWriter.h"
#include "gx/util/IGxSaveCustom.h"
#include "runtime/Array.h"
#include "runtime/Bytes.h"
#include "runtime/Class.h"
#include "runtime/Date.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/List.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"
#include "runtime/StringMap.h"

namespace gx::util {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A character that is no hex digit counts as 0 rather than failing, so %G1 decodes to the byte 1.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// Undoes URL-style escaping: "%41+b" becomes "A b". A percent sign without two characters after it
// is kept as it stands. The result is never longer than the input, so the reserve is enough.
std::string unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < s.size()) {
      out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// The last two digits of this alphabet are % and :, not the usual + and /. An unknown character
// counts as 0.
int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '%') return 62;
  if (c == ':') return 63;
  return 0;
}

// Four digits of 6 bits make three bytes; the casts drop the bits that belong to the byte before.
std::vector<std::uint8_t> decodeBase64(std::string_view s) {
  std::vector<std::uint8_t> out;
  out.reserve(s.size() * 3 / 4);
  std::size_t i = 0;
  for (; i + 4 <= s.size(); i += 4) {
    unsigned c1 = base64Digit(s[i]), c2 = base64Digit(s[i + 1]);
    unsigned c3 = base64Digit(s[i + 2]), c4 = base64Digit(s[i + 3]);
    out.push_back(static_cast<std::uint8_t>((c1 << 2) | (c2 >> 4)));
    out.push_back(static_cast<std::uint8_t>((c2 << 4) | (c3 >> 2)));
    out.push_back(static_cast<std::uint8_t>((c3 << 6) | c4));
  }
  // There is no padding, so the length of the tail tells its bytes: two digits give one, three
  // give two, and a single digit is ignored. "QUI" has the digits 16, 20 and 8 and gives the bytes
  // 65 and 66.
  std::size_t rest = s.size() - i;
  if (rest >= 2) {
    unsigned c1 = base64Digit(s[i]), c2 = base64Digit(s[i + 1]);
    out.push_back(static_cast<std::uint8_t>((c1 << 2) | (c2 >> 4)));
    if (rest == 3) {
      unsigned c3 = base64Digit(s[i + 2]);
      out.push_back(static_cast<std::uint8_t>((c2 << 4) | (c3 >> 2)));
    }
  }
  return out;
}

}  // namespace

// One level being read (a container, an instance, an enum value, or a value
// read as a name or raised); tracks how deep the text goes inside it.
class GxSaveReader::Nesting {
 public:
  explicit Nesting(GxSaveReader& r) : r_(r), outerDeepest_(r.deepest_) {
    if (++r_.depth_ > MAX_DEPTH) {
      // A constructor that throws gets no destructor call, so the level has to be taken back here.
      --r_.depth_;
      throw Error("Nesting too deep");
    }
    // Restarts the measure for this level, so that a deeper sibling read earlier does not count
    // towards its height.
    r_.deepest_ = r_.depth_;
  }
  ~Nesting() {
    // Hands the deepest point back to the enclosing level. If one child reached depth 5 and the
    // next only 2, the parent still sees 5.
    r_.deepest_ = std::max(outerDeepest_, r_.deepest_);
    --r_.depth_;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  // Levels from this one down to the deepest inside it: 1 when nothing is nested. Valid only while
  // this level is the current one.
  int height() const { return r_.deepest_ - r_.depth_ + 1; }

 private:
  GxSaveReader& r_;
  int outerDeepest_;
};

// The comparison divides instead of multiplying, so a huge text length cannot overflow before it
// is capped at MAX_COST.
std::size_t GxSaveReader::budget(std::size_t textBytes) {
  if (textBytes >= (MAX_COST - COST_FLOOR) / COST_PER_BYTE) return MAX_COST;
  return COST_FLOOR + textBytes * COST_PER_BYTE;
}

Dynamic GxSaveReader::read(std::string_view text, Allowed allowed) {
  GxSaveReader r(InPlace{}, text, std::move(allowed));
  Dynamic v = r.readValue();
  // A text may name less than the writer writes (an instance's other fields,
  // a reference in place of a copy): data that could never be saved again is
  // refused here, with the writer's reason.
  GxSaveWriter::write(v);
  return v;
}

// text_ views owned_ and the budget is taken from text_. Members are initialised in the order of
// their declaration, so owned_, text_ and budget_ must stay declared in that order.
GxSaveReader::GxSaveReader(std::string text, Allowed allowed)
    : owned_(std::move(text)),
      text_(owned_),
      allowed_(std::move(allowed)),
      budget_(budget(text_.size())) {}

// Keeps only a view: the caller's text must outlive the reader.
GxSaveReader::GxSaveReader(InPlace, std::string_view text, Allowed allowed)
    : text_(text), allowed_(std::move(allowed)), budget_(budget(text_.size())) {}

// Callers charge before allocating wherever the size is known beforehand, so that a short text
// cannot claim much memory.
void GxSaveReader::charge(std::size_t n) {
  cost_ += n;
  if (cost_ > budget_) throw Error("Data too large");
}

// Takes an optional minus and the digits after it, and moves pos_ past them even when they do not
// parse. It does not throw on a bad number, so each caller can raise its own message.
std::optional<std::int32_t> GxSaveReader::readDecimal() {
  std::size_t start = pos_;
  if (atCode('-')) ++pos_;
  while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
  return parseDecimalInt(text_.substr(start, pos_ - start));
}

std::int32_t GxSaveReader::readInt() {
  std::size_t start = pos_;
  std::optional<std::int32_t> v = readDecimal();
  if (!v)
    throw Error("Number out of range at position " + formatInt(static_cast<std::int32_t>(start)));
  return *v;
}

double GxSaveReader::readFloat() {
  std::size_t start = pos_;
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (!((c >= '+' && c <= '9') || c == 'E' || c == 'e')) break;  // "+,-./" and digits
    ++pos_;
  }
  return parseFloat(text_.substr(start, pos_ - start));
}

// The name is a full value, so it may be a string reference or even a nested container. Callers
// therefore need a Nesting open around it.
std::string GxSaveReader::readName() {
  Dynamic n = readValue();
  return n.isString() ? n.asString() : n.toString();
}

// The name is compared with the allowed list alone, so text cannot reach a class the caller did
// not list. Null entries in the list are skipped.
const Class* GxSaveReader::readClass() {
  std::string name = readName();
  for (const Class* c : allowed_.classes)
    if (c && c->name() == name) return c;
  throw Error("Class not found " + name);
}

const EnumType* GxSaveReader::readEnum() {
  std::string name = readName();
  for (const EnumType* e : allowed_.enums)
    if (e && e->name() == name) return e;
  throw Error("Enum not found " + name);
}

// Gives a container its number before its contents are read: in an array holding an array, the
// outer is 0 and the inner 1. It counts as open, and so cannot be referenced, until closeEntry.
std::size_t GxSaveReader::openEntry(const Dynamic& v) {
  entries_.push_back(Entry{v});
  return entries_.size() - 1;
}

// Must run while the container's Nesting is still alive, since the height is measured from the
// current depth. Weight is what was charged since costBefore, contents included; readReference
// charges it again.
void GxSaveReader::closeEntry(std::size_t index, std::size_t costBefore, const Nesting& nesting) {
  Entry& e = entries_[index];
  e.open = false;
  e.weight = cost_ - costBefore;
  e.height = nesting.height();
}

// For values that hold no others: complete from the start, with height 0, as no Nesting is opened
// for them.
void GxSaveReader::addLeafEntry(const Dynamic& v, std::size_t costBefore) {
  entries_.push_back(Entry{v, cost_ - costBefore, 0, false});
}

// Reads key and value pairs up to the closing g and passes each pair to set. The limit is checked
// before the value is read.
template <class SetField>
void GxSaveReader::readFields(SetField set) {
  int count = 0;
  while (true) {
    if (pos_ >= text_.size()) throw Error("Invalid object");
    if (atCode('g')) {
      ++pos_;
      return;
    }
    // The key is read in a statement of its own because C++ does not fix the order in which call
    // arguments are evaluated.
    Dynamic key = readValue();
    if (!key.isString()) throw Error("Invalid object key");
    if (++count > MAX_FIELDS) throw Error("Too many fields");
    set(key.asString(), readValue());
  }
}

// Shared frame for containers: the level and the charge come before the object, and the entry
// before the body, so nested containers get higher numbers. The body must consume its own end
// code.
template <class T, class ReadBody>
Dynamic GxSaveReader::readContainer(std::size_t costBefore, ReadBody readBody) {
  Nesting nesting(*this);
  charge(OBJECT_COST);
  auto container = make<T>();
  std::size_t e = openEntry(container);
  readBody(*container);
  closeEntry(e, costBefore, nesting);
  return container;
}

Dynamic GxSaveReader::readValue() {
  // Taken before VALUE_COST is charged, so an entry's weight includes the cost of its own code.
  const std::size_t costBefore = cost_;
  charge(VALUE_COST);
  if (pos_ >= text_.size()) throw Error("Invalid char  at position " + formatInt(pos_));
  const char code = text_[pos_++];
  switch (code) {
    case 'n':
      return Dynamic();
    case 't':
      return true;
    case 'f':
      return false;
    case 'z':
      return 0;
    case 'i':
      return readInt();
    case 'd':
      return readFloat();
    case 'k':
      return std::numeric_limits<double>::quiet_NaN();
    case 'p':
      return std::numeric_limits<double>::infinity();
    case 'm':
      return -std::numeric_limits<double>::infinity();
    case 'y':
      return readString();
    case 'R': {
      std::optional<std::int32_t> i = readDecimal();
      if (!i || *i < 0 || static_cast<std::size_t>(*i) >= strings_.size())
        throw Error("Invalid string reference");
      const std::string& s = strings_[static_cast<std::size_t>(*i)];
      // Charged on each use, so that short references cannot repeat a long string beyond the
      // budget.
      charge(s.size());
      return s;
    }
    case 'o':
      return readContainer<Record>(costBefore, [&](Record& rec) {
        readFields([&](const std::string& k, const Dynamic& v) { rec.set(k, v); });
      });
    case 'c':
      return readInstance(costBefore);
    case 'C':
      return readCustom(costBefore);
    case 'a':
      return readArray(costBefore);
    case 'b':
      return readContainer<StringMap>(costBefore, [&](StringMap& map) {
        while (!atCode('h')) {
          std::string key = readName();
          map.set(key, readValue());
        }
        ++pos_;
      });
    case 'q':
      return readIntMap(costBefore);
    case 'M':
      return readContainer<ObjectMap>(costBefore, [&](ObjectMap& map) {
        while (!atCode('h')) {
          Dynamic key = readValue();
          map.set(key, readValue());
        }
        ++pos_;
      });
    case 'l':
      return readContainer<List>(costBefore, [&](List& list) {
        while (!atCode('h')) list.add(readValue());
        ++pos_;
      });
    case 'v':
      return readDate(costBefore);
    case 's':
      return readBytes(costBefore);
    case 'w':
      return readEnumValue(false, costBefore);
    case 'j':
      return readEnumValue(true, costBefore);
    // A name read as a value may itself be any value: each is one more level.
    case 'A': {
      Nesting nesting(*this);
      return readClass();
    }
    case 'B': {
      Nesting nesting(*this);
      return readEnum();
    }
    case 'r':
      return readReference();
    case 'x': {
      Nesting nesting(*this);
      throw Error(readValue().toString());
    }
    default:
      // Steps back so that the reported position is that of the bad character, not the one after
      // it.
      --pos_;
      // A damaged file holds any byte; the message shows it escaped, never
      // raw (a NUL would also cut the message short).
      throw Error("Invalid char " + printable(std::string(1, code)) + " at position " +
                  formatInt(pos_));
  }
}

// Reads a length, a colon and that many raw characters, as in "5:hello". The view points into the
// text, still escaped or encoded. The colon test comes before the subtraction, which would wrap
// around at the end of the text.
std::string_view GxSaveReader::readCounted(const char* error) {
  std::optional<std::int32_t> len = readDecimal();
  if (!len || *len < 0 || !atCode(':') || text_.size() - pos_ - 1 < static_cast<std::size_t>(*len))
    throw Error(error);
  ++pos_;
  std::string_view s = text_.substr(pos_, static_cast<std::size_t>(*len));
  pos_ += s.size();
  return s;
}

Dynamic GxSaveReader::readString() {
  std::string s = unescape(readCounted("Invalid string length"));
  charge(s.size());
  // Stored unescaped, in reading order; R codes index this table, which is separate from the
  // container table.
  strings_.push_back(s);
  return s;
}

namespace {

// Room for more items, grown by half rather than doubled: while the items
// move, the old and new buffers are both held, and a value's charge covers
// its item within that.
void makeRoom(std::vector<Dynamic>& items, std::size_t more) {
  const std::size_t need = items.size() + more;
  if (need <= items.capacity()) return;
  // With 8 items in a full buffer of 8, one more reserves 12. A long run of nulls takes exactly
  // what it needs when that is larger.
  items.reserve(std::max(need, items.capacity() + items.capacity() / 2));
}

}  // namespace

Dynamic GxSaveReader::readArray(std::size_t costBefore) {
  return readContainer<Array>(costBefore, [&](Array& arr) {
    while (!atCode('h')) {
      // A u code packs a run of nulls: u3 adds three. A count of zero or less adds nothing.
      if (atCode('u')) {
        ++pos_;
        std::int32_t n = readInt();
        if (n > 0) {
          charge(static_cast<std::size_t>(n) * VALUE_COST);  // before the memory is taken
          makeRoom(arr.items, static_cast<std::size_t>(n));
          arr.items.resize(arr.items.size() + static_cast<std::size_t>(n));
        }
      } else {
        Dynamic v = readValue();
        makeRoom(arr.items, 1);
        arr.push(std::move(v));
      }
    }
    ++pos_;
  });
}

Dynamic GxSaveReader::readIntMap(std::size_t costBefore) {
  return readContainer<IntMap>(costBefore, [&](IntMap& map) {
    while (true) {
      // The end of the text reads as a NUL, which is neither h nor a colon and so ends in the
      // format error instead of an endless loop.
      char c = pos_ < text_.size() ? text_[pos_++] : '\0';
      if (c == 'h') break;
      if (c != ':') throw Error("Invalid IntMap format");
      std::int32_t key = readInt();
      map.set(key, readValue());
    }
  });
}

Dynamic GxSaveReader::readInstance(std::size_t costBefore) {
  // Opened before the class name is read, because that name may itself nest.
  Nesting nesting(*this);
  const Class* cls = readClass();
  charge(OBJECT_COST);
  Ref<Object> obj = cls->createEmpty();
  std::size_t e = openEntry(obj);
  readFields([&](const std::string& k, const Dynamic& v) {
    // Only settable fields of the class are accepted; a method or an unknown name fails the whole
    // read.
    const Member* m = cls->findMember(k);
    if (!m || m->kind != Member::Kind::Field || !m->setField) throw Error("Invalid field:" + k);
    m->setField(*obj, v);
  });
  closeEntry(e, costBefore, nesting);
  return obj;
}

Dynamic GxSaveReader::readDate(std::size_t costBefore) {
  double time;
  // Four digits and a dash mark the calendar form; anything else is read as a plain time number.
  bool local = text_.size() - pos_ >= 5 && isDigit(text_[pos_]) && isDigit(text_[pos_ + 1]) &&
               isDigit(text_[pos_ + 2]) && isDigit(text_[pos_ + 3]) && text_[pos_ + 4] == '-';
  if (local) {
    // "YYYY-MM-DD hh:mm:ss", fields at fixed places; a short text leaves the
    // missing fields 0.
    std::string_view s = text_.substr(pos_, 19);
    auto field = [&](std::size_t at, std::size_t len) {
      return at < s.size() ? parseInt(s.substr(at, len)) : 0;
    };
    // The month is passed counting from 0. A text ending after "2024-03-05" gives year 2024, month
    // 2, day 5 and a time of 0:00:00.
    time = Date::localTime(field(0, 4), field(5, 2) - 1, field(8, 2), field(11, 2), field(14, 2),
                           field(17, 2));
    pos_ += s.size();
  } else {
    time = readFloat();
  }
  charge(OBJECT_COST);
  auto date = make<Date>(time);
  addLeafEntry(date, costBefore);
  return date;
}

Dynamic GxSaveReader::readBytes(std::size_t costBefore) {
  std::string_view digits = readCounted("Invalid bytes length");
  charge(OBJECT_COST);
  auto bytes = make<Bytes>(decodeBase64(digits));
  // The size is charged after decoding, which is bounded already: the bytes are at most three
  // quarters of the digits in the text.
  charge(bytes->data.size());
  addLeafEntry(bytes, costBefore);
  return bytes;
}

// The constructor is given by position or by name, followed by a colon, the argument count and the
// arguments.
Dynamic GxSaveReader::readEnumValue(bool byIndex, std::size_t costBefore) {
  Nesting nesting(*this);
  const EnumType* type = readEnum();
  charge(OBJECT_COST);
  int index;
  if (byIndex) {
    if (!atCode(':')) throw Error("Invalid enum format");
    ++pos_;
    std::int32_t i = readInt();
    if (i < 0 || static_cast<std::size_t>(i) >= type->constructors().size())
      throw Error("Unknown enum index " + type->name() + "@" + formatInt(i));
    index = i;
  } else {
    std::string ctor = readName();
    index = type->indexOf(ctor);
    if (index < 0) throw Error("Unknown enum constructor " + type->name() + "." + ctor);
  }
  if (!atCode(':')) throw Error("Invalid enum format");
  ++pos_;
  std::optional<std::int32_t> n = readDecimal();
  if (!n || *n < 0) throw Error("Invalid enum format");
  std::vector<Dynamic> args;
  // No room is reserved from the count, so a false large one runs into the end of the text or the
  // budget first.
  for (std::int32_t i = 0; i < *n; ++i) args.push_back(readValue());
  auto value = make<EnumValue>(type, index, std::move(args));
  // Entered only now, as the value is built from finished arguments: containers among them have
  // lower numbers than the enum value itself.
  std::size_t e = openEntry(value);
  closeEntry(e, costBefore, nesting);
  return value;
}

Dynamic GxSaveReader::readCustom(std::size_t costBefore) {
  Nesting nesting(*this);
  const Class* cls = readClass();
  charge(OBJECT_COST);
  Ref<Object> obj = cls->createEmpty();
  auto* custom = dynamic_cast<IGxSaveCustom*>(obj.get());
  if (!custom) throw Error("Invalid custom data");
  std::size_t e = openEntry(obj);
  custom->readSaveData(*this);
  // readSaveData must stop exactly at the closing g; reading too little or too much ends here.
  if (!atCode('g')) throw Error("Invalid custom data");
  ++pos_;
  closeEntry(e, costBefore, nesting);
  return obj;
}

Dynamic GxSaveReader::readReference() {
  std::optional<std::int32_t> i = readDecimal();
  // Only complete containers: a reference to one still being read would make
  // a value that contains itself, which reference counting never frees.
  if (!i || *i < 0 || static_cast<std::size_t>(*i) >= entries_.size() ||
      entries_[static_cast<std::size_t>(*i)].open)
    throw Error("Invalid reference");
  const Entry& e = entries_[static_cast<std::size_t>(*i)];
  // The value now appears here too: whoever writes it out again writes all
  // of it at this depth.
  if (depth_ + e.height > MAX_DEPTH) throw Error("Nesting too deep");
  // Counts the shared value's levels for the containers around this reference, so their own
  // heights stay right when they are referenced in turn.
  deepest_ = std::max(deepest_, depth_ + e.height);
  // The weight includes one VALUE_COST, and readValue has already charged that for the r code.
  charge(e.weight - VALUE_COST);
  return e.value;
}

}  // namespace gx::util
