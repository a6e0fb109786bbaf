/*
 * Works out formulas by recursive descent and fills them into texts. Sum calls Product and Product
 * calls Term, which gives * / % their precedence over + and -, and a bracket leads back to Sum.
 * Each method takes what it has read off the front of m_text. Faults travel as NaN through the
 * arithmetic, so that only EvaluateFormula has to test for them.
 */
#include "base/formula.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "base/text.h"

namespace tidehall {
namespace {

// A fault is a NaN, which then spreads to the result by itself.
constexpr double kFault = std::numeric_limits<double>::quiet_NaN();

class FormulaReader {
public:
    FormulaReader(std::string_view text, const FormulaLookup& lookup) : m_text(text), m_lookup(lookup) {}

    double Whole() {
        const double value = Sum();
        // Text left over is a fault: "2 3" stops after the 2.
        return Trim(m_text).empty() ? value : kFault;
    }

private:
    bool Accept(char symbol) {
        m_text = Trim(m_text);
        if (!m_text.starts_with(symbol)) return false;
        m_text.remove_prefix(1);
        return true;
    }

    double Sum() {
        double value = Product();
        // Looping instead of recursing groups from the left: 10-4-3 is 6-3, which is 3.
        for (;;) {
            if (Accept('+')) {
                value += Product();
            } else if (Accept('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Term();
        for (;;) {
            if (Accept('*')) {
                value *= Term();
            } else if (Accept('/')) {
                value /= Term();
            } else if (Accept('%')) {
                value = std::fmod(value, Term());
            } else {
                return value;
            }
        }
    }

    double Bracketed() {
        const double value = Sum();
        return Accept(')') ? value : kFault;
    }

    double Term() {
        // The sign belongs to the term alone, so 2*-3 is read as well.
        if (Accept('-')) return -Term();
        if (Accept('(')) return Bracketed();
        // The word ends at a space, an operator or a bracket; if an opening bracket follows, it is
        // a function's name.
        const std::string_view word = m_text.substr(0, m_text.find_first_of(" +-*/%()"));
        m_text.remove_prefix(word.size());
        if (Accept('(')) return Call(word, Bracketed());
        // A parameter goes before a number of the same spelling, and its text must be a plain
        // number, as it is not evaluated as a formula. With i as "3", i*120-180 gives 180.
        return ParseNumber<double>(m_lookup(word).value_or(std::string(word))).value_or(kFault);
    }

    static double Call(std::string_view function, double value) {
        if (function == "sin") return std::sin(value * std::numbers::pi / 180);
        if (function == "cos") return std::cos(value * std::numbers::pi / 180);
        if (function == "floor") return std::floor(value);
        if (function == "abs") return std::abs(value);
        return kFault;
    }

    std::string_view m_text;
    const FormulaLookup& m_lookup;
};

}  // namespace

std::optional<double> EvaluateFormula(std::string_view formula, const FormulaLookup& lookup) {
    const double value = FormulaReader(formula, lookup).Whole();
    // Turns away infinity along with NaN, so 1/0 has no value.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<std::string> FillBraces(std::string_view text, const FormulaLookup& lookup) {
    std::string filled;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        // A brace that is never closed is ordinary text, and the rest is kept as it stands.
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        filled += text.substr(0, open);
        if (const auto parameter = lookup(inside)) {
            // The parameter's text goes straight to the result, so braces inside it are not filled
            // in turn.
            filled += *parameter;
        } else if (inside.find_first_not_of("0123456789") == std::string_view::npos) {
            filled += text.substr(open, close - open + 1);
        } else if (const auto value = EvaluateFormula(inside, lookup)) {
            // Rounds to four places, so 1/3 becomes 0.3333. Adding 0.0 turns a negative zero, as
            // from -0.00001, into a plain 0.
            filled += fmt::format("{}", std::round(*value * 1e4) / 1e4 + 0.0);
        } else {
            return std::nullopt;
        }
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

}  // namespace tidehall
