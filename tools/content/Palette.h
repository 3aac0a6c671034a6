#pragma once

#include <cstdint>

namespace content {

// The one 16-colour palette every picture of the game is drawn in. Pixel maps
// name a colour by its letter; '.' and ' ' are transparent.
//
//   k 140C1C black        p 442434 plum        n 30346D navy      g 4E4A4E grey
//   b 854C30 brown        d 346524 dark green  r D04648 red       o 757161 olive
//   u 597DCE blue         a D27D2C amber       s 8595A1 steel     l 6DAA2C leaf
//   f D2AA99 flesh        c 6DC2CA cyan        y DAD45E yellow    w DEEED6 white
enum Colour : std::int8_t { CLEAR = -1, K = 0, P, N, G, B, D, R, O, U, A, S, L, F, C, Y, W };

inline constexpr std::uint32_t PALETTE[16] = {
    0xFF140C1C, 0xFF442434, 0xFF30346D, 0xFF4E4A4E, 0xFF854C30, 0xFF346524, 0xFFD04648, 0xFF757161,
    0xFF597DCE, 0xFFD27D2C, 0xFF8595A1, 0xFF6DAA2C, 0xFFD2AA99, 0xFF6DC2CA, 0xFFDAD45E, 0xFFDEEED6};

inline constexpr char LETTERS[] = "kpngbdrouaslfcyw";

// The colour index of a pixel-map letter; CLEAR for '.', ' ' and unknown letters.
inline int colourOf(char c) {
  for (int i = 0; i < 16; ++i)
    if (LETTERS[i] == c) return i;
  return CLEAR;
}

}  // namespace content
