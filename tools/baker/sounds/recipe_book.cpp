/*
 * Reads a text of sound recipes and composes each into a score. The constructor goes through the
 * paragraphs in order, as a folder or a family of parameters affects the recipes below it. Compose
 * reads a recipe's options, has ComposeVoice build each voice from an instrument or from another
 * recipe, and merges their notes. Using another recipe leads back into Compose, but reaches only
 * recipes further up or in the library.
 */
#include "baker/sounds/recipe_book.h"

#include <algorithm>
#include <cmath>

#include "baker/family.h"
#include "baker/fault.h"
#include "baker/sounds/notation.h"
#include "baker/sources.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

using Line = Recipe::Line;
// A line at the margin and the indented ones below it.
using Paragraph = std::vector<Line>;

constexpr float kEffectStep = 0.08f;
constexpr float kEighthAtOneBeatAMinute = 30;
constexpr float kLongestClip = 180;
constexpr float kEffectReverb = 0.1f;
constexpr float kLoopReverb = 0.3f;

// The words of a line: "name=value" options, and the others in order.
class Phrase {
public:
    // Keeps views into the text, which must therefore outlive the phrase. Of an option given twice
    // the last counts.
    explicit Phrase(std::string_view text) {
        for (std::string_view word : Words(text)) {
            const size_t equals = word.find('=');
            if (equals == std::string_view::npos) {
                words.push_back(word);
            } else {
                m_options[word.substr(0, equals)] = word.substr(equals + 1);
            }
        }
    }

    // Removes the option, so that whatever remains at the end is one that nobody asked for.
    std::string_view TakeText(std::string_view name) {
        const auto option = m_options.extract(name);
        return option ? option.mapped() : std::string_view();
    }

    // The fallback is not held to the range, so a value outside it can stand for "not given", as 0
    // does for the tempo.
    float Take(std::string_view name, float fallback, float lowest, float highest) {
        if (!m_options.contains(name)) return fallback;
        const float value = ReadNumber(TakeText(name));
        if (value < lowest || value > highest) Refuse("{} must be from {} to {}", name, lowest, highest);
        return value;
    }

    // Call it after every Take, or it refuses valid options.
    void RefuseLeftOvers() const {
        if (!m_options.empty()) Refuse("no option \"{}\" here", m_options.begin()->first);
    }

    std::vector<std::string_view> words;

private:
    std::map<std::string_view, std::string_view> m_options;
};

std::vector<Paragraph> ReadParagraphs(const std::string& file) {
    const std::string text = ReadSource(file);
    std::vector<Paragraph> paragraphs;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Skipped lines count too, so that places match the file.
        ++number;
        // A comment needs a space on both sides of its sign, which leaves the sharp in "C#4"
        // alone.
        const std::string_view content = Trim(line.substr(0, line.find(" # ")));
        if (content.empty() || content.starts_with('#')) continue;
        // Trim has moved the start unless the line is at the margin. The very first line opens a
        // paragraph even if it is indented, so that there is one to add to.
        if (paragraphs.empty() || content.data() == line.data()) paragraphs.emplace_back();
        paragraphs.back().push_back({fmt::format("{}:{}", file, number), std::string(content)});
    }
    return paragraphs;
}

// What follows the keyword, or nothing if the paragraph begins otherwise.
std::optional<std::string> Directive(const Paragraph& paragraph, std::string_view keyword) {
    if (Words(paragraph.front().text).front() != keyword) return std::nullopt;
    std::string text;
    // A directive may run on over indented lines, which are joined by spaces.
    for (const Line& line : paragraph) text += line.text + ' ';
    return std::string(Trim(std::string_view(text).substr(keyword.size())));
}

void AddVoices(Recipe& recipe, const Line& line) {
    for (std::string_view text : Split(line.text, ';')) {
        if ((text = Trim(text)).empty()) continue;
        // A part that begins with a bar goes on with the voice before it, even across lines, and
        // that voice keeps the place where it began.
        if (text.starts_with('|') && !recipe.voices.empty()) {
            recipe.voices.back().text += fmt::format(" {}", text);
        } else {
            recipe.voices.push_back({line.place, std::string(text)});
        }
    }
}

