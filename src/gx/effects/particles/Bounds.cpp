/*
 * Exposes Bounds to the runtime, turning loosely typed argument lists into a min and an optional
 * max for construction and for set().
 */
#include "gx/effects/particles/Bounds.h"
#include "runtime/ClassBuilder.h"

namespace gx::effects::particles {

namespace {
std::optional<double> maxArg(Args args) {
  // A missing or null second argument counts as omitted, so set(5) gives the range 5 to 5.
  if (args.size() < 2 || args[1].isNull()) return std::nullopt;
  return args[1].toFloat();
}
}  // namespace

void Bounds::registerClass() {
  ClassBuilder<Bounds>("gx.effects.particles.Bounds")
      .factory([](Args args) -> Ref<Object> {
        // Takes one or two arguments; none, or more than two, throws.
        if (args.empty() || args.size() > 2)
          throw ArgumentCountError(2, static_cast<int>(args.size()));
        return make<Bounds>(args[0].toFloat(), maxArg(args));
      })
      .field("min", &Bounds::min)
      .field("max", &Bounds::max)
      .method(
          "set",
          [](Bounds& b, Args args) {
            if (args.empty()) throw ArgumentCountError(2, 0);
            return Dynamic(b.set(args[0].toFloat(), maxArg(args)));
          },
          2, 1);
}

}  // namespace gx::effects::particles
