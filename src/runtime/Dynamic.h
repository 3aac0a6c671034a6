#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/Error.h"
#include "runtime/Ref.h"

namespace gx {

class Array;
class Record;
class Function;
class EnumValue;
class EnumType;
class Class;

// A value of any kind that dynamic engine and game code handles: null, Bool,
// Int (32-bit), Float (double), String (UTF-8), a reference to an object
// (arrays, anonymous records, callables and enum values are objects with their
// own kind), a class, or an enum type. Strings are held by value; everything
// else by reference, so arrays and records are shared between holders.
class Dynamic {
 public:
  enum class Kind {
    Null,
    Bool,
    Int,
    Float,
    String,
    Object,
    Array,
    Record,
    Function,
    Enum,
    Class,
    EnumType
  };

  Dynamic() noexcept = default;
  Dynamic(std::nullptr_t) noexcept {}
  Dynamic(bool b) noexcept : kind_(Kind::Bool), v_(b) {}
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) Dynamic(I i)
  noexcept : kind_(Kind::Int), v_(static_cast<std::int32_t>(static_cast<std::uint32_t>(i))) {}
  Dynamic(double d) noexcept : kind_(Kind::Float), v_(d) {}
  Dynamic(float d) noexcept : Dynamic(static_cast<double>(d)) {}
  Dynamic(const char* s) : kind_(Kind::String), v_(std::string(s)) {}
  Dynamic(std::string s) noexcept : kind_(Kind::String), v_(std::move(s)) {}
  Dynamic(std::string_view s) : kind_(Kind::String), v_(std::string(s)) {}
  Dynamic(const Class* c) noexcept : kind_(c ? Kind::Class : Kind::Null), v_(c) {}
  Dynamic(const EnumType* e) noexcept : kind_(e ? Kind::EnumType : Kind::Null), v_(e) {}
  Dynamic(Ref<Object> o);
  template <class T>
  requires std::is_base_of_v<Object, T> Dynamic(const Ref<T>& o) : Dynamic(Ref<Object>(o)) {}
  // Class and EnumType are excluded first: they are incomplete here, and clang
  // rejects is_base_of on an incomplete type while it weighs this overload.
  template <class T>
  requires(!std::is_same_v<std::remove_cv_t<T>, Class> &&
           !std::is_same_v<std::remove_cv_t<T>, EnumType> && std::is_base_of_v<Object, T>)
      Dynamic(T* o)
      : Dynamic(Ref<Object>(o)) {}

  Kind kind() const noexcept { return kind_; }
  bool isNull() const noexcept { return kind_ == Kind::Null; }
  bool isBool() const noexcept { return kind_ == Kind::Bool; }
  bool isInt() const noexcept { return kind_ == Kind::Int; }
  bool isFloat() const noexcept { return kind_ == Kind::Float; }
  bool isNumber() const noexcept { return kind_ == Kind::Int || kind_ == Kind::Float; }
  bool isString() const noexcept { return kind_ == Kind::String; }
  // True for every kind held by reference to an object.
  bool isObject() const noexcept;
  bool isArray() const noexcept { return kind_ == Kind::Array; }
  bool isRecord() const noexcept { return kind_ == Kind::Record; }
  bool isFunction() const noexcept { return kind_ == Kind::Function; }
  bool isEnum() const noexcept { return kind_ == Kind::Enum; }
  bool isClass() const noexcept { return kind_ == Kind::Class; }
  bool isEnumType() const noexcept { return kind_ == Kind::EnumType; }

  // Conversions. Numbers convert between Int and Float (Float to Int through
  // the safe truncation); null reads as false, 0 or the empty string; any
  // other mismatch throws gx::Error naming both kinds.
  bool toBool() const;
  std::int32_t toInt() const;
  double toFloat() const;
  // The value's text: "null", "true", numbers as "%.15g", strings as they are,
  // objects through their toString.
  std::string toString() const;
  // The string itself; throws unless the value is a String (null gives "").
  const std::string& asString() const;

