#pragma once

#include <cstdint>
#include <string>

namespace gx {

class Class;

namespace detail {
// Shared by an object and the weak handles to it; outlives the object while
// a handle holds it.
struct WeakCell {
  bool alive = true;
  std::uint32_t holders = 0;
};
// A handle lets go of its cell; the last one after the object frees it.
void dropWeakCell(WeakCell* cell) noexcept;
}  // namespace detail

// Root of every engine and game reference type. The count is intrusive and
// non-atomic: the engine runs on one thread. Memory goes when the last Ref
// goes; a type's own destroy() is only the logical end (it releases what the
// object holds, which also breaks cycles), so a destroyed object that is still
// held stays valid to read.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() {
    if (weak_) expireWeak();
  }

  // The registered class of the object's dynamic type, or null for types that
  // were never registered (plain containers, test helpers).
  virtual const Class* getClass() const { return nullptr; }

  // Text form of the object for logs and debug strings; engine types override
  // it. The default is the class's short name, or "Object" when unregistered.
  virtual std::string toString() const;

  void retain() const noexcept { ++refs_; }
  void release() const noexcept {
    if (--refs_ == 0) deleteSelf();
  }
  std::uint32_t refCount() const noexcept { return refs_; }

  // The cell weak handles share with this object, made on first use.
  detail::WeakCell* weakCell() const;

 private:
  // Weak handles read null from before the first destructor runs, so no
  // destructor reached from this one meets a half-destroyed object.
  void deleteSelf() const noexcept;
  void expireWeak() const noexcept;

  mutable std::uint32_t refs_ = 0;
  mutable detail::WeakCell* weak_ = nullptr;
};

}  // namespace gx

// Declares a reflected class inside its body: its registered class (set when
// the class is registered at start-up) and the base it extends.
#define GX_CLASS(Self, Base)                           \
 public:                                               \
  using Super = Base;                                  \
  static const ::gx::Class* staticClass() {            \
    return ::gx::ClassSlot<Self>::cls;                 \
  }                                                    \
  const ::gx::Class* getClass() const override {       \
    const ::gx::Class* c = ::gx::ClassSlot<Self>::cls; \
    return c ? c : Base::getClass();                   \
  }                                                    \
                                                       \
 private:

namespace gx {
// Where the registered class of a C++ type is kept; filled by ClassBuilder.
template <class T>
struct ClassSlot {
  static inline const Class* cls = nullptr;
};
}  // namespace gx
