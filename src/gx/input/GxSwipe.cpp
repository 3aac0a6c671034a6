#include "gx/input/GxSwipe.h"

namespace gx::input {

void GxSwipe::registerClass() {
  ClassBuilder<GxSwipe>("gx.input.GxSwipe").constructor<>();
}

}  // namespace gx::input