// Takes its own copy of the lines, because filling in the parameters changes them and each row of
// a family needs the raw text.
Recipe ReadRecipe(Paragraph lines, const std::string& folder, const Parameters& parameters) {
    for (Line& line : lines) line.text = At(line.place, [&] { return Substitute(line.text, parameters); });
    const std::string head = lines.front().text;
    const size_t colon = head.find(':');
    if (colon == std::string::npos) Refuse("a recipe begins \"name:\"");

    Recipe recipe{.options = {lines.front().place, ""}};
    const bool isDefinition = head.starts_with("define ");
    for (std::string_view word : Words(std::string_view(head).substr(0, colon))) {
        // Options are only gathered here; Compose reads them.
        if (word == "loop" || word.find('=') != std::string_view::npos) {
            recipe.options.text += fmt::format("{} ", word);
        } else if (word != "define") {
            recipe.names.emplace_back(word);
            const bool hasEnding = word.find('.') != std::string_view::npos;
            // A definition gets names that others can use, but no paths. A name with a dot keeps
            // its own ending.
            if (!isDefinition) recipe.paths.push_back(LogicalPath(folder, word) + (hasEnding ? "" : ".mp3"));
        }
    }
    // What is left after the colon is read as voices, just like the indented lines.
    lines.front().text.erase(0, colon + 1);
    for (const Line& line : lines) AddVoices(recipe, line);
    if (recipe.names.empty() || recipe.voices.empty()) Refuse("a recipe needs a name and a voice");
    return recipe;
}

// The instrument's envelope and the recipe's step serve as fallbacks, so a voice need only state
// what differs.
Score PlayInstrument(Phrase& phrase, float step) {
    const Instrument& instrument = FindInstrument(phrase.words.front());
    const Voice voice{.instrument = &instrument,
                      .envelope = {phrase.Take("attack", instrument.envelope.attack, 0, 10),
                                   phrase.Take("decay", instrument.envelope.decay, 0, 10),
                                   phrase.Take("release", instrument.envelope.release, 0, 10)},
                      .step = phrase.Take("step", step, 0.001f, 10),
                      .arpeggio = phrase.TakeText("arp")};
    // An instrument alone plays one note at its own frequency.
    if (phrase.words.size() == 1) phrase.words.push_back("x");
    return ReadNotes(voice, std::span(phrase.words).subspan(1));
}

void Repeat(Score& score, int times) {
    // The count is taken beforehand because the list grows in the loop. The length stays that of
    // one round until the end, as each start is worked out from it.
    const size_t count = score.notes.size();
    for (int round = 1; round < times; ++round) {
        for (size_t i = 0; i < count; ++i) {
            score.notes.push_back(score.notes[i]);
            score.notes.back().start += round * score.length;
        }
    }
    score.length *= times;
}

// The options that every voice takes.
void Vary(Score& score, Phrase& phrase, bool inLoop) {
    // Repeats come first, so that a fade runs over all of them and not over each. A fraction is
    // cut off: 2.7 plays twice.
    Repeat(score, static_cast<int>(phrase.Take("repeat", 1, 1, 256)));
    const float ratio = SemitoneRatio(phrase.Take("pitch", 0, -60, 60));
    const float gain = phrase.Take("gain", 1, 0, 10);
    const float lastGain = phrase.Take("fade", 1, 0, 10);
    const float speed = phrase.Take("speed", 1, 0.05f, 20);
    const float delay = phrase.Take("at", 0, 0, kLongestClip);
    for (Note& note : score.notes) {
        note.frequency *= ratio;
        note.endFrequency *= ratio;
        // Must come before the start is changed, as it needs the place within the unvaried score.
        // With "fade=0" a note halfway through gets half the gain.
        note.gain *= gain * std::lerp(1.0f, lastGain, static_cast<float>(note.start / score.length));
        // The delay is not sped up: at speed 2 and a delay of 0.5, a note at 1 s moves to 1 / 2 +
        // 0.5 = 1 s.
        note.start = note.start / speed + delay;
        note.length /= speed;
    }
    // In a loop a late voice wraps round instead of making the loop longer.
    score.length = score.length / speed + (inLoop ? 0 : delay);
    // Refusing a voice without length also lets FillLoop divide by it.
    if (score.length <= 0 || score.length > kLongestClip) Refuse("a voice lasts up to {} seconds", kLongestClip);
}

// Repeats a voice until it fills the loop, which is as long as its longest voice.
void FillLoop(Score& voice, double length) {
    constexpr double kTolerance = 0.001;
    const double times = length / voice.length;
    // The misfit is measured in seconds. A voice of 1.5 s in a loop of 4 s fits 2.667 times, is
    // 0.5 s off and is refused.
    if (std::abs(times - std::round(times)) * voice.length > kTolerance) {
        Refuse("this voice fits {:.3f} times into the loop: count its steps", times);
    }
    Repeat(voice, static_cast<int>(std::lround(times)));
}

}  // namespace

