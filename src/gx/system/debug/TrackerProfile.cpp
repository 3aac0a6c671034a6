/*
 * Ties a class to the variable names and further classes listed for it, and makes that record
 * usable by name. Both lists are optional, and an absent list is kept apart from an empty one.
 */
#include "gx/system/debug/TrackerProfile.h"

#include <utility>

#include "gx/util/GxStringUtil.h"
#include "gx/util/LabelValuePair.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::debug {

void TrackerProfile::construct(const Class* objectClass_,
                               std::optional<std::vector<std::string>> variables_,
                               std::optional<std::vector<const Class*>> extensions_) {
  objectClass = objectClass_;
  variables = std::move(variables_);
  extensions = std::move(extensions_);
}

// Only the two lists are printed, each converted to a dynamic value first; objectClass does not
// appear in the text.
std::string TrackerProfile::toString() const {
  using util::LabelValuePair;
  return util::GxStringUtil::getDebugString(
      {LabelValuePair::weak("variables", Convert<decltype(variables)>::to(variables)),
       LabelValuePair::weak("extensions", Convert<decltype(extensions)>::to(extensions))});
}

void TrackerProfile::registerClass() {
  // The two defaults belong to the last two parameters, so objectClass has to be given.
  ClassBuilder<TrackerProfile>("gx.system.debug.TrackerProfile")
      .constructor<const Class*, std::optional<std::vector<std::string>>,
                   std::optional<std::vector<const Class*>>>({nullptr, nullptr})
      .field("objectClass", &TrackerProfile::objectClass)
      .field("variables", &TrackerProfile::variables)
      .field("extensions", &TrackerProfile::extensions)
      .method("toString", &TrackerProfile::toString);
}

}  // namespace gx::system::debug
