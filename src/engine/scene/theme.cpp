/*
 * Parses template XML into markup and expands it until only plain nodes and data remain. Reading
 * the theme folder fills the shared styles, parts and declared templates; expansion looks those up
 * later, so the order of theme files does not matter to it. The Expander walks the markup
 * recursively: it fills braces, expands children, applies styles, and then replaces a part or an
 * include by its own top element. A Scope travels down with the parameters, local definitions and
 * slot content that hold at that point.
 */
#include "engine/scene/theme.h"

#include <pugixml.hpp>

#include "base/formula.h"
#include "base/guard.h"
#include "base/log.h"
#include "engine/assets/assets.h"

namespace tidehall {
namespace {

// Limits two things: how deep parts and includes nest, and how many styles one element works
// through. Loops are caught by this count alone, as visited names are not tracked.
constexpr int kDeepestNesting = 40;

// Holds only a view of the text, which must outlive the reader.
class XmlReader {
public:
    XmlReader(std::string_view xml, std::string file) : m_xml(xml), m_file(std::move(file)) {}

    std::vector<Markup> Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(m_xml.data(), m_xml.size());
        if (!result) throw std::runtime_error(fmt::format("{}: {}", Place(result.offset), result.description()));
        return Children(document);
    }

private:
    std::vector<Markup> Children(pugi::xml_node parent) {
        std::vector<Markup> elements;
        for (const pugi::xml_node node : parent.children()) {
            Markup element{.tag = node.name(), .place = Place(node.offset_debug())};
            // By default pugixml leaves comments, the XML declaration and blank text out of the
            // tree, so indentation and comments pass and real text is stopped.
            if (node.type() != pugi::node_element) RejectMarkup(element, "stray text");
            for (const pugi::xml_attribute attribute : node.attributes()) {
                // pugixml accepts a repeated attribute, and Set would let one value silently
                // replace the other.
                if (element.Find(attribute.name())) RejectMarkup(element, fmt::format("{} twice", attribute.name()));
                element.Set(attribute.name(), attribute.value());
            }
            element.children = Children(node);
            elements.push_back(std::move(element));
        }
        return elements;
    }

    // Offsets come in rising order.
    std::string Place(ptrdiff_t offset) {
        // Counts on from the last offset, so a whole file is scanned once. This works because
        // Children asks for a node's place before it goes down into it.
        for (; m_counted < std::min(offset, std::ssize(m_xml)); ++m_counted) m_line += m_xml[m_counted] == '\n';
        return fmt::format("{}:{}", m_file, m_line);
    }

    std::string_view m_xml;
    std::string m_file;
    ptrdiff_t m_counted = 0;
    int m_line = 1;
};

bool IsTrue(std::string_view text) {
    // Looser than the parsing of a bool value: any other text counts as true, even "no".
    return !text.empty() && text != "0" && text != "false";
}

bool HasSlot(const Markup& element) {
    // Looks at the unexpanded body, so a Slot inside a Repeat or within another part's content is
    // found too.
    return element.tag == "Slot" || std::ranges::any_of(element.children, HasSlot);
}

// Scripts and styles add up; any other attribute of `over` replaces the element's.
void LayOver(Markup& element, const Markup& over) {
    for (const auto& [name, value] : over.attributes) {
        // Own "a" and over "b" become "a b"; the later style wins in ApplyStyles, so the user's
        // beats the element's.
        const std::string* own = name == "script" || name == "style" ? element.Find(name) : nullptr;
        element.Set(name, own ? *own + " " + value : value);
    }
    // Later faults then point to where the part or include was used.
    element.place = over.place;
}

}  // namespace

// What names mean at one point of the expansion. The pointers are borrowed from the callers
// further up the stack and hold only while those run.
struct Theme::Scope {
    Parameters parameters;
    const Definitions* local = nullptr;
    const std::vector<Markup>* slot = nullptr;
    // The part being defined, whose name here means the component.
    std::string part;
    int depth = 0;
};

class Theme::Expander {
public:
    explicit Expander(const Theme& theme) : m_theme(theme) {}

