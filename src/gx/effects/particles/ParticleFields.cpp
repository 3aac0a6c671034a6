/*
 * Reads and writes particle values by member name, through a cache of the lookups for the class
 * seen last. Both set and get start at resolve, which refills the whole cache when the particle's
 * class differs from the previous one.
 */
#include "gx/effects/particles/ParticleFields.h"

namespace gx::effects::particles {

namespace {
// The order must match the Name enum, whose values index this table and members_ alike.
constexpr const char* NAMES[ParticleFields::COUNT] = {
    "lifespan",   "maxLifespan", "startAlpha", "rangeAlpha", "useFading",
    "startScale", "rangeScale",  "useScaling", "startRed",   "startGreen",
    "startBlue",  "rangeRed",    "rangeGreen", "rangeBlue",  "useColoring"};
}  // namespace

const Member* ParticleFields::resolve(Object& particle, Name name) {
  const Class* cls = particle.getClass();
  if (cls != cls_) {
    cls_ = cls;
    for (std::size_t i = 0; i < COUNT; ++i) {
      const Member* m = cls ? cls->findMember(NAMES[i]) : nullptr;
      // A method of the same name counts as absent, so writes skip it and reads give 0.
      members_[i] = m && m->kind == Member::Kind::Field ? m : nullptr;
    }
  }
  return members_[name];
}

Dynamic ParticleFields::set(Object& particle, Name name, const Dynamic& value) {
  if (const Member* m = resolve(particle, name)) {
    if (m->setField)
      m->setField(particle, value);
    else if (m->setProperty)
      m->setProperty(particle, value);
  }
  return value;
}

double ParticleFields::get(Object& particle, Name name) {
  const Member* m = resolve(particle, name);
  if (!m) return 0;
  const Dynamic v = m->getField ? m->getField(particle) : m->getProperty(particle);
  return v.isNumber() ? v.toFloat() : 0;
}

}  // namespace gx::effects::particles
