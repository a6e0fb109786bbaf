/*
 * Turns the text of a family into rows of parameters, and fills patterns from such a row. A ";" in
 * the text marks a table, whose first line names the columns; without one the text is read as
 * lists to be multiplied. Either way the rows are then numbered and joined with the outer
 * parameters. Bad text is refused, not skipped.
 */
#include "baker/family.h"

#include "baker/fault.h"
#include "base/formula.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

// Compared with the distance between the ends, so 0..10000 is still accepted.
constexpr int kLongestRange = 10000;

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
        // A leading zero sets the width: "01..13" gives 01, 02 and so on to 13, while "1..13"
        // starts with a plain 1. The wider type of n lets the loop end even when the last value is
        // the largest int.
        const size_t digits = item.starts_with('0') ? dots : 1;
        for (int64_t n = *first; n <= *last; ++n) values.push_back(fmt::format("{:0{}}", n, digits));
    }
    return values;
}

std::vector<Parameters> MultiplyLists(std::string_view text) {
    // One empty row to multiply from. "suit=a,b rank=1..2" makes it two rows, then four: a1, a2,
    // b1, b2, with the last list changing fastest.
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
        // Each turn must use up at least one character. A cell in quotes may hold spaces or ";"
        // and may be empty.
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
        // Lets a table end with ";" without gaining a row.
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
        // Set before the outer parameters, because insert keeps what is already there. A row's own
        // number and values thus win over outer ones of the same name.
        rows[i]["#"] = std::to_string(i);
        rows[i].insert(outer.begin(), outer.end());
    }
    return rows;
}

std::string Substitute(std::string_view text, const Parameters& parameters) {
    const auto filled = FillBraces(text, [&](std::string_view name) {
        const auto named = parameters.find(name);
        return named == parameters.end() ? std::nullopt : std::optional(named->second);
    });
    if (!filled) Refuse("cannot work out the braces in \"{}\"", text);
    return *filled;
}

}  // namespace tidehall::baker