    // Takes a Style or Define into the definitions; false for any other element.
    static bool Define(Markup element, Definitions& definitions) {
        if (element.tag != "Style" && element.tag != "Define") return false;
        std::string name = element.Take("name");
        // A style for Label named "big" is stored as "Label.big"; without "for" it is ".big" and
        // suits any tag. Take also removes these attributes, so they do not pass for style values
        // or parameters.
        if (element.tag == "Style") name = element.Take("for") + "." + name;
        if (element.tag == "Define" && element.children.size() != 1) RejectMarkup(element, "needs one top element");
        auto& table = element.tag == "Style" ? definitions.styles : definitions.parts;
        const auto [earlier, isNew] = table.emplace(name, element);
        // Duplicates are refused within one set of definitions. A file may still redefine a shared
        // name, since its own set is separate and is searched first.
        if (!isNew) RejectMarkup(element, name + " is already defined at " + earlier->second.place);
        return true;
    }

    static void Declare(const Markup& element, const Scope& scope, Theme& theme) {
        if (element.tag == "Repeat") {
            // Each round declares its own templates: a count of 3 around the path "ui/star{i}"
            // gives ui/star0, ui/star1 and ui/star2.
            for (const Scope& round : Rounds(Filled(element, scope), scope)) {
                for (const Markup& child : element.children) Declare(child, round, theme);
            }
        } else if (element.tag == "Template" && element.children.size() == 1) {
            const std::string path = Filled(element, scope).Get("path");
            // Only the attributes of the Template element are filled now. The body keeps its
            // braces, and the parameters are stored with it for the time it is expanded.
            if (!theme.m_declared.emplace(path, Declared{element.children[0], scope.parameters}).second) {
                RejectMarkup(element, path + " is declared twice");
            }
        } else if (!Define(element, theme.m_shared)) {
            RejectMarkup(element, "only Style, Define, Repeat and Template (with one top element) may stand here");
        }
    }

    Markup File(const std::string& path, const Markup* over, int depth) const {
        // A template declared in the theme hides a file with the same path.
        if (const auto declared = m_theme.m_declared.find(path); declared != m_theme.m_declared.end()) {
            return Top(declared->second.top, {.parameters = declared->second.parameters, .depth = depth}, path, over);
        }
        const auto xml = Assets::Instance().ReadText(path + ".xml");
        // With an include at hand, the fault can name the line that asked for the template.
        if (!xml && over) RejectMarkup(*over, "no template " + path);
        if (!xml) throw std::runtime_error("no template " + path);
        return Text(*xml, path, over, depth);
    }

    Markup Text(std::string_view xml, const std::string& path, const Markup* over, int depth) const {
        const std::vector<Markup> elements = XmlReader(xml, path + ".xml").Read();
        Definitions local;
        // Everything before the last element must be a definition, and it holds for this file
        // only. There is a last element, since pugixml reports a document without one as an error.
        for (size_t i = 0; i + 1 < elements.size(); ++i) {
            if (!Define(elements[i], local)) RejectMarkup(elements[i], "a template has one top element, the last");
        }
        return Top(elements.back(), {.local = &local, .depth = depth}, path, over);
    }

private:
    Markup Top(Markup top, const Scope& scope, const std::string& path, const Markup* over) const {
        // "ui/shop/Row" is named "Row". Without a slash, rfind gives npos, adding one wraps to 0,
        // and the whole path is the name. An include can still give another name.
        if (!top.Find("name")) top.Set("name", path.substr(path.rfind('/') + 1));
        return Element(top, scope, over);
    }

    // The element without its children, and with its braces filled.
    static Markup Filled(const Markup& source, const Scope& scope) {
        const FormulaLookup lookup = [&](std::string_view name) -> std::optional<std::string> {
            // With size set to "10 20", {size.x} is 10 and {size.y} is 20; a single word serves
            // both axes.
            const bool isAxis = name.ends_with(".x") || name.ends_with(".y");
            const auto at = scope.parameters.find(isAxis ? name.substr(0, name.size() - 2) : name);
            if (at == scope.parameters.end()) return std::nullopt;
            const auto words = Words(at->second);
            if (!isAxis || words.empty()) return at->second;
            return std::string(name.ends_with('x') ? words.front() : words.back());
        };
        // Children are left out because each must be filled in its own scope, which inside a
        // Repeat differs from round to round.
        Markup element{source.tag, source.attributes, {}, source.place};
        for (auto& [name, value] : element.attributes) {
            if (value.find('{') == std::string::npos) continue;
            const auto filled = FillBraces(value, lookup);
            if (!filled) RejectMarkup(source, fmt::format("cannot work out {}=\"{}\"", name, value));
            value = *filled;
        }
        return element;
    }

