/*
 * Holds a version as three numbers and an optional suffix, and turns them into one line of text.
 */
#include "gx/system/GxVersion.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Num.h"

#include <utility>

namespace gx::system {

void GxVersion::construct(std::int32_t major, std::int32_t minor, std::int32_t patch,
                          std::string patchVersion) {
  this->major = major;
  this->minor = minor;
  this->patch = patch;
  this->patchVersion = std::move(patchVersion);
}

std::string GxVersion::toString() const {
  // Version 1, 2, 3 with the suffix "beta" gives "gx 1.2.3-beta"; with an empty suffix the text
  // ends after the 3, without a dash.
  std::string s =
      ENGINE_NAME + " " + formatInt(major) + "." + formatInt(minor) + "." + formatInt(patch);
  if (!patchVersion.empty()) s += "-" + patchVersion;
  return s;
}

void GxVersion::registerClass() {
  // The single default belongs to the last constructor argument, patchVersion; the three numbers
  // must be given.
  ClassBuilder<GxVersion>("gx.system.GxVersion")
      .constructor<std::int32_t, std::int32_t, std::int32_t, std::string>({""})
      .field("major", &GxVersion::major)
      .field("minor", &GxVersion::minor)
      .field("patch", &GxVersion::patch)
      .field("patchVersion", &GxVersion::patchVersion)
      .method("toString", &GxVersion::toString);
}

}  // namespace gx::system
