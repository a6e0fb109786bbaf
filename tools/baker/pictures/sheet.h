// An SVG sheet with its families expanded, and the sheets that it may refer to.
#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace tidehall::baker {

class Sheet {
public:
    struct Element {
        const Sheet* sheet = nullptr;
        pugi::xml_node node;
    };

    explicit Sheet(std::string file);

    pugi::xml_node Root() const { return m_document.document_element(); }
    std::string PlaceOf(pugi::xml_node node) const;
    // The text of all its <style> elements.
    const std::string& Style() const { return m_style; }

    // Itself, what it includes, and last the shared definitions.
    const std::vector<const Sheet*>& Scope() const { return m_scope; }
    // The element of that id that is nearest to the referrer, without being one that holds it. Refuses if none.
    Element Resolve(const std::string& id, pugi::xml_node referrer) const;

private:
    friend class SheetLibrary;

    void NumberLines(const std::string& text);
    void ExpandFamilies(pugi::xml_node node, const std::map<std::string, std::string, std::less<>>& parameters);
    void Index(pugi::xml_node node);

    std::string m_file;
    pugi::xml_document m_document;
    std::multimap<std::string, pugi::xml_node> m_byId;
    std::string m_style;
    std::vector<const Sheet*> m_scope;
};

// Loads each sheet of a folder once.
class SheetLibrary {
public:
    static constexpr const char* kSharedSheet = "defs.svg";

    explicit SheetLibrary(std::string folder) : m_folder(std::move(folder)) {}

    // By its path below the folder.
    const Sheet& Get(const std::string& name);

private:
    std::string m_folder;
    std::map<std::string, std::unique_ptr<Sheet>> m_sheets;
    std::set<std::string> m_begun;
};

}  // namespace tidehall::baker