    static std::vector<Scope> Rounds(const Markup& repeat, const Scope& scope) {
        ExpectAttributes(repeat, {"count", "from", "var", "vars", "rows", "if", "unless"});
        // The split pieces below are views into these two strings, so they must be kept as locals.
        const std::string table = repeat.Get("rows"), header = repeat.Get("vars");
        const std::vector<std::string_view> columns = Words(header);
        std::vector<std::string_view> rows = Split(table, ';');
        // A closing semicolon leaves a blank last row, and so does a missing "rows"; dropping it
        // makes the list empty in the second case, and "count" then decides.
        if (Trim(rows.back()).empty()) rows.pop_back();

        const int from = ReadAttribute(repeat, "from", 0);
        const int count = rows.empty() ? ReadAttribute(repeat, "count", 0) : static_cast<int>(rows.size());
        // Each round starts as a copy of the outer scope, so nested repeats still see the outer
        // counter unless they reuse its name. A negative count gives no rounds.
        std::vector<Scope> rounds(std::max(count, 0), scope);
        for (int i = 0; i < count; ++i) {
            rounds[i].parameters[repeat.Get("var", "i")] = std::to_string(from + i);
            if (rows.empty()) continue;
            const std::vector<std::string_view> cells = ListItems(rows[i]);
            if (cells.size() != columns.size()) RejectMarkup(repeat, fmt::format("bad row \"{}\"", Trim(rows[i])));
            // With vars "id label", the row "7, Sword" sets id to 7 and label to Sword. Cells come
            // after the counter, so a column of the same name replaces it.
            for (size_t c = 0; c < cells.size(); ++c) rounds[i].parameters[std::string(columns[c])] = cells[c];
        }
        return rounds;
    }

    const Markup* Look(std::map<std::string, Markup> Definitions::*table, const std::string& name,
                       const Scope& scope) const {
        // The file's own definitions come before the shared ones and may be absent, as they are
        // for templates declared in the theme.
        for (const Definitions* definitions : {scope.local, &m_theme.m_shared}) {
            if (!definitions) continue;
            if (const auto at = (definitions->*table).find(name); at != (definitions->*table).end()) return &at->second;
        }
        return nullptr;
    }

    // Later styles beat earlier ones. Those that mean nothing for this tag stay in `style`, for a part's top element.
    void ApplyStyles(Markup& element, const std::string& tag, const Scope& scope) const {
        // Works from the last name to the first and never overwrites, so what is written on the
        // element itself beats all styles. For "a b", b sets its values first and a fills only the
        // gaps.
        std::string pending = element.Take("style"), unknown;
        for (int steps = 0; !Trim(pending).empty(); ++steps) {
            if (steps > kDeepestNesting) RejectMarkup(element, "styles include one another");
            const std::string name(Words(pending).back());
            pending.erase(pending.rfind(name));
            const Markup* style = Look(&Definitions::styles, tag + "." + name, scope);
            // A style made for the tag hides a general one with the same name.
            if (!style) style = Look(&Definitions::styles, "." + name, scope);
            if (!style) {
                // Names are met in reverse, so each goes in front to restore the written order.
                unknown = name + " " + unknown;
                continue;
            }
            for (const auto& [key, value] : style->attributes) {
                if (key == "style") {
                    // Goes to the end and is therefore taken next: a style included by b ranks
                    // below b but above a.
                    pending += " " + value;
                } else if (!element.Find(key)) {
                    element.Set(key, value);
                }
            }
        }
        if (!unknown.empty()) element.Set("style", unknown);
    }

    std::vector<Markup> Children(const Markup& source, const Scope& scope) const {
        std::vector<Markup> children;
        for (const Markup& child : source.children) {
            if (child.Find("if") || child.Find("unless")) {
                // The conditions are filled on their own first, so an element that is left out may
                // hold braces that cannot be worked out here.
                const Markup tests = Filled(
                    {child.tag, {{"if", child.Get("if", "1")}, {"unless", child.Get("unless")}}, {}, child.place},
                    scope);
                if (!IsTrue(tests.Get("if")) || IsTrue(tests.Get("unless"))) continue;
            }
            if (child.tag == "Slot") {
                // Slot content was expanded where the part was used, so it is copied unchanged.
                // Outside a part there is none, and the Slot vanishes.
                if (scope.slot) children.insert(children.end(), scope.slot->begin(), scope.slot->end());
            } else if (child.tag == "Repeat") {
                for (const Scope& round : Rounds(Filled(child, scope), scope)) {
                    // The rounds leave no wrapper; their elements become direct children of the
                    // surrounding element.
                    std::ranges::move(Children(child, round), std::back_inserter(children));
                }
            } else {
                children.push_back(Element(child, scope, nullptr));
            }
        }
        return children;
    }