RecipeBook::RecipeBook(const std::string& file, const RecipeBook* library) : m_library(library) {
    std::string folder;
    // A single empty row, so that a recipe outside any family is read once, without parameters.
    std::vector<Parameters> family(1);
    for (const Paragraph& paragraph : ReadParagraphs(file)) {
        At(paragraph.front().place, [&] {
            if (const auto named = Directive(paragraph, "folder")) {
                folder = *named;
            } else if (const auto rows = Directive(paragraph, "each")) {
                family = FamilyRows(*rows);
            } else {
                for (const Parameters& row : family) m_recipes.push_back(ReadRecipe(paragraph, folder, row));
                // A family serves only the next recipe, whereas a folder holds until another is
                // named.
                family.assign(1, {});
            }
        });
    }
}

// The recipe must be an element of this book and not a copy, since ComposeUsed finds its position
// by address.
Score RecipeBook::Compose(const Recipe& recipe) const {
    return At(recipe.options.place, [&] {
        Phrase options(recipe.options.text);
        // ReadRecipe lets no word but "loop" in among the options.
        const bool loop = !options.words.empty();
        Score whole{.loop = loop, .reverb = loop ? kLoopReverb : kEffectReverb};
        const float tempo = options.Take("tempo", 0, 20, 600);
        // A tempo of 120 gives steps of 30 / 120 = 0.25 s. A step given along with a tempo is not
        // taken here, so it is refused below as left over.
        const float step = tempo > 0 ? kEighthAtOneBeatAMinute / tempo : options.Take("step", kEffectStep, 0.001f, 10);

        std::vector<Score> voices;
        for (const Line& line : recipe.voices) {
            // May replace the settings of the whole, which is why level, reverb, echo and delay
            // are read only after the voices, with the inherited values as fallbacks.
            voices.push_back(At(line.place, [&] { return ComposeVoice(recipe, line.text, step, whole); }));
            whole.length = std::max(whole.length, voices.back().length);
        }
        // Needs a pass of its own, since the length of the loop is known only when all voices are
        // composed.
        for (size_t i = 0; i < voices.size(); ++i) {
            if (whole.loop) At(recipe.voices[i].place, [&] { FillLoop(voices[i], whole.length); });
            whole.notes.insert(whole.notes.end(), voices[i].notes.begin(), voices[i].notes.end());
        }
        whole.level = options.Take("level", whole.level, 0.01f, 2);
        whole.reverb = options.Take("reverb", whole.reverb, 0, 1);
        whole.echo = options.Take("echo", whole.echo, 0, 0.8f);
        whole.delay = options.Take("delay", whole.delay, 0.01f, 1);
        options.RefuseLeftOvers();
        return whole;
    });
}

Score RecipeBook::ComposeVoice(const Recipe& recipe, const std::string& text, float step, Score& whole) const {
    Phrase phrase(text);
    if (phrase.words.empty()) Refuse("a voice begins with an instrument or \"use\"");
    Score score;
    if (phrase.words.front() == "use") {
        if (phrase.words.size() != 2) Refuse("\"use\" takes one name");
        score = ComposeUsed(phrase.words.back(), &recipe);
        if (recipe.voices.size() == 1) {  // an alias or a variation keeps the character of its model
            // Notes and length start out empty, as the model's notes arrive through the score.
            // This comes before Vary, which has to know whether the result loops.
            whole = {{}, 0, whole.loop || score.loop, score.level, score.reverb, score.echo, score.delay};
        }
    } else {
        score = PlayInstrument(phrase, step);
    }
    Vary(score, phrase, whole.loop);
    phrase.RefuseLeftOvers();
    return score;
}

// Looks from the top and stops at the user, so a recipe cannot use itself or a later one, and the
// recursion ends. A name found here hides the same one in the library.
Score RecipeBook::ComposeUsed(std::string_view name, const Recipe* user) const {
    for (const Recipe& recipe : m_recipes) {
        if (&recipe == user) break;
        if (std::ranges::count(recipe.names, name) > 0) return Compose(recipe);
    }
    if (!m_library) Refuse("no recipe \"{}\" above this one or in the library", name);
    // Without a user the whole library is open, and its recipes look up their own names there.
    return m_library->ComposeUsed(name, nullptr);
}

}  // namespace tidehall::baker
