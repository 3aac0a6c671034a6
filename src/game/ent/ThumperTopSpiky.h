#pragma once

#include "game/ent/ThumperTop.h"

namespace game::ent {

// A thumper head with spikes on top: it crushes like the plain head, and a
// player who comes down onto it is thrown up dead, lying flat and spinning.
class ThumperTopSpiky : public ThumperTop {
  GX_CLASS(ThumperTopSpiky, ThumperTop)
 public:
  static constexpr double SPIN = 900;

  std::string getAsset() const override;
  void onCollide(chr::qb::Quelbrand* player) override;

  static void registerClass();
};

}  // namespace game::ent