  // Borrowed views, null when the value is not of that kind.
  Object* asObject() const noexcept;
  Array* asArray() const noexcept;
  Record* asRecord() const noexcept;
  Function* asFunction() const noexcept;
  EnumValue* asEnum() const noexcept;
  const Class* asClass() const noexcept;
  const EnumType* asEnumType() const noexcept;
  Ref<Object> objectRef() const;

  template <class T>
  T to() const;

  // Calls a Function value; throws when the value is not callable.
  Dynamic call(std::span<const Dynamic> args = {}) const;

  // Reads and writes a member by name on an object or a record, in property
  // form (through getters and setters).
  Dynamic get(std::string_view name) const;
  void set(std::string_view name, const Dynamic& value) const;

  // Equality as the dynamic code compares: numbers by value across Int and
  // Float, strings by text, objects, classes and enum types by identity,
  // enum values by constructor and arguments.
  bool operator==(const Dynamic& o) const;

  static const char* kindName(Kind k) noexcept;

 private:
  Kind kind_ = Kind::Null;
  std::variant<std::monostate, bool, std::int32_t, double, std::string, Ref<Object>, const Class*,
               const EnumType*>
      v_;
};

using Args = std::span<const Dynamic>;

// Conversion of C++ values to and from Dynamic, used by reflection to expose
// typed fields and methods. Specialised for every type that crosses.
template <class T, class Enable = void>
struct Convert;

template <>
struct Convert<Dynamic> {
  static Dynamic to(const Dynamic& v) { return v; }
  static Dynamic from(const Dynamic& d) { return d; }
};
template <>
struct Convert<bool> {
  static Dynamic to(bool v) { return v; }
  static bool from(const Dynamic& d) { return d.toBool(); }
};
template <class I>
struct Convert<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static Dynamic to(I v) { return Dynamic(v); }
  static I from(const Dynamic& d) { return static_cast<I>(d.toInt()); }
};
template <class E>
struct Convert<E, std::enable_if_t<std::is_enum_v<E>>> {
  static Dynamic to(E v) { return Dynamic(static_cast<std::int32_t>(v)); }
  static E from(const Dynamic& d) { return static_cast<E>(d.toInt()); }
};
template <class F>
struct Convert<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static Dynamic to(F v) { return Dynamic(static_cast<double>(v)); }
  static F from(const Dynamic& d) { return static_cast<F>(d.toFloat()); }
};
template <>
struct Convert<std::string> {
  static Dynamic to(const std::string& v) { return v; }
  static std::string from(const Dynamic& d) { return d.isNull() ? std::string() : d.asString(); }
};
template <>
struct Convert<const Class*> {
  static Dynamic to(const Class* v) { return v; }
  static const Class* from(const Dynamic& d);
};
template <>
struct Convert<const EnumType*> {
  static Dynamic to(const EnumType* v) { return v; }
  static const EnumType* from(const Dynamic& d);
};

[[noreturn]] void throwTypeMismatch(const Dynamic& d, const char* expected);

template <class T>
struct Convert<Ref<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static Dynamic to(const Ref<T>& v) { return Dynamic(v); }
  static Ref<T> from(const Dynamic& d) {
    if (d.isNull()) return nullptr;
    Object* o = d.asObject();
    T* t = o ? dynamic_cast<T*>(o) : nullptr;
    if (!t) throwTypeMismatch(d, "an object of the expected class");
    return Ref<T>(t);
  }
};
template <class T>
struct Convert<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static Dynamic to(T* v) { return Dynamic(v); }
  static T* from(const Dynamic& d) { return Convert<Ref<T>>::from(d).get(); }
};

// An optional value crosses as null when it is empty.
template <class T>
struct Convert<std::optional<T>> {
  static Dynamic to(const std::optional<T>& v) { return v ? Convert<T>::to(*v) : Dynamic(); }
  static std::optional<T> from(const Dynamic& d) {
    if (d.isNull()) return std::nullopt;
    return Convert<T>::from(d);
  }
};

template <class T>
T Dynamic::to() const {
  return Convert<std::remove_cvref_t<T>>::from(*this);
}

}  // namespace gx
