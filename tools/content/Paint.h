#pragma once

#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace content {

// Role maps: pictures drawn with role letters (hair, skin, tunic, ...) that a
// look turns into palette colours, so one drawing serves several characters.
using Roles = std::map<char, int>;

// Draws rows of role letters at (x, y); letters missing from the roles and
// '.' are left alone.
void paint(Canvas& c, int x, int y, const std::vector<std::string>& rows, const Roles& roles,
           bool flipX = false);

}  // namespace content
