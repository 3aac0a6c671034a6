#pragma once

#include <cstdint>
#include <string>

#include "gx/interfaces/IGxDestroyable.h"
#include "runtime/Object.h"

namespace gx {

// Root of every object that takes part in the frame loop: the four flags by
// which owners decide whether it is updated, drawn or tested, a free
// identifier, and what kind of object it is for the collision code.
class GxBasic : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxBasic, Object)
 public:
  static constexpr std::int32_t COLLISION_NONE = 0;
  static constexpr std::int32_t COLLISION_OBJECT = 1;
  static constexpr std::int32_t COLLISION_GROUP = 2;
  static constexpr std::int32_t COLLISION_TILEMAP = 3;
  static constexpr std::int32_t COLLISION_SPRITEGROUP = 4;

  void construct() {}

  // Makes the object non-existent; subclasses release their references and
  // call this first.
  void destroy() override;
  virtual void kill();
  virtual void revive();
  virtual void update() {}
  virtual void draw() {}
  virtual bool set_visible(bool value);
  virtual bool set_active(bool value);
  virtual bool set_exists(bool value);
  virtual bool set_alive(bool value);
  std::string toString() const override;

  static void registerClass();

  std::int32_t ID = -1;
  bool active = true;
  bool visible = true;
  bool alive = true;
  bool exists = true;
  // Written only while an object is constructed.
  std::int32_t collisionType = COLLISION_NONE;
};

}  // namespace gx
