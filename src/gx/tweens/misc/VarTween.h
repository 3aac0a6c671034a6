#pragma once

#include <string>
#include <vector>

#include "gx/tweens/GxTween.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx::tweens::misc {

// Tweens named numeric members of any registered object (or fields of a
// record). The members are looked up once, at the first update past the
// start delay, which also reads the start values; later runs replay them.
class VarTween : public GxTween {
  GX_CLASS(VarTween, GxTween)
 public:
  void construct(Options options = nullptr) { GxTween::construct(std::move(options)); }

  // `properties` is a record of member names and target numbers. Nothing is
  // read from the object yet.
  VarTween* tween(const Dynamic& object, const Dynamic& properties, double duration);
  // Throws gx::Error with the message texts the game shows for a values
  // record that is not a record, a missing member or a non-numeric one.
  void initializeVars();
  void update() override;
  void destroy() override;

  static void registerClass();

  Dynamic _object;
  Dynamic _properties;
  std::vector<std::string> _vars;
  std::vector<double> _startValues;
  std::vector<double> _range;

 private:
  void write(size_t i, double value);

  // Resolved members, parallel to _vars; null entries address record fields.
  std::vector<const Member*> members_;
};

}  // namespace gx::tweens::misc
