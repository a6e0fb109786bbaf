/*
 * Builds a small SVG document around one symbol. The symbol is copied into a group under a new
 * root, and each "#id" met on the way brings its target into the definitions under a new id, which
 * may bring further ones. The copying also collects the class names in use. The style rules are
 * picked by those names, so they can be chosen only after the symbol has been copied. The finished
 * style goes in front of everything else.
 */
#include "baker/pictures/extract.h"

#include <algorithm>
#include <sstream>

#include "baker/fault.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

constexpr size_t npos = std::string_view::npos;

bool IsOurs(std::string_view attribute) {
    // Copies get new ids, and the new root declares the namespace. Dropping the data attributes,
    // the line number among them, keeps the text the same when a symbol merely moves within its
    // file.
    return attribute == "id" || attribute.starts_with("data-") || attribute.starts_with("xmlns");
}

bool SetsViewport(std::string_view attribute) {
    return attribute == "viewBox" || attribute == "width" || attribute == "height" ||
           attribute == "preserveAspectRatio";
}

std::string WithoutComments(std::string style) {
    for (size_t open; (open = style.find("/*")) != npos;) {
        const size_t close = style.find("*/", open);
        style.erase(open, close == npos ? npos : close + 2 - open);
    }
    return style;
}

// Every referenced element is copied under a new id. So sheets, and the members of a family, may use the same ids.
class Extractor {
public:
    std::string Run(const Sheet& sheet, pugi::xml_node symbol, int width, int height) {
        pugi::xml_node root = m_document.append_child("svg");
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        root.append_attribute("width") = width;
        root.append_attribute("height") = height;
        root.append_attribute("viewBox") = symbol.attribute("viewBox").value();
        // The sides were rounded to whole pixels one by one, so their ratio can differ a little
        // from the viewBox. "none" stretches the drawing to fill them exactly.
        root.append_attribute("preserveAspectRatio") = "none";
        m_definitions = root.append_child("defs");

        const auto& scope = sheet.Scope();
        // Attributes already present are kept, so the new root's own come first, then those of the
        // symbol's sheet, then those of the last sheet in scope. For a sheet alone in its scope
        // the second round adds nothing.
        for (const Sheet* source : {&sheet, scope.back()}) CopyAttributes({source, source->Root()}, root, true);
        Copy({&sheet, symbol}, root, true);
        std::string style;
        // The scope is walked backwards so that the symbol's own sheet comes last. Among CSS rules
        // of equal weight the later one wins.
        std::for_each(scope.rbegin(), scope.rend(), [&](const Sheet* source) { style += UsedRules(*source); });
        root.prepend_child("style").text() = style.c_str();

        std::ostringstream text;
        m_document.save(text, "", pugi::format_raw);
        return text.str();
    }

private:
    pugi::xml_node Copy(Sheet::Element from, pugi::xml_node parent, bool asGroup = false) {
        // A symbol is not drawn where it stands, so the copy that should appear becomes a plain
        // group.
        pugi::xml_node copy = parent.append_child(asGroup ? "g" : from.node.name());
        CopyAttributes(from, copy, asGroup);
        for (pugi::xml_node child : from.node) {
            if (child.type() != pugi::node_element) {
                // Style elements are left out, because Run collects the rules separately. Nodes
                // other than elements, such as text, are copied as they are.
                copy.append_copy(child);
            } else if (std::string_view(child.name()) != "style") {
                Copy({from.sheet, child}, copy);
            }
        }
        return copy;
    }

