// Families: many pictures or clips made from one pattern and rows of parameters.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tidehall::baker {

using Parameters = std::map<std::string, std::string, std::less<>>;

// Lists that multiply ("suit=a,b rank=1..13") or a table ("name colour; a #f00; b '#0f0'"). Each row also holds the
// outer parameters, and "#", its own number.
std::vector<Parameters> FamilyRows(std::string_view text, const Parameters& outer = {});

// Replaces each {name} and each {formula}, and refuses what it cannot work out.
std::string Substitute(std::string_view text, const Parameters& parameters);

}  // namespace tidehall::baker
