/*
 * Loads SVG sheets and finds the elements that their references mean. A sheet is parsed, its
 * elements are given their line numbers, families are expanded into copies, and then ids and style
 * text are indexed. That order matters: the numbers come from offsets in the source, which copies
 * cannot be relied on to have, and the index must see the copies. SheetLibrary loads each sheet
 * once and builds its scope from what it includes, and Resolve searches that scope in order.
 */
#include "baker/pictures/sheet.h"

#include <algorithm>
#include <filesystem>

#include "baker/family.h"
#include "baker/fault.h"
#include "baker/sources.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

constexpr const char* kLine = "data-line";
constexpr const char* kEach = "data-each";

// A node also holds itself.
bool Holds(pugi::xml_node outer, pugi::xml_node node) {
    while (node && node != outer) node = node.parent();
    return node == outer;
}

// How many levels above the referrer the first element lies that also holds the candidate.
int Distance(pugi::xml_node referrer, pugi::xml_node candidate) {
    // A candidate inside the referrer is at 0, a sibling at 1, since only their parent holds both.
    int levels = 0;
    for (; referrer && !Holds(referrer, candidate); referrer = referrer.parent()) ++levels;
    return levels;
}

void SubstituteIn(auto target, const Parameters& parameters) {
    const std::string_view value = target.value();
    if (value.find('{') != std::string_view::npos) target.set_value(Substitute(value, parameters).c_str());
}

}  // namespace

Sheet::Sheet(std::string file) : m_file(std::move(file)), m_scope{this} {
    const std::string text = ReadSource(m_file);
    ParseXml(m_document, text, m_file);
    // A family at the root would put its rows in place of the one root element.
    if (std::string_view(Root().name()) != "svg" || Root().attribute(kEach)) {
        throw PlacedFault(m_file, "the root must be one <svg>");
    }
    NumberLines(text);
    ExpandFamilies(Root(), {});
    Index(Root());
}

// As an attribute, because that survives the copying of a family's pattern.
void Sheet::NumberLines(const std::string& text) {
    ptrdiff_t counted = 0, line = 1;
    // Returning false keeps find_node going through the whole tree in document order. The offset
    // therefore only moves forward, and each newline is counted once. The max stops the range from
    // running backwards.
    m_document.find_node([&](pugi::xml_node node) {
        if (node.type() != pugi::node_element) return false;
        const ptrdiff_t offset = std::max(node.offset_debug(), counted);
        line += std::count(text.begin() + counted, text.begin() + offset, '\n');
        counted = offset;
        node.append_attribute(kLine) = line;
        return false;
    });
}

std::string Sheet::PlaceOf(pugi::xml_node node) const {
    return fmt::format("{}:{}", m_file, node.attribute(kLine).value());
}

void Sheet::ExpandFamilies(pugi::xml_node node, const Parameters& parameters) {
    // Braces in a style belong to CSS and are no parameters.
    if (std::string_view(node.name()) == "style") return;
    if (node.type() != pugi::node_element) {
        if (!parameters.empty()) SubstituteIn(node, parameters);
        return;
    }
    // The calls are nested, but a fault keeps the innermost place, because At does not catch one
    // that is placed already.
    At(PlaceOf(node), [&] {
        if (const pugi::xml_attribute each = node.attribute(kEach)) {
            const auto rows = FamilyRows(Substitute(each.value(), parameters), parameters);
            // The attribute must go before the copying, or each copy would expand as a family
            // again without end. Copies go in before the original, which keeps the rows in order,
            // and then the original is removed.
            node.remove_attribute(each);
            for (const Parameters& row : rows) ExpandFamilies(node.parent().insert_copy_before(node, node), row);
            node.parent().remove_child(node);
            return;
        }
        for (pugi::xml_attribute attribute : node.attributes()) SubstituteIn(attribute, parameters);
        // The children are listed first, because expanding one adds and removes siblings during
        // the walk.
        for (pugi::xml_node child : std::vector(node.begin(), node.end())) ExpandFamilies(child, parameters);
    });
}

void Sheet::Index(pugi::xml_node node) {
    const std::string_view name = node.name();
    if (name == "feDropShadow") {
        throw PlacedFault(PlaceOf(node), "feDropShadow is not drawn: use a blur, an offset and a merge");
    }
    if (name == "style") m_style += node.text().get();
    // Copies of a family repeat their ids, so one id can have several entries. Resolve chooses
    // among them.
    if (const pugi::xml_attribute id = node.attribute("id")) m_byId.emplace(id.value(), node);
    for (pugi::xml_node child : node) Index(child);
}

Sheet::Element Sheet::Resolve(const std::string& id, pugi::xml_node referrer) const {
    for (const Sheet* sheet : m_scope) {
        pugi::xml_node nearest;
        const auto [first, last] = sheet->m_byId.equal_range(id);
        for (auto entry = first; entry != last; ++entry) {
            const pugi::xml_node candidate = entry->second;
            // An element around the referrer is passed over, since it would end up containing
            // itself.
            if (Holds(candidate, referrer)) continue;
            // Two family copies may each hold a gradient "g" beside a shape. From the second shape
            // its own gradient is at distance 1 and the other at 2, so each copy uses its own.
            if (!nearest || Distance(referrer, candidate) < Distance(referrer, nearest)) nearest = candidate;
        }
        if (nearest) return {sheet, nearest};
    }
    throw PlacedFault(PlaceOf(referrer), fmt::format("nothing has the id \"{}\"", id));
}

const Sheet& SheetLibrary::Get(const std::string& name) {
    if (const auto loaded = m_sheets.find(name); loaded != m_sheets.end()) return *loaded->second;
    // A name that was begun but has no finished sheet is either still loading further up the calls
    // or failed before. Both are refused, so includes cannot go round in a circle and a broken
    // sheet is not read again.
    if (!m_begun.insert(name).second) Refuse("{} is broken or includes itself", name);

    auto sheet = std::make_unique<Sheet>(m_folder + name);
    const Sheet* shared =
        name != kSharedSheet && std::filesystem::exists(m_folder + kSharedSheet) ? &Get(kSharedSheet) : nullptr;
    for (std::string_view included : Words(sheet->Root().attribute("data-include").value())) {
        for (const Sheet* other : Get(std::string(included)).Scope()) {
            // The included sheet's whole scope is taken over, each sheet once. The shared sheet is
            // held back and added last, so that the others win over it and it stays at the end of
            // the scope.
            if (other != shared && std::ranges::count(sheet->m_scope, other) == 0) sheet->m_scope.push_back(other);
        }
    }
    if (shared) sheet->m_scope.push_back(shared);
    // Scopes hold bare pointers to sheets, the sheet's own among them. The unique_ptr keeps each
    // sheet at one address while the table grows.
    return *(m_sheets[name] = std::move(sheet));
}

}  // namespace tidehall::baker
