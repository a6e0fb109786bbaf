// Plays a text of steps, one to a line, on a harness. The steps are listed in docs/testing.md.
#pragma once

#include <iosfwd>

#include "harness/harness.h"

namespace tidehall {

// Stops at the first step that fails, and writes it and the reason to `errors`.
[[nodiscard]] bool RunScript(Harness& harness, std::istream& script, std::ostream& output, std::ostream& errors);

}  // namespace tidehall
