// The braces in content: "{name}" and "{i*120-180}".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tidehall {

using FormulaLookup = std::function<std::optional<std::string>(std::string_view name)>;

// Numbers, names, + - * / %, brackets, and sin, cos (of degrees), floor and abs. Empty when it cannot be worked out.
std::optional<double> EvaluateFormula(std::string_view formula, const FormulaLookup& lookup);

// Replaces each pair of braces by its parameter's text or its formula's value; "{0}" stays, being a format's slot.
// Empty when one of them cannot be worked out.
std::optional<std::string> FillBraces(std::string_view text, const FormulaLookup& lookup);

}  // namespace tidehall