    // `over` is what the user of a part or of an include wrote, with its children already expanded.
    Markup Element(const Markup& source, const Scope& scope, const Markup* over) const {
        if (scope.depth > kDeepestNesting) RejectMarkup(source, "parts or includes contain themselves");
        Markup element = Filled(source, scope);
        element.Take("if");
        element.Take("unless");
        element.children = Children(source, scope);
        if (over) {
            // The user's attributes are styled apart, with the tag of this top element. Laid over
            // afterwards, even a value from the user's style beats one written in the definition.
            Markup styled{over->tag, over->attributes, {}, over->place};
            ApplyStyles(styled, element.tag, scope);
            LayOver(element, styled);
            element.children.insert(element.children.end(), over->children.begin(), over->children.end());
        }
        if (element.tag == "Include") {
            const std::string path = element.Take("template");
            // What is left on the include, with its expanded children, is laid over the top
            // element of the other template.
            return File(path, &element, scope.depth + 1);
        }
        ApplyStyles(element, element.tag, scope);
        // Inside the part Button, the tag Button means the component; without this test the part
        // would expand itself until the depth limit.
        const Markup* part = element.tag == scope.part ? nullptr : Look(&Definitions::parts, element.tag, scope);
        if (part) return Part(*part, std::move(element), scope);
        // Only a plain element may complain about a leftover style, because before that it could
        // still suit the top element of a part.
        if (element.Find("style")) RejectMarkup(element, "unknown style " + element.Get("style"));
        return element;
    }

    Markup Part(const Markup& definition, Markup use, const Scope& outer) const {
        // The definition's own style lies under whatever the user wrote.
        if (const std::string* style = definition.Find("style")) {
            // Applied before the parameters are read, so a style can supply them. Attributes
            // already on the use stay as they are.
            use.Set("style", *style + " " + use.Get("style"));
            ApplyStyles(use, use.tag, outer);
        }
        // Parameters are not inherited: the body sees the part's name and its own parameters, not
        // those around the use.
        Scope scope{.local = outer.local, .part = use.tag, .depth = outer.depth + 1};
        scope.parameters["name"] = use.Get("name", use.tag);
        for (const auto& [name, value] : definition.attributes) {
            if (name == "style") continue;
            // Take removes the value from the use, so a parameter is not also laid over the top
            // element as an attribute. A default may itself have braces, for "name" and for
            // parameters set earlier in this loop.
            scope.parameters[name] =
                use.Find(name) ? use.Take(name) : Filled({use.tag, {{name, value}}, {}, use.place}, scope).Get(name);
        }

        const Markup& top = definition.children.front();
        if (!use.Find("name") && !top.Find("name")) use.Set("name", use.tag);
        std::vector<Markup> slot;
        // With a Slot in the body the user's children go there; without one they stay on the use
        // and Element appends them after the body's own.
        if (HasSlot(top)) slot = std::exchange(use.children, {});
        scope.slot = &slot;
        return Element(top, scope, &use);
    }

    const Theme& m_theme;
};

Theme::Theme() {
    for (const std::string& file : Assets::Instance().List("theme/")) {
        // Guarded file by file, so one fault does not stop the others. Bad XML loses the whole
        // file; a rejected element loses itself and what follows it.
        Guarded([&] {
            const std::string xml = Assets::Instance().ReadText(file).value_or("");
            for (const Markup& element : XmlReader(xml, file).Read()) Expander::Declare(element, {}, *this);
        });
    }
}

bool Theme::Has(const std::string& path) const {
    return m_declared.contains(path) || Assets::Instance().Exists(path + ".xml");
}

Markup Theme::Expand(const std::string& path) const {
    return Expander(*this).File(path, nullptr, 0);
}

Markup Theme::Expand(std::string_view xml, const std::string& name) const {
    return Expander(*this).Text(xml, name, nullptr, 0);
}

std::vector<std::string> Theme::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, declared] : m_declared) paths.push_back(path);
    return paths;
}

}  // namespace tidehall
