// Class names as text, for things that are named after their type.
#pragma once

#include <string>
#include <typeinfo>

namespace tidehall {

// Without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace tidehall
