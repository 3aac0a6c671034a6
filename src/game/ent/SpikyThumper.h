#pragma once

#include "game/ent/Thumper.h"

namespace game::ent {

// A thumper whose head carries spikes on top.
class SpikyThumper : public Thumper {
  GX_CLASS(SpikyThumper, Thumper)
 public:
  void setupTop() override;

  static void registerClass();
};

}  // namespace game::ent
