/*
 * Keeps one built tree for each template path and copies it for users. Load builds at the first
 * request through the theme, which is itself read at first use; Parse takes the same route but
 * gives the tree away uncached. Keys drop ".prefab", so both spellings of a path share one entry.
 */
#include "engine/scene/templates.h"

#include "base/guard.h"
#include "engine/assets/assets.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/theme.h"

namespace tidehall {
namespace {

std::string Without(const std::string& path, std::string_view ending) {
    return path.ends_with(ending) ? path.substr(0, path.size() - ending.size()) : path;
}

std::string Key(const std::string& path) {
    return Without(path, ".prefab");
}

}  // namespace

Templates::Templates() {
    // Built-in templates stay: a download cannot change them, and callers may hold them.
    Assets::Instance().OnReload.Add(this, [this] {
        std::erase_if(m_loaded, [](const auto& entry) { return entry.first.starts_with("Assets/"); });
    });
}

// Defined here because the header only declares Theme, and destroying the unique_ptr needs the
// full type.
Templates::~Templates() = default;

Theme& Templates::GetTheme() {
    if (!m_theme) m_theme = std::make_unique<Theme>();
    return *m_theme;
}

Handle<Node> Templates::Load(const std::string& path) {
    std::unique_ptr<Node>& tree = m_loaded[Key(path)];
    // A failed build leaves the entry null, so the caller gets nothing and the next Load tries
    // again.
    if (!tree) Guarded([&] { tree = BuildTemplate(GetTheme().Expand(Key(path))); });
    return tree.get();
}

bool Templates::Exists(const std::string& path) {
    return GetTheme().Has(Key(path));
}

void Templates::Unload(const std::string& path) {
    m_loaded.erase(Key(path));
}

std::vector<std::string> Templates::AllPaths() {
    std::vector<std::string> paths = GetTheme().Paths();
    for (const std::string& file : Assets::Instance().List("")) {
        // Tables may be XML too; they lie with the others of their kind.
        const bool isTable = file.starts_with("Assets/ConfigTool/");
        // Theme files and fragments are ingredients of templates, so they are not listed as
        // templates themselves.
        const bool isPiece = file.starts_with("theme/") || file.find("/fragments/") != std::string::npos;
        if (file.ends_with(".xml") && !isPiece && !isTable) paths.push_back(Without(file, ".xml"));
    }
    return paths;
}

std::unique_ptr<Node> Templates::Parse(std::string_view xml, const std::string& name) {
    std::unique_ptr<Node> tree;
    Guarded([&] { tree = BuildTemplate(GetTheme().Expand(xml, name)); });
    return tree;
}

Handle<Node> Instantiate(const std::string& path, Node& parent) {
    const Handle<Node> original = Templates::Instance().Load(path);
    return original ? &original->Clone(parent) : nullptr;
}

}  // namespace tidehall
