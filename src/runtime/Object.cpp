/*
 * Ends an object's life together with the cell its weak handles share.
 */
#include "runtime/Object.h"

#include "runtime/Class.h"

namespace gx {

void Object::deleteSelf() const noexcept {
  if (weak_) expireWeak();
  delete this;
}

void Object::expireWeak() const noexcept {
  weak_->alive = false;
  // Whichever side lets go last frees the cell: the object here, or dropWeakCell once alive is
  // false.
  if (weak_->holders == 0) delete weak_;
  // Null here stops the destructor from expiring again.
  weak_ = nullptr;
}

void detail::dropWeakCell(WeakCell* cell) noexcept {
  if (--cell->holders == 0 && !cell->alive) delete cell;
}

detail::WeakCell* Object::weakCell() const {
  if (!weak_) weak_ = new detail::WeakCell();
  return weak_;
}

std::string Object::toString() const {
  const Class* c = getClass();
  return c ? c->shortName() : "Object";
}

}  // namespace gx
