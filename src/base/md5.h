// The MD5 digest, which the servers use for credentials and signatures.
#pragma once

#include <string>
#include <string_view>

namespace tidehall {

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace tidehall
