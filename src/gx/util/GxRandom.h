#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace gx::util {

// The seeded generator of the engine and the game: a multiplicative
// congruential step (48271, modulo 2^31 - 1) on a global state, so the same
// seed always gives the same sequence. Colours are 32-bit ARGB Ints.
class GxRandom {
 public:
  GxRandom() = delete;

  static constexpr std::int32_t MULTIPLIER = 48271;
  static constexpr std::int32_t MODULUS = 2147483647;

  // The draws themselves; "int" and "float" are reserved words in C++, hence
  // the names.
  // The next state, in [0, 2147483646].
  static std::int32_t nextInt() { return generate(); }
  // The next state / 2147483647, in [0, 1).
  static double nextFloat() { return generate() / 2147483647.0; }

  // An Int in [min, max] (bounds exchanged when reversed) that is not one of
  // the exclusions, which must leave some value of the range free.
  static std::int32_t intRanged(std::int32_t min = 0, std::int32_t max = 2147483647,
                                const std::vector<std::int32_t>& excludes = {});
  // A real in [min, max) that is not one of the exclusions.
  static double floatRanged(double min = 0, double max = 1,
                            const std::vector<double>& excludes = {});
  // True with the given chance in percent; one draw either way.
  static bool chanceRoll(double chance = 50);
  static std::int32_t sign(double chance = 50);
  // An index drawn with probability proportional to its weight. When no index
  // qualifies (rounding at the top of the range, or no positive weight) the
  // last index with a positive weight, else the last index; -1 for no weights.
  static std::int32_t weightedPick(const std::vector<double>& weights);

  // An element between the two positions (the whole list by default), or an
  // empty value when the list is empty or the drawn position lies outside it.
  template <class T>
  static T getObject(const std::vector<T>& list, std::int32_t startIndex = 0,
                     std::int32_t endIndex = 0) {
    if (list.empty()) return T();
    const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
    if (startIndex < 0) startIndex = 0;
    if (endIndex < startIndex) std::swap(startIndex, endIndex);
    if (endIndex <= 0 || endIndex > last) endIndex = last;
    const std::int32_t i = intRanged(startIndex, endIndex);
    return i >= 0 && i <= last ? list[static_cast<std::size_t>(i)] : T();
  }

  // Exchanges two drawn positions, count times, in place. An empty list is
  // returned as it is, without drawing.
  template <class T>
  static std::vector<T>& shuffleArray(std::vector<T>& list, std::int32_t count) {
    if (list.empty()) return list;
    const std::int32_t last = static_cast<std::int32_t>(list.size()) - 1;
    for (std::int32_t n = 0; n < count; ++n) {
      _intHelper2 = intRanged(0, last);
      _intHelper3 = intRanged(0, last);
      std::swap(list[static_cast<std::size_t>(_intHelper2)],
                list[static_cast<std::size_t>(_intHelper3)]);
    }
    return list;
  }

  // A random colour with every component in [min, max]; alpha 1 means opaque
  // like 255. With greyScale one draw serves red, green and blue.
  static std::int32_t color(std::int32_t min = 0, std::int32_t max = 255, std::int32_t alpha = 255,
                            bool greyScale = false);
  // A random colour with a range per component; an alpha bound of -1 is 255.
  static std::int32_t colorExt(std::int32_t minR = 0, std::int32_t maxR = 255,
                               std::int32_t minG = 0, std::int32_t maxG = 255,
                               std::int32_t minB = 0, std::int32_t maxB = 255,
                               std::int32_t minA = -1, std::int32_t maxA = -1);

  // Seeds from the seed source; the new seed.
  static std::int32_t resetGlobalSeed();
  // Where resetGlobalSeed takes its seeds: the system's random device when
  // null (a real game), or a fixed source so that a run repeats exactly
  // (the headless runner).
  static void set_seedSource(std::function<std::int32_t()> source);
  // Seeds 1, helpers 0 and the system's source, as at program start.
  static void resetStatics();
  // A value of 0 or less becomes 1; restarts the sequence.
  static std::int32_t set_globalSeed(std::int32_t value);

  static inline std::int32_t globalSeed = 1;
  static inline std::int32_t _internalSeed = 1;

  // Last results, kept instead of allocating.
  static inline std::int32_t _intHelper = 0;
  static inline std::int32_t _intHelper2 = 0;
  static inline std::int32_t _intHelper3 = 0;
  static inline double _floatHelper = 0;
  static inline std::int32_t _red = 0;
  static inline std::int32_t _green = 0;
  static inline std::int32_t _blue = 0;
  static inline std::int32_t _alpha = 0;

 private:
  static inline std::function<std::int32_t()> _seedSource;
  // The product wraps to 32 bits before the remainder, as the sequence
  // depends on it; the remainder keeps the product's sign and loses bit 31.
  static std::int32_t generate() {
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(_internalSeed) *
                                                   static_cast<std::uint32_t>(MULTIPLIER));
    return _internalSeed = (product % MODULUS) & 0x7FFFFFFF;
  }
  static std::int32_t composeColor(std::int32_t alpha);
};

}  // namespace gx::util
