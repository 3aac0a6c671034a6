#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace gx::system {

// The engine's version record; its text is the banner.
class GxVersion : public Object {
  GX_CLASS(GxVersion, Object)
 public:
  void construct(std::int32_t major, std::int32_t minor, std::int32_t patch,
                 std::string patchVersion = "");

  // The engine's name, a space, major.minor.patch, and "-" + patchVersion
  // when there is one.
  std::string toString() const override;

  static void registerClass();

  static inline const std::string ENGINE_NAME = "gx";

  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t patch = 0;
  std::string patchVersion;
};

}  // namespace gx::system