    void CopyAttributes(Sheet::Element from, pugi::xml_node to, bool dropViewport) {
        for (pugi::xml_attribute attribute : from.node.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            if (IsOurs(name) || (dropViewport && SetsViewport(name)) || to.attribute(attribute.name())) continue;
            if (name == "class") {
                for (std::string_view word : Words(value)) m_classes.emplace(word);
            }
            if (name != "href" && name != "xlink:href") {
                // Paint, filters and the like refer to elements by url(#...) inside a value, so
                // any attribute may need rewriting. Both spellings of href are written as plain
                // "href".
                to.append_attribute(attribute.name()) = RewriteUrls(value, from).c_str();
            } else if (value.starts_with('#')) {
                to.append_attribute("href") = ("#" + Import(value.substr(1), from)).c_str();
            } else {
                throw PlacedFault(from.sheet->PlaceOf(from.node), "only \"#id\" can be referenced");
            }
        }
    }

    std::string RewriteUrls(std::string_view text, Sheet::Element referrer) {
        constexpr std::string_view kOpen = "url(#";
        std::string result;
        for (size_t open; (open = text.find(kOpen)) != npos;) {
            result += text.substr(0, open + kOpen.size());
            text.remove_prefix(open + kOpen.size());
            // The id ends before the closing bracket, which stays in the text for the next round.
            // On a fresh extractor "url(#a) url(#b)" becomes "url(#r0) url(#r1)".
            const std::string_view id = text.substr(0, text.find(')'));
            result += Import(id, referrer);
            text.remove_prefix(id.size());
        }
        return result += text;
    }

    // Returns the new id.
    std::string Import(std::string_view id, Sheet::Element referrer) {
        const Sheet::Element target = referrer.sheet->Resolve(std::string(id), referrer.node);
        // A symbol that is used without a size is drawn in its own coordinates.
        const bool asGroup = std::string_view(target.node.name()) == "symbol" && !referrer.node.attribute("width");
        const auto [entry, added] = m_ids.emplace(std::pair(target.node, asGroup), fmt::format("r{}", m_ids.size()));
        // The new id is entered before the element is copied. A second reference finds it and
        // copies nothing, and elements that refer to each other cannot recurse forever. Entries of
        // a map stay where they are, so this one is still good after the nested imports.
        if (added) Copy(target, m_definitions, asGroup).append_attribute("id") = entry->second.c_str();
        return entry->second;
    }

    bool MayMatch(std::string_view selectors) const {
        // One selector of the list is enough, and it may match when each class it names is in use.
        // "g.a .b" needs both a and b, while a selector without a class is always kept. Element
        // names and nesting are not checked, so this can keep too much.
        return std::ranges::any_of(Split(selectors, ','), [&](std::string_view selector) {
            const auto pieces = Split(selector, '.');
            return std::all_of(pieces.begin() + 1, pieces.end(), [&](std::string_view piece) {
                return m_classes.contains(piece.substr(0, piece.find_first_of(" \t\n>+~:[")));
            });
        });
    }

    std::string UsedRules(const Sheet& sheet) {
        const std::string style = WithoutComments(sheet.Style());
        std::string used;
        // Splitting takes the closing brace away, so it is put back below. What follows the last
        // brace holds no opening one and is dropped.
        for (std::string_view rule : Split(style, '}')) {
            const size_t open = rule.find('{');
            if (open != npos && MayMatch(rule.substr(0, open))) {
                // A rule has no element of its own, so its references are looked up from the root
                // of the sheet that wrote it.
                used += RewriteUrls(Trim(rule), {&sheet, sheet.Root()}) + '}';
            }
        }
        return used;
    }

    pugi::xml_document m_document;
    pugi::xml_node m_definitions;
    // The key is the source element and whether it was copied as a group, since one symbol may be
    // needed both ways.
    std::map<std::pair<pugi::xml_node, bool>, std::string> m_ids;
    std::set<std::string, std::less<>> m_classes;
};

}  // namespace

std::string ExtractSymbol(const Sheet& sheet, pugi::xml_node symbol, int width, int height) {
    // A new extractor numbers its ids from r0 again, so the text does not depend on which symbols
    // were extracted before.
    return Extractor().Run(sheet, symbol, width, height);
}

}  // namespace tidehall::baker
