// The checks that dialogs apply to typed text.
#pragma once

#include <string>
#include <string_view>

namespace tidehall::GameUtils {

// Display width: a Chinese character counts 2, every other UTF-16 unit 1.
int GetStringLength(std::string_view text);
// The longest start that fits the width, and "..." if that is not all.
std::string SubString(std::string_view text, int width);
// Whether anything in it is not ASCII.
bool IsHasChineseWords(std::string_view text);
// Whether it is all white space.
bool StringIsNull(std::string_view text);
// Whether anything in it is neither a letter nor a number, in any script.
bool StringISSpecial(std::string_view text);
// Whether it is a resident identity number, of 18 or 15 characters.
bool CheckIDCard(std::string_view text);

}  // namespace tidehall::GameUtils
