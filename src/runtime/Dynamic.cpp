/*
 * Tags values with their kind at run time and implements their conversions, borrowed views, calls,
 * property access and equality. The kind and the variant have to agree, because the kind decides
 * which alternative std::get reads, and a wrong pairing would throw. Object, Array, Record,
 * Function and Enum share the one Ref<Object> alternative, so for them the kind is the only record
 * of the concrete type. It is settled once, when the reference is wrapped, and the views and
 * equality rely on it afterwards.
 */
#include "runtime/Dynamic.h"

#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Enum.h"
#include "runtime/Function.h"
#include "runtime/Num.h"
#include "runtime/Record.h"

namespace gx {

// Finds the most specific kind by testing the object's run-time type. A null reference returns
// early with kind Null and an empty variant, so isObject() is false for it.
Dynamic::Dynamic(Ref<Object> o) {
  if (!o) return;
  Object* p = o.get();
  // These casts also match subclasses, so an object derived from Array is tagged Array. Object is
  // the fallback for everything else.
  if (dynamic_cast<Array*>(p))
    kind_ = Kind::Array;
  else if (dynamic_cast<Record*>(p))
    kind_ = Kind::Record;
  else if (dynamic_cast<Function*>(p))
    kind_ = Kind::Function;
  else if (dynamic_cast<EnumValue*>(p))
    kind_ = Kind::Enum;
  else
    kind_ = Kind::Object;
  v_ = std::move(o);
}

// Tests the variant rather than the kind, which covers the five object kinds in one check.
bool Dynamic::isObject() const noexcept {
  return std::holds_alternative<Ref<Object>>(v_);
}

const char* Dynamic::kindName(Kind k) noexcept {
  switch (k) {
    case Kind::Null:
      return "Null";
    case Kind::Bool:
      return "Bool";
    case Kind::Int:
      return "Int";
    case Kind::Float:
      return "Float";
    case Kind::String:
      return "String";
    case Kind::Object:
      return "Object";
    case Kind::Array:
      return "Array";
    case Kind::Record:
      return "Record";
    case Kind::Function:
      return "Function";
    case Kind::Enum:
      return "Enum";
    case Kind::Class:
      return "Class";
    case Kind::EnumType:
      return "EnumType";
  }
  return "?";
}

void throwTypeMismatch(const Dynamic& d, const char* expected) {
  throw Error(std::string("Type mismatch: ") + Dynamic::kindName(d.kind()) + " where " + expected +
              " was expected");
}

// Text and objects have no truth value here: even the string "false" throws rather than reading as
// true or false.
bool Dynamic::toBool() const {
  switch (kind_) {
    case Kind::Null:
      return false;
    case Kind::Bool:
      return std::get<bool>(v_);
    case Kind::Int:
      return std::get<std::int32_t>(v_) != 0;
    case Kind::Float:
      // NaN compares unequal to 0, so it reads as true.
      return std::get<double>(v_) != 0;
    default:
      throwTypeMismatch(*this, "Bool");
  }
}

std::int32_t Dynamic::toInt() const {
  switch (kind_) {
    case Kind::Null:
      return 0;
    case Kind::Bool:
      return std::get<bool>(v_) ? 1 : 0;
    case Kind::Int:
      return std::get<std::int32_t>(v_);
    case Kind::Float:
      // The qualifier is needed: a plain toInt would find this member, which takes no argument.
      return gx::toInt(std::get<double>(v_));
    default:
      throwTypeMismatch(*this, "Int");
  }
}

// A Bool is a mismatch here, although toInt() accepts it as 1 or 0.
double Dynamic::toFloat() const {
  switch (kind_) {
    case Kind::Null:
      return 0;
    case Kind::Int:
      return std::get<std::int32_t>(v_);
    case Kind::Float:
      return std::get<double>(v_);
    default:
      throwTypeMismatch(*this, "Float");
  }
}

// The result refers to the string inside this value, so it must not be kept past the value's
// lifetime or a reassignment. Null gets a static empty string because a reference to a local would
// dangle.
const std::string& Dynamic::asString() const {
  static const std::string empty;
  if (kind_ == Kind::Null) return empty;
  if (kind_ != Kind::String) throwTypeMismatch(*this, "String");
  return std::get<std::string>(v_);
}

std::string Dynamic::toString() const {
  switch (kind_) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return std::get<bool>(v_) ? "true" : "false";
    case Kind::Int:
      return formatInt(std::get<std::int32_t>(v_));
    case Kind::Float:
      return formatFloat(std::get<double>(v_));
    case Kind::String:
      return std::get<std::string>(v_);
    case Kind::Class:
      return std::get<const Class*>(v_)->name();
    case Kind::EnumType:
      return std::get<const EnumType*>(v_)->name();
    // Only the object kinds are left, so the reference alternative is present and the call is
    // virtual.
    default:
      return std::get<Ref<Object>>(v_)->toString();
  }
}

