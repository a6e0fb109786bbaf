// Reads template XML and works out its styles, parts, repeats and includes, leaving plain nodes and data.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/markup.h"

namespace tidehall {

// Every failure is a std::runtime_error that names the file and the line.
class Theme {
public:
    // Reads all of theme/. A broken file is logged and left out.
    Theme();

    bool Has(const std::string& path) const;
    Markup Expand(const std::string& path) const;
    Markup Expand(std::string_view xml, const std::string& name) const;
    // The templates that the theme itself declares.
    std::vector<std::string> Paths() const;

private:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    struct Definitions {
        std::map<std::string, Markup> styles, parts;
    };
    struct Declared {
        Markup top;
        Parameters parameters;
    };
    struct Scope;
    class Expander;

    Definitions m_shared;
    std::map<std::string, Declared> m_declared;
};

}  // namespace tidehall
