/*
 * Turns a dynamic value into save text by walking it depth first and appending to one buffer, a
 * letter code per value followed by its payload. Containers and instances recurse through
 * writeValue, so nested values share the buffer, the string table, the set of open objects and the
 * running cost. Nesting guards each level on the way down and releases it on the way up, also when
 * an error unwinds. The cost is added up as the reader would count it and compared with the final
 * text size at the end of write, so a value the reader would refuse for its cost fails here.
 */
#include "gx/util/GxSaveWriter.h"

#include <cmath>

#include "gx/util/GxSaveReader.h"
#include "gx/util/IGxSaveCustom.h"
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Date.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/IntMap.h"
#include "runtime/List.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

namespace gx::util {

namespace {

// Indexed by a six-bit value, 0 to 63. The last two characters are '%' and ':', where standard
// base64 has '+' and '/'.
const char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%:";

bool keptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' ||
         c == '\'' || c == '(' || c == ')' || c == '*' || c == '-' || c == '.' || c == '_';
}

// Works on bytes, not characters: a byte outside the kept set becomes '%' and two uppercase hex
// digits, so a space (0x20) gives "%20" and a two-byte UTF-8 character gives six characters.
std::string escape(const std::string& s) {
  static const char HEX[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (keptAsIs(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 15];
    }
  }
  return out;
}

}  // namespace

