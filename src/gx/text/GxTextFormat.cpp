/*
 * Builds the format of one character range and registers a factory that makes such ranges from
 * dynamic arguments. construct keeps unset attributes unset in the platform format, and the
 * factory passes missing arguments on in the same unset form.
 */
#include "gx/text/GxTextFormat.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::text {

void GxTextFormat::construct(std::optional<std::int32_t> fontColor, std::optional<bool> bold,
                             std::optional<bool> italic, std::optional<std::int32_t> border,
                             double startIndex, double endIndex) {
  end = start = -1;
  std::optional<std::uint32_t> color;
  // An absent colour stays unset in the format, whereas an absent border colour becomes 0 below.
  if (fontColor) color = static_cast<std::uint32_t>(*fontColor) & 0xFFFFFFu;
  format = make<platform::TextFormat>(std::nullopt, std::nullopt, color, bold, italic);
  // Index 0 is a valid start, so the test is against -1 and not against zero.
  if (startIndex > -1) start = toInt(startIndex);
  if (endIndex > -1) end = toInt(endIndex);
  borderColor = border ? (*border & 0xFFFFFF) : 0;
}

void GxTextFormat::destroy() {
  format = nullptr;
}

namespace {
template <class T>
std::optional<T> optionalArg(const Args& args, std::size_t i) {
  // A missing argument and an explicit null mean the same, so a caller can skip one by passing
  // null.
  if (i >= args.size() || args[i].isNull()) return std::nullopt;
  if constexpr (std::is_same_v<T, bool>)
    return args[i].toBool();
  else
    return args[i].toInt();
}
}  // namespace

void GxTextFormat::registerClass() {
  ClassBuilder<GxTextFormat>("gx.text.GxTextFormat")
      .implements<interfaces::IGxDestroyable>()
      .factory([](Args args) -> Ref<Object> {
        // Six is the full parameter count of construct; further arguments are rejected, not
        // dropped.
        if (args.size() > 6) throw ArgumentCountError(6, static_cast<int>(args.size()));
        const double s = args.size() > 4 && !args[4].isNull() ? args[4].toFloat() : -1;
        const double e = args.size() > 5 && !args[5].isNull() ? args[5].toFloat() : -1;
        return make<GxTextFormat>(optionalArg<std::int32_t>(args, 0), optionalArg<bool>(args, 1),
                                  optionalArg<bool>(args, 2), optionalArg<std::int32_t>(args, 3), s,
                                  e);
      })
      .field("borderColor", &GxTextFormat::borderColor)
      .field("start", &GxTextFormat::start)
      .field("end", &GxTextFormat::end)
      .field("format", &GxTextFormat::format)
      .method("destroy", &GxTextFormat::destroy);
}

}  // namespace gx::text
