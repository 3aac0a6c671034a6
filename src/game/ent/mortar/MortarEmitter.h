#pragma once

#include "game/util/PooledEmitter.h"
#include "gx/GxObject.h"

namespace game::ent::mortar {

// What the six emitters of a mortar shell share (not a class of its own by
// name): they follow the shell's centre and start with their own launch
// values when configured.
class MortarEmitter : public util::PooledEmitter {
  GX_CLASS(MortarEmitter, util::PooledEmitter)
 public:
  // Remembers the shell, moves to its corner and starts; the first update
  // moves the emitter to the shell's centre before anything is emitted.
  MortarEmitter* config(gx::GxObject* shell);
  // Onto the shell's centre, then the emitter's update.
  void update() override;

  // The shell followed; held so it stays readable while the emitter runs.
  gx::Ref<gx::GxObject> parent;

 protected:
  struct Launch {
    bool explode = true;
    double lifespan = 0;
    double lifespanRange = 0;
    double frequency = 0.1;
  };
  virtual Launch launch() const = 0;

 public:
  // Registers the members the six classes share on one of them.
  template <class T>
  static gx::ClassBuilder<T> registerAs(const std::string& name) {
    gx::ClassBuilder<T> b(name);
    b.template extends<util::AutoDestroyGxEmitter>()
        .template implements<Poolable>()
        .template constructor<>()
        .field("parent", &MortarEmitter::parent)
        .method("config", &MortarEmitter::config)
        .method("update", &MortarEmitter::update)
        .method("finalize", &MortarEmitter::finalize);
    return b;
  }

  void destroy() override;
};

}  // namespace game::ent::mortar
