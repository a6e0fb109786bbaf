#include "framework/utils/xml_tool.h"

#include <pugixml.hpp>
#include <sstream>

namespace tidehall::XmlTool {
namespace {

void Append(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const Element& child : element.children) Append(node, child);
}

Element Convert(pugi::xml_node node) {
    Element element{node.name(), node.text().get()};
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
}

}  // namespace

std::string Write(const Element& root) {
    pugi::xml_document document;
    Append(document, root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

std::optional<Element> Read(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    return Convert(document.document_element());
}

}  // namespace tidehall::XmlTool
