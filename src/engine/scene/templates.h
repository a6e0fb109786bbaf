// Templates: node trees described in XML (see docs/engine.md), read once and copied on demand.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singletion.h"
#include "engine/scene/node.h"

namespace tidehall {

class Theme;

class Templates : public Singletion<Templates> {
public:
    Templates();
    ~Templates() override;

    // The template's own tree, outside the scene, for cloning. A missing or broken one is logged and gives nothing.
    // Paths have no ".xml"; ".prefab" at the end of an archive path is ignored.
    Handle<Node> Load(const std::string& path);
    bool Exists(const std::string& path);
    // Forgets the tree; its copies live on.
    void Unload(const std::string& path);
    std::vector<std::string> AllPaths();

    // Reads a template from a text; `name` is used in messages.
    std::unique_ptr<Node> Parse(std::string_view xml, const std::string& name);

private:
    Theme& GetTheme();

    std::unique_ptr<Theme> m_theme;
    std::map<std::string, std::unique_ptr<Node>> m_loaded;
};

// A copy of the template as the last child of `parent`, or nothing.
Handle<Node> Instantiate(const std::string& path, Node& parent);

// The same, giving the T on the copy's top node.
template <class T>
Handle<T> Instantiate(const std::string& path, Node& parent) {
    const Handle<Node> node = Instantiate(path, parent);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace tidehall
