#pragma once

#include <cstdint>
#include <optional>

#include "gx/interfaces/IGxDestroyable.h"
#include "platform/TextFormat.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::text {

// One formatted stretch of a text sprite's characters: colour, bold and
// italic held in a platform text format (every other attribute unset), the
// stretch from start up to end (character indexes, -1 when not set), and the
// colour the stretch takes in the text's border passes.
class GxTextFormat : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxTextFormat, Object)
 public:
  // Colours keep their low 24 bits; a start or end of -1 or less leaves -1.
  void construct(std::optional<std::int32_t> fontColor = {}, std::optional<bool> bold = {},
                 std::optional<bool> italic = {}, std::optional<std::int32_t> borderColor = {},
                 double start = -1, double end = -1);
  // Drops the format; the range and border colour stay.
  void destroy() override;

  static void registerClass();

  std::int32_t borderColor = 0;
  std::int32_t start = -1;
  std::int32_t end = -1;
  Ref<platform::TextFormat> format;
};

}  // namespace gx::text