// One level being written: refuses a container that is already open (the
// value contains itself) and nesting the reader would refuse. A level without
// an object is a class or enum type, whose name the reader reads one level
// down.
class GxSaveWriter::Nesting {
 public:
  // The charge comes first, so a throw there leaves nothing to undo. A failed insert must not
  // erase the object either: the entry belongs to the outer level that is still writing it.
  Nesting(GxSaveWriter& w, const Object* o) : w_(w), o_(o) {
    if (o_) w_.charge(GxSaveReader::OBJECT_COST);
    if (o_ && !w_.open_.insert(o_).second)
      throw Error("Cannot serialize a value that contains itself");
    if (++w_.depth_ > GxSaveReader::MAX_DEPTH) {
      // A destructor does not run for an object whose constructor throws, so the entry and the
      // depth are put back by hand. With a limit of 256, level 257 lands here.
      if (o_) w_.open_.erase(o_);
      --w_.depth_;
      throw Error("Cannot serialize a value nested this deep");
    }
  }
  ~Nesting() {
    if (o_) w_.open_.erase(o_);
    --w_.depth_;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  GxSaveWriter& w_;
  const Object* o_;
};

// Each call uses a fresh writer, so string numbers start at 0 and no state carries over. The
// budget depends on the finished text's length, so it can be tested only once everything is
// written.
std::string GxSaveWriter::write(const Dynamic& v) {
  GxSaveWriter w;
  w.writeValue(v);
  // The reader allows a text only so much memory for each of its bytes.
  if (w.cost_ > GxSaveReader::budget(w.buf_.size()))
    throw Error("Cannot serialize a value this large");
  return std::move(w.buf_);
}

// Checks the absolute ceiling at every step, which stops a huge value early instead of after its
// whole text has been built.
void GxSaveWriter::charge(std::size_t n) {
  cost_ += n;
  if (cost_ > GxSaveReader::MAX_COST) throw Error("Cannot serialize a value this large");
}

void GxSaveWriter::writeString(const std::string& s) {
  // A repeated string costs as much as a new one, though its text is just a short reference.
  charge(GxSaveReader::VALUE_COST + s.size());
  auto it = strings_.find(s);
  if (it != strings_.end()) {
    buf_ += 'R';
    buf_ += formatInt(it->second);
    return;
  }
  // The number is the table size before the insert, so strings count from 0 in order of first
  // appearance. Writing "a b" twice gives "y5:a%20b" and then "R0".
  strings_.emplace(s, static_cast<int>(strings_.size()));
  std::string e = escape(s);
  buf_ += 'y';
  // The count is the length after escaping, 5 for "a b", since that is how much text follows the
  // colon.
  buf_ += formatInt(static_cast<std::int32_t>(e.size()));
  buf_ += ':';
  buf_ += e;
}

void GxSaveWriter::writeValue(const Dynamic& v) {
  // Strings leave before the charge below because writeString makes its own; charging here too
  // would count them twice.
  if (v.isString()) return writeString(v.asString());
  charge(GxSaveReader::VALUE_COST);
  switch (v.kind()) {
    case Dynamic::Kind::Null:
      buf_ += 'n';
      return;
    case Dynamic::Kind::Bool:
      buf_ += v.toBool() ? 't' : 'f';
      return;
    case Dynamic::Kind::Int: {
      std::int32_t i = v.toInt();
      if (i == 0) {
        buf_ += 'z';
      } else {
        buf_ += 'i';
        buf_ += formatInt(i);
      }
      return;
    }
    case Dynamic::Kind::Float: {
      double d = v.toFloat();
      if (std::isnan(d)) {
        buf_ += 'k';
      } else if (std::isinf(d)) {
        buf_ += d > 0 ? 'p' : 'm';
      } else {
        buf_ += 'd';
        buf_ += formatFloat(d);
      }
      return;
    }
    case Dynamic::Kind::Array: {
      Nesting n(*this, v.asObject());
      writeArray(*v.asArray());
      return;
    }
    case Dynamic::Kind::Record: {
      Nesting n(*this, v.asObject());
      const Record& r = *v.asRecord();
      // Checked before any field is written. Instances count as they go instead, since their
      // fields are filtered along the way.
      if (r.fields().size() > static_cast<std::size_t>(GxSaveReader::MAX_FIELDS))
        throw Error("Cannot serialize an object with this many fields");
      buf_ += 'o';
      for (const auto& [name, value] : r.fields()) {
        writeString(name);
        writeValue(value);
      }
      buf_ += 'g';
      return;
    }
    case Dynamic::Kind::Function:
      throw Error("Cannot serialize function");
    case Dynamic::Kind::Enum: {
      Nesting n(*this, v.asObject());
      const EnumValue& e = *v.asEnum();
      buf_ += 'w';
      writeString(e.type()->name());
      writeString(e.constructorName());
      buf_ += ':';
      // The argument count stands before the arguments, so no end mark is needed after them.
      buf_ += formatInt(static_cast<std::int32_t>(e.args().size()));
      for (const auto& a : e.args()) writeValue(a);
      return;
    }
    case Dynamic::Kind::Class: {
      // Passing no object counts the level but adds no object cost and no entry to the open set.
      Nesting n(*this, nullptr);
      buf_ += 'A';
      writeString(v.asClass()->name());
      return;
    }
    case Dynamic::Kind::EnumType: {
      Nesting n(*this, nullptr);
      buf_ += 'B';
      writeString(v.asEnumType()->name());
      return;
    }
    case Dynamic::Kind::Object:
      return writeObject(*v.asObject(), v);
    case Dynamic::Kind::String:
      break;
  }
  throw Error("Cannot serialize " + v.toString());
}

void GxSaveWriter::writeArray(const Array& a) {
  buf_ += 'a';
  std::size_t nulls = 0;
  // Writes the nulls held back so far. The items 1, null, null, null, 2 become "ai1u3i2h". Every
  // null in the run is charged, however short its text, and with no nulls pending this does
  // nothing.
  auto flushNulls = [&] {
    if (nulls == 1) {
      buf_ += 'n';
    } else if (nulls > 1) {
      buf_ += 'u';
      buf_ += formatInt(static_cast<std::int32_t>(nulls));
    }
    charge(nulls * GxSaveReader::VALUE_COST);
    nulls = 0;
  };
  for (const Dynamic& e : a.items) {
    if (e.isNull()) {
      ++nulls;
      continue;
    }
    flushNulls();
    writeValue(e);
  }
  // Nulls at the end have no later item to flush them; without this call the array would come back
  // shorter.
  flushNulls();
  buf_ += 'h';
}

void GxSaveWriter::writeObject(Object& o, const Dynamic& v) {
  // Dates and byte arrays hold no other values, so they take no Nesting and charge their object
  // cost themselves.
  if (auto* d = dynamic_cast<Date*>(&o)) {
    if (!std::isfinite(d->getTime())) throw Error("Cannot serialize " + d->toString());
    charge(GxSaveReader::OBJECT_COST);
    buf_ += 'v';
    buf_ += formatFloat(d->getTime());
    return;
  }
  if (auto* b = dynamic_cast<Bytes*>(&o)) return writeBytes(*b);
  Nesting n(*this, &o);
  if (auto* m = dynamic_cast<StringMap*>(&o)) {
    buf_ += 'b';
    for (const auto& [key, value] : m->items) {
      writeString(key);
      writeValue(value);
    }
    buf_ += 'h';
  } else if (auto* m = dynamic_cast<IntMap*>(&o)) {
    buf_ += 'q';
    for (const auto& [key, value] : m->items) {
      // The colon marks that another key follows, where 'h' ends the map: 3 mapped to true is
      // written "q:3th".
      buf_ += ':';
      buf_ += formatInt(key);
      writeValue(value);
    }
    buf_ += 'h';
  } else if (auto* m = dynamic_cast<ObjectMap*>(&o)) {
    buf_ += 'M';
    for (const auto& [key, value] : m->entries()) {
      writeValue(key);
      writeValue(value);
    }
    buf_ += 'h';
  } else if (auto* l = dynamic_cast<List*>(&o)) {
    buf_ += 'l';
    for (const auto& e : l->items) writeValue(e);
    buf_ += 'h';
  } else if (const Class* cls = o.getClass()) {
    if (auto* custom = dynamic_cast<IGxSaveCustom*>(&o)) {
      buf_ += 'C';
      writeString(cls->name());
      // The object writes its data through this same writer, so its strings, depth and cost count
      // together with the rest. The closing 'g' is added here, not by the object.
      custom->writeSaveData(*this);
      buf_ += 'g';
    } else {
      writeInstance(o, *cls);
    }
  } else {
    throw Error("Cannot serialize " + v.toString());
  }
}

void GxSaveWriter::writeInstance(Object& o, const Class& cls) {
  // The class's own fields first, then each base's, each in declaration
  // order. A class's member list begins with its base's, overrides in place,
  // so index i names the same member at every level that has it.
  const auto& members = cls.members();
  int fields = 0;
  buf_ += 'c';
  writeString(cls.name());
  for (const Class* level = &cls; level; level = level->base()) {
    // Members below this index belong to the base and are written on its turn. With 2 base members
    // out of 5, the first pass covers 2 to 4 and the second 0 and 1.
    std::size_t from = level->base() ? level->base()->members().size() : 0;
    for (std::size_t i = from; i < level->members().size(); ++i) {
      const Member& m = members[i];
      // Methods are skipped, and so are fields that cannot be both read and set.
      if (m.kind != Member::Kind::Field || !m.getField || !m.setField) continue;
      if (++fields > GxSaveReader::MAX_FIELDS)
        throw Error("Cannot serialize an object with this many fields");
      writeString(m.name);
      writeValue(m.getField(o));
    }
  }
  buf_ += 'g';
}

void GxSaveWriter::writeBytes(const Bytes& b) {
  const auto& d = b.data;
  charge(GxSaveReader::OBJECT_COST + d.size());
  buf_ += 's';
  // Six bits per character, rounded up and without padding: 1 byte takes 2 characters, 2 take 3
  // and 3 take 4. The tail below must produce exactly this many.
  buf_ += formatInt(static_cast<std::int32_t>((d.size() * 8 + 5) / 6));
  buf_ += ':';
  std::size_t i = 0;
  for (; i + 3 <= d.size(); i += 3) {
    unsigned b1 = d[i], b2 = d[i + 1], b3 = d[i + 2];
    buf_ += BASE64[b1 >> 2];
    buf_ += BASE64[((b1 << 4) | (b2 >> 4)) & 63];
    buf_ += BASE64[((b2 << 2) | (b3 >> 6)) & 63];
    buf_ += BASE64[b3 & 63];
  }
  // One byte left: its top six bits, then its low two bits moved to the top of the second
  // character. 0xFF gives the indexes 63 and 48.
  if (d.size() - i == 1) {
    unsigned b1 = d[i];
    buf_ += BASE64[b1 >> 2];
    buf_ += BASE64[(b1 & 3) << 4];
  } else if (d.size() - i == 2) {
    unsigned b1 = d[i], b2 = d[i + 1];
    buf_ += BASE64[b1 >> 2];
    buf_ += BASE64[((b1 << 4) | (b2 >> 4)) & 63];
    buf_ += BASE64[(b2 & 15) << 2];
  }
}

}  // namespace gx::util