Object* Dynamic::asObject() const noexcept {
  // get_if yields null for another alternative where std::get would throw, which this noexcept
  // function could not let out.
  auto* r = std::get_if<Ref<Object>>(&v_);
  return r ? r->get() : nullptr;
}
Array* Dynamic::asArray() const noexcept {
  // A static cast is enough because the constructor gave this kind only after a successful
  // dynamic_cast.
  return kind_ == Kind::Array ? static_cast<Array*>(asObject()) : nullptr;
}
Record* Dynamic::asRecord() const noexcept {
  return kind_ == Kind::Record ? static_cast<Record*>(asObject()) : nullptr;
}
Function* Dynamic::asFunction() const noexcept {
  return kind_ == Kind::Function ? static_cast<Function*>(asObject()) : nullptr;
}
EnumValue* Dynamic::asEnum() const noexcept {
  return kind_ == Kind::Enum ? static_cast<EnumValue*>(asObject()) : nullptr;
}
const Class* Dynamic::asClass() const noexcept {
  auto* c = std::get_if<const Class*>(&v_);
  return c ? *c : nullptr;
}
const EnumType* Dynamic::asEnumType() const noexcept {
  auto* e = std::get_if<const EnumType*>(&v_);
  return e ? *e : nullptr;
}
// Returns an owning reference, for callers that need the object to outlive this value.
Ref<Object> Dynamic::objectRef() const {
  auto* r = std::get_if<Ref<Object>>(&v_);
  return r ? *r : Ref<Object>();
}

Dynamic Dynamic::call(std::span<const Dynamic> args) const {
  Function* f = asFunction();
  if (!f) throw Error("Cannot call " + std::string(kindName(kind_)) + " value " + toString());
  return f->call(args);
}

Dynamic Dynamic::get(std::string_view name) const {
  return getProperty(*this, name);
}

// Const because the write goes to the member of the referenced object; this value keeps its kind
// and reference.
void Dynamic::set(std::string_view name, const Dynamic& value) const {
  setProperty(*this, name, value);
}

bool Dynamic::operator==(const Dynamic& o) const {
  // Numbers come before the kind check so that Int 3 equals Float 3.0. A 32-bit integer fits a
  // double exactly, so the mixed comparison loses nothing.
  if (isNumber() && o.isNumber()) {
    if (kind_ == Kind::Int && o.kind_ == Kind::Int)
      return std::get<std::int32_t>(v_) == std::get<std::int32_t>(o.v_);
    return toFloat() == o.toFloat();
  }
  // No other kinds mix: null differs from false, and "1" differs from 1.
  if (kind_ != o.kind_) return false;
  switch (kind_) {
    case Kind::Null:
      return true;
    case Kind::Bool:
      return std::get<bool>(v_) == std::get<bool>(o.v_);
    case Kind::String:
      return std::get<std::string>(v_) == std::get<std::string>(o.v_);
    case Kind::Class:
      return asClass() == o.asClass();
    case Kind::EnumType:
      return asEnumType() == o.asEnumType();
    case Kind::Enum:
      return asEnum()->equals(*o.asEnum());
    case Kind::Function:
      return asFunction()->sameAs(*o.asFunction());
    // Object, Array and Record compare by address, so two arrays with the same contents are
    // unequal.
    default:
      return asObject() == o.asObject();
  }
}

const Class* Convert<const Class*>::from(const Dynamic& d) {
  if (d.isNull()) return nullptr;
  if (!d.isClass()) throwTypeMismatch(d, "Class");
  return d.asClass();
}

const EnumType* Convert<const EnumType*>::from(const Dynamic& d) {
  if (d.isNull()) return nullptr;
  if (!d.isEnumType()) throwTypeMismatch(d, "EnumType");
  return d.asEnumType();
}

}  // namespace gx
