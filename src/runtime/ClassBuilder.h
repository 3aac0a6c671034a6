#pragma once

#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Registry.h"

namespace gx {

namespace detail {

template <class M>
struct MethodTraits;
template <class C, class R, class... P>
struct MethodTraits<R (C::*)(P...)> {
  using Owner = C;
  using Ret = R;
  using Params = std::tuple<std::remove_cvref_t<P>...>;
  static constexpr int arity = sizeof...(P);
};
template <class C, class R, class... P>
struct MethodTraits<R (C::*)(P...) const> : MethodTraits<R (C::*)(P...)> {};

// Argument i of a call: the one passed, or the default for an omitted
// optional parameter.
inline const Dynamic& argOrDefault(Args args, const std::vector<Dynamic>& defaults, int arity,
                                   size_t i) {
  if (i < args.size()) return args[i];
  return defaults[i - (static_cast<size_t>(arity) - defaults.size())];
}

template <class F>
struct FunctionTraits;
template <class R, class... P>
struct FunctionTraits<R (*)(P...)> {
  using Ret = R;
  using Params = std::tuple<std::remove_cvref_t<P>...>;
  static constexpr int arity = sizeof...(P);
};

template <class F, size_t... I>
Dynamic invokeFunction(F fn, [[maybe_unused]] Args args,
                       [[maybe_unused]] const std::vector<Dynamic>& defaults,
                       std::index_sequence<I...>) {
  using Tr = FunctionTraits<F>;
  using R = typename Tr::Ret;
  if constexpr (std::is_void_v<R>) {
    fn(Convert<std::tuple_element_t<I, typename Tr::Params>>::from(
        argOrDefault(args, defaults, Tr::arity, I))...);
    return Dynamic();
  } else {
    return Convert<std::remove_cvref_t<R>>::to(
        fn(Convert<std::tuple_element_t<I, typename Tr::Params>>::from(
            argOrDefault(args, defaults, Tr::arity, I))...));
  }
}

template <class T, class M, size_t... I>
Dynamic invokeMethod(T& self, M m, [[maybe_unused]] Args args,
                     [[maybe_unused]] const std::vector<Dynamic>& defaults,
                     std::index_sequence<I...>) {
  using Tr = MethodTraits<M>;
  using R = typename Tr::Ret;
  if constexpr (std::is_void_v<R>) {
    (self.*m)(Convert<std::tuple_element_t<I, typename Tr::Params>>::from(
        argOrDefault(args, defaults, Tr::arity, I))...);
    return Dynamic();
  } else {
    return Convert<std::remove_cvref_t<R>>::to(
        (self.*m)(Convert<std::tuple_element_t<I, typename Tr::Params>>::from(
            argOrDefault(args, defaults, Tr::arity, I))...));
  }
}

}  // namespace detail

// Registers a class, its base and its by-name members in declaration order.
// One builder chain per class, in the module's registration function:
//
//   ClassBuilder<GxBasic>("gx.GxBasic")
//       .constructor<>()
//       .field("ID", &GxBasic::ID)
//       .property("active", &GxBasic::active, &GxBasic::set_active)
//       .method("kill", &GxBasic::kill);
//
// The base must be registered first; its members come before the class's own.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(const std::string& name) : cls_(Registry::instance().declareClass(name)) {
    ClassSlot<T>::cls = cls_;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      cls_->emptyFactory_ = [] { return Ref<Object>(new T()); };
  }

  template <class B>
  ClassBuilder& extends() {
    static_assert(std::is_base_of_v<B, T>);
    if constexpr (std::is_same_v<B, Object>) return *this;  // the implicit root
    const Class* b = ClassSlot<B>::cls;
    if (!b) throw Error("Base of " + cls_->name() + " is not registered yet");
    cls_->base_ = b;
    cls_->members_ = b->members_;
    cls_->dataFields_ = b->dataFields_;
    return *this;
  }

  // Marks an interface, or declares one that this class implements; its
  // members are not copied (the class registers its own implementations).
  ClassBuilder& asInterface() {
    cls_->interface_ = true;
    return *this;
  }
  template <class I>
  ClassBuilder& implements() {
    const Class* i = ClassSlot<I>::cls;
    if (!i) throw Error("Interface of " + cls_->name() + " is not registered yet");
    cls_->interfaces_.push_back(i);
    return *this;
  }

  // Creation from an argument list through make<T>(P...): missing trailing
  // arguments take the defaults given (last parameters first).
  template <class... P>
  ClassBuilder& constructor(std::initializer_list<Dynamic> defaults = {}) {
    std::vector<Dynamic> defs(defaults);
    constexpr int arity = sizeof...(P);
    const std::string name = cls_->name();
    cls_->factory_ = [defs, name](Args args) -> Ref<Object> {
      const int n = static_cast<int>(args.size());
      if (n > arity || n < arity - static_cast<int>(defs.size()))
        throw ArgumentCountError(n > arity ? arity : arity - static_cast<int>(defs.size()), n);
      return construct<P...>(args, defs, std::index_sequence_for<P...>{});
    };
    return *this;
  }
  ClassBuilder& factory(Class::Factory f) {
    cls_->factory_ = std::move(f);
    return *this;
  }

  // A plain field: read and written directly in both forms.
  template <class V, class C>
  ClassBuilder& field(const std::string& name, V C::*p) {
    static_assert(std::is_base_of_v<C, T>);
    Member m;
    m.name = name;
    m.getField = [p](Object& o) { return Convert<V>::to(static_cast<T&>(o).*p); };
    m.setField = [p](Object& o, const Dynamic& v) { static_cast<T&>(o).*p = Convert<V>::from(v); };
    cls_->addMember(std::move(m));
    return *this;
  }

  // A field with a setter: the property form writes through the setter.
  template <class V, class C, class S>
  ClassBuilder& property(const std::string& name, V C::*p, S setter) {
    field(name, p);
    Member& m = cls_->members_[indexOf(name)];
    using SP = std::tuple_element_t<0, typename detail::MethodTraits<S>::Params>;
    m.setProperty = [setter](Object& o, const Dynamic& v) {
      (static_cast<T&>(o).*setter)(Convert<SP>::from(v));
    };
    return *this;
  }

  // A field with both a getter and a setter (either may be null).
  template <class V, class C, class G, class S>
  ClassBuilder& property(const std::string& name, V C::*p, G getter, S setter) {
    if constexpr (std::is_null_pointer_v<S>) {
      field(name, p);
    } else {
      property(name, p, setter);
    }
    if constexpr (!std::is_null_pointer_v<G>) {
      Member& m = cls_->members_[indexOf(name)];
      using R = std::remove_cvref_t<typename detail::MethodTraits<G>::Ret>;
      m.getProperty = [getter](Object& o) {
        return Convert<R>::to((static_cast<T&>(o).*getter)());
      };
    }
    return *this;
  }

  // A property without storage of its own, reachable only in property form.
  // The setter may be nullptr for a read-only property.
  template <class G, class S>
  ClassBuilder& accessor(const std::string& name, G getter, S setter) {
    Member m;
    m.name = name;
    using R = std::remove_cvref_t<typename detail::MethodTraits<G>::Ret>;
    m.getProperty = [getter](Object& o) { return Convert<R>::to((static_cast<T&>(o).*getter)()); };
    if constexpr (!std::is_null_pointer_v<S>) {
      using SP = std::tuple_element_t<0, typename detail::MethodTraits<S>::Params>;
      m.setProperty = [setter](Object& o, const Dynamic& v) {
        (static_cast<T&>(o).*setter)(Convert<SP>::from(v));
      };
    }
    cls_->addMember(std::move(m));
    return *this;
  }

  // A method bound by name; trailing parameters may be given defaults.
  template <class M>
  requires std::is_member_function_pointer_v<M> ClassBuilder& method(
      const std::string& name, M fn, std::initializer_list<Dynamic> defaults = {}) {
    using Tr = detail::MethodTraits<M>;
    static_assert(std::is_base_of_v<typename Tr::Owner, T>);
    std::vector<Dynamic> defs(defaults);
    Member m;
    m.name = name;
    m.kind = Member::Kind::Method;
    m.arity = Tr::arity;
    m.required = Tr::arity - static_cast<int>(defs.size());
    m.invoke = [fn, defs](Object& o, Args args) {
      return detail::invokeMethod(static_cast<T&>(o), fn, args, defs,
                                  std::make_index_sequence<Tr::arity>{});
    };
    cls_->addMember(std::move(m));
    return *this;
  }

  // A method written against dynamic arguments.
  ClassBuilder& method(const std::string& name, std::function<Dynamic(T&, Args)> fn, int arity,
                       int required = -1) {
    Member m;
    m.name = name;
    m.kind = Member::Kind::Method;
    m.arity = arity;
    m.required = required < 0 ? arity : required;
    m.invoke = [fn](Object& o, Args args) { return fn(static_cast<T&>(o), args); };
    cls_->addMember(std::move(m));
    return *this;
  }

  // Declares the class creatable from outside data and names the members
  // that data may write, after the base's (each an already declared field or
  // property that can be written). Nothing else of the class can be set from
  // a level file.
  ClassBuilder& dataFields(std::initializer_list<std::string> names = {}) {
    cls_->dataClass_ = true;
    for (const auto& name : names) {
      const Member* m = cls_->findMember(name);
      if (!m || m->kind != Member::Kind::Field || !(m->setField || m->setProperty))
        throw Error(cls_->name() + " has no writable field " + name);
      if (!cls_->isDataField(name)) cls_->dataFields_.push_back(name);
    }
    return *this;
  }

  // A class-wide field, read and written directly by name on the class.
  template <class V>
  ClassBuilder& staticField(const std::string& name, V* p) {
    StaticMember m;
    m.name = name;
    m.get = [p] { return Convert<std::remove_cv_t<V>>::to(*p); };
    if constexpr (!std::is_const_v<V>) m.set = [p](const Dynamic& v) { *p = Convert<V>::from(v); };
    cls_->addStaticMember(std::move(m));
    return *this;
  }

  // A class-wide function, called by name on the class without a receiver;
  // trailing parameters may be given defaults.
  template <class R, class... P>
  ClassBuilder& staticMethod(const std::string& name, R (*fn)(P...),
                             std::initializer_list<Dynamic> defaults = {}) {
    using F = R (*)(P...);
    std::vector<Dynamic> defs(defaults);
    StaticMember m;
    m.name = name;
    m.kind = StaticMember::Kind::Method;
    m.arity = static_cast<int>(sizeof...(P));
    m.required = m.arity - static_cast<int>(defs.size());
    m.invoke = [fn, defs](Args args) {
      return detail::invokeFunction<F>(fn, args, defs, std::index_sequence_for<P...>{});
    };
    cls_->addStaticMember(std::move(m));
    return *this;
  }

  // A class-wide function written against dynamic arguments.
  ClassBuilder& staticMethod(const std::string& name, std::function<Dynamic(Args)> fn, int arity,
                             int required = -1) {
    StaticMember m;
    m.name = name;
    m.kind = StaticMember::Kind::Method;
    m.arity = arity;
    m.required = required < 0 ? arity : required;
    m.invoke = std::move(fn);
    cls_->addStaticMember(std::move(m));
    return *this;
  }

  const Class* get() const { return cls_; }

 private:
  size_t indexOf(const std::string& name) const {
    for (size_t i = cls_->members_.size(); i-- > 0;)
      if (cls_->members_[i].name == name) return i;
    throw Error("No member " + name);
  }

  template <class... P, size_t... I>
  static Ref<Object> construct([[maybe_unused]] Args args,
                               [[maybe_unused]] const std::vector<Dynamic>& defs,
                               std::index_sequence<I...>) {
    return Ref<Object>(make<T>(Convert<std::remove_cvref_t<P>>::from(
        detail::argOrDefault(args, defs, static_cast<int>(sizeof...(P)), I))...));
  }

  Class* cls_;
};

// Registers an interface: a class value that implementing classes name with
// implements<I>() so that instance-of tests against it work. Its members are
// reached through the implementing classes.
template <class I>
const Class* registerInterface(const std::string& name) {
  Class* c = Registry::instance().declareClass(name);
  c->interface_ = true;
  ClassSlot<I>::cls = c;
  return c;
}

// Registers an enum type with its constructors in order.
inline const EnumType* registerEnum(const std::string& name, std::vector<std::string> ctors) {
  return Registry::instance().registerEnum(name, std::move(ctors));
}

}  // namespace gx
