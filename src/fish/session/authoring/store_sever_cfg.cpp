/*
 * Writes the server's XML from the path components and the fish table. It bakes nothing itself:
 * the ids and times must already have been put on the paths by StorePath. The document is built in
 * memory and returned as text, with the paths first and the fish after them.
 */
#include "fish/session/authoring/store_sever_cfg.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/scene/component_type.h"
#include "fish/session/authoring/authoring_scene.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/authoring/store_fish_config.h"
#include "fish/session/authoring/store_path.h"

namespace tidehall {
namespace {

void AddNumber(pugi::xml_node parent, const char* name, auto number) {
    // Formatting with fmt gives a float its shortest exact form, so 3.3 is written as 3.3, with a
    // point in any locale.
    parent.append_child(name).text() = fmt::format("{}", number).c_str();
}

}  // namespace

DEFINE_COMPONENT(StoreSeverCfg, Component, sp, sf)

std::string StoreSeverCfg::Do() const {
    pugi::xml_document document;
    // As the document has a declaration of its own, pugixml adds no default one when saving.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // The bytes are UTF-8 all the same; servers have always been given the file this way.
    declaration.append_attribute("encoding") = "utf-16";

    pugi::xml_node root = document.append_child("GameCFG");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

    pugi::xml_node paths = root.append_child("paths");
    // The same filter as in StorePath, so paths that are switched off, and so not baked, are left
    // out here too.
    for (const CreatePath* path : CollectActive<CreatePath>(sp->GetNode())) {
        const pugi::xml_node item = paths.append_child("PathItem");
        AddNumber(item, "id", path->id);
        AddNumber(item, "time", path->time);
    }
    pugi::xml_node fishs = root.append_child("fishs");
    // The fish rows are made afresh here, in the same way as for the fish table.
    for (const FishData& fish : sf->Do()) {
        pugi::xml_node item = fishs.append_child("FishItem");
        AddNumber(item, "kind", static_cast<int>(fish.id));
        const pugi::xml_node ids = item.append_child("paths");
        for (const int id : fish.paths) AddNumber(ids, "int", id);
    }

    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

}  // namespace tidehall
