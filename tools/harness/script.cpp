/*
 * Reads a script line by line and turns each step into a call on the harness, which does the
 * waiting and the input. Arguments is a cursor over the rest of the line: each read shortens it,
 * so the order of the reads decides which word means what. Whatever goes wrong is thrown, and
 * RunScript reports it with the line it came from.
 */
#include "harness/script.h"

#include <fmt/core.h>

#include <istream>
#include <ostream>

#include "base/text.h"
#include "engine/scene/values.h"

namespace tidehall {
namespace {

// A script's steps have no place in the source.
constexpr Harness::Where kNowhere;

// A comment starts with a "#" that starts a word, and in mid-line also ends it, so that "row#2" and "#1" are none.
std::string_view WithoutComment(std::string_view line) {
    line = Trim(line);
    if (line.starts_with('#')) return {};
    // A find without a match gives npos, the largest value, so the smaller of the two is the first
    // comment or else keeps the whole line. "click row#2 # opens it" becomes "click row#2".
    return Trim(line.substr(0, std::min(line.find(" # "), line.find("\t# "))));
}

// What is left of a step's line.
class Arguments {
public:
    explicit Arguments(std::string_view text) : m_text(text) {}

    bool IsEmpty() const { return m_text.empty(); }
    std::string_view RestOrNothing() { return std::exchange(m_text, {}); }

    std::string_view Rest() {
        if (IsEmpty()) throw StepFailure("an argument is missing");
        return RestOrNothing();
    }

    std::string_view Word() {
        const std::string_view all = Rest();
        const std::string_view word = all.substr(0, all.find_first_of(" \t"));
        m_text = Trim(all.substr(word.size()));
        return word;
    }

    float Number() {
        const std::string_view word = Word();
        const auto number = ParseNumber<float>(word);
        if (!number || !std::isfinite(*number)) throw StepFailure(fmt::format("{} is not a number", word));
        return *number;
    }

    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    // A view into the caller's line, which must outlive it. It never starts with a blank, or Word
    // would return an empty word; the trimming in WithoutComment and Word sees to that.
    std::string_view m_text;
};

Key KeyNamed(std::string_view name) {
    // The position in this list is cast to Key, so the names must keep the order of that enum.
    const int index = IndexOfName(name, {"back", "enter", "tab", "backspace", "delete", "left", "right", "home", "end",
                                         "select-all", "copy", "cut", "paste"});
    if (index < 0) throw StepFailure(fmt::format("there is no key {}", name));
    return static_cast<Key>(index);
}

void RunStep(Harness& harness, Arguments line, std::ostream& output) {
    constexpr float kDragSeconds = 0.3f;
    const std::string_view verb = line.Word();
    if (verb == "wait") {
        harness.Wait(line.Rest(), kNowhere);
    } else if (verb == "gone") {
        harness.Gone(line.Rest(), kNowhere);
    } else if (verb == "see") {
        harness.See(line.Rest(), kNowhere);
    } else if (verb == "click") {
        harness.Click(line.Rest(), kNowhere);
    } else if (verb == "hold") {
        // A path ends at the first blank here, because a number follows. Steps that take a path
        // alone use the rest of the line, so their paths may contain blanks.
        const std::string_view path = line.Word();
        harness.Hold(path, line.Number(), kNowhere);
    } else if (verb == "type") {
        const std::string_view path = line.Word();
        // The text may be missing: the field is then emptied and nothing is typed.
        harness.Type(path, line.RestOrNothing(), kNowhere);
    } else if (verb == "touch") {
        const Vec2 point = line.Point();
        harness.Touch(point, line.NumberOr(0));
    } else if (verb == "drag") {
        const Vec2 from = line.Point(), to = line.Point();
        harness.Drag(from, to, line.NumberOr(kDragSeconds));
    } else if (verb == "key") {
        harness.Press(KeyNamed(line.Word()));
    } else if (verb == "pass") {
        harness.Pass(line.Number());
    } else if (verb == "open") {
        harness.Open(std::string(line.Rest()), kNowhere);
    } else if (verb == "resize") {
        // Serves only to parse the size; the harness's own options stay as they are.
        ClientOptions wanted;
        if (!wanted.SetSize(line.Word())) throw StepFailure("that is not a size such as 1366x768");
        harness.Resize(wanted.width, wanted.height);
    } else if (verb == "restart") {
        harness.Restart();
    } else if (verb == "tree") {
        output << harness.Tree(line.RestOrNothing()) << std::flush;
    } else if (verb == "shot") {
        harness.SavePicture(std::string(line.Rest()));
    } else {
        throw StepFailure(fmt::format("there is no step {}", verb));
    }
    // Checked after the step has been played: "touch 10 20 0 5" touches first and then fails on
    // the 5.
    if (!line.IsEmpty()) throw StepFailure("there are too many arguments");
}

}  // namespace

bool RunScript(Harness& harness, std::istream& script, std::ostream& output, std::ostream& errors) {
    std::string place = "at the start";
    try {
        harness.Start();
        int number = 1;
        for (std::string line; std::getline(script, line); ++number) {
            const std::string_view step = WithoutComment(line);
            // Set before the step runs, so that the handler below can name it. Blank lines and
            // comments are counted too, which keeps the number equal to that in the script.
            place = fmt::format("line {}: {}", number, step);
            if (!step.empty()) RunStep(harness, Arguments(step), output);
        }
        place = "at the end";
        harness.Finish();
        return true;
    } catch (const std::exception& failure) {
        errors << place << '\n' << failure.what() << std::endl;
        return false;
    }
}

}  // namespace tidehall
