#include "baker/family.h"

#include <cmath>
#include <numbers>

#include "baker/fault.h"
#include "baker/sources.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

constexpr int kLongestRange = 10000;

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Parameters& parameters)
        : m_whole(text), m_rest(text), m_parameters(parameters) {}

    double Evaluate() {
        const double value = Sum();
        if (!Trim(m_rest).empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { Refuse("cannot work out {{{}}}", m_whole); }

    bool Take(char sign) {
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(sign)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        constexpr double kDegree = std::numbers::pi / 180;
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Fail();
            return value;
        }
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of("+-*/%() "));
        m_rest.remove_prefix(word.size());
        if (word == "sin") return std::sin(Factor() * kDegree);
        if (word == "cos") return std::cos(Factor() * kDegree);
        if (word == "floor") return std::floor(Factor());
        const auto named = m_parameters.find(word);
        const auto number = ParseNumber<double>(named == m_parameters.end() ? word : named->second);
        if (!number) Fail();
        return *number;
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Parameters& m_parameters;
};

std::vector<std::string> ListValues(std::string_view list) {
    std::vector<std::string> values;
    for (std::string_view item : Split(list, ',')) {
        const size_t dots = item.find("..");
        if (dots == std::string_view::npos) {
            values.emplace_back(item);
            continue;
        }
        const auto first = ParseNumber<int>(item.substr(0, dots)), last = ParseNumber<int>(item.substr(dots + 2));
        if (!first || !last || *last < *first || int64_t{*last} - *first > kLongestRange) {
            Refuse("\"{}\" is no range", item);
        }
        const size_t digits = item.starts_with('0') ? dots : 1;
        for (int64_t n = *first; n <= *last; ++n) values.push_back(fmt::format("{:0{}}", n, digits));
    }
    return values;
}

std::vector<Parameters> MultiplyLists(std::string_view text) {
    std::vector<Parameters> rows(1);
    for (std::string_view list : Words(text)) {
        const size_t equals = list.find('=');
        if (equals == std::string_view::npos) Refuse("\"{}\" is not name=values", list);
        std::vector<Parameters> product;
        for (const Parameters& row : rows) {
            for (const std::string& value : ListValues(list.substr(equals + 1))) {
                product.emplace_back(row)[std::string(list.substr(0, equals))] = value;
            }
        }
        rows = std::move(product);
    }
    return rows;
}

std::vector<std::vector<std::string>> TableCells(std::string_view text) {
    std::vector<std::vector<std::string>> lines(1);
    while (!(text = Trim(text)).empty()) {
        size_t used = 1;
        if (text[0] == ';') {
            lines.emplace_back();
        } else if (text[0] == '\'') {
            const size_t close = text.find('\'', 1);
            if (close == std::string_view::npos) Refuse("a quote is not closed");
            lines.back().emplace_back(text.substr(1, close - 1));
            used = close + 1;
        } else {
            used = lines.back().emplace_back(text.substr(0, text.find_first_of(" \t\n;"))).size();
        }
        text.remove_prefix(used);
    }
    return lines;
}

std::vector<Parameters> TableRows(std::string_view text) {
    const auto lines = TableCells(text);
    const auto& names = lines.front();
    std::vector<Parameters> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        if (lines[i].size() != names.size()) Refuse("row {} has {} cells, not {}", i, lines[i].size(), names.size());
        Parameters& row = rows.emplace_back();
        for (size_t column = 0; column < names.size(); ++column) row[names[column]] = lines[i][column];
    }
    return rows;
}

}  // namespace

std::vector<Parameters> FamilyRows(std::string_view text, const Parameters& outer) {
    auto rows = text.find(';') == std::string_view::npos ? MultiplyLists(text) : TableRows(text);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]["#"] = std::to_string(i);
        rows[i].insert(outer.begin(), outer.end());
    }
    return rows;
}

std::string Substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) Refuse("a brace is not closed");
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        if (const auto named = parameters.find(inside); named != parameters.end()) {
            result += named->second;
        } else {
            constexpr double kPrecision = 1e4;
            // Adding zero turns -0 into 0.
            result += fmt::format(
                "{}", std::round(Arithmetic(inside, parameters).Evaluate() * kPrecision) / kPrecision + 0.0);
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace tidehall::baker
