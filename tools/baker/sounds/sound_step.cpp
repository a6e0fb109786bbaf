/*
 * Plans a clip for every recipe in a folder's .sound files. The library book is read first,
 * because the others borrow from it. Each recipe is composed at once, but synthesis and encoding
 * wait in the product's maker, under a key drawn from the score. A fault spoils the result without
 * stopping the recipes and files that follow.
 */
#include "baker/sounds/sound_step.h"

#include <algorithm>

#include "baker/fault.h"
#include "baker/sounds/recipe_book.h"
#include "baker/sounds/synth.h"
#include "baker/sources.h"
#include "base/md5.h"

namespace tidehall::baker {
namespace {

constexpr const char* kLibrary = "library.sound";

// A new field that alters the sound must be added here too, or two different scores would share
// one key.
std::string KeyOf(const Score& score) {
    std::string text = fmt::format("{} {} {} {} {} {} {}", CODE_DIGEST, score.length, score.loop, score.level,
                                   score.reverb, score.echo, score.delay);
    for (const Note& note : score.notes) {
        text += fmt::format("\n{} {} {} {} {} {} {} {} {}", note.instrument->name, note.envelope.attack,
                            note.envelope.decay, note.envelope.release, note.start, note.length, note.frequency,
                            note.endFrequency, note.gain);
    }
    return Md5Hex(text);
}

bool PlanBook(Plan& plan, const RecipeBook& book) {
    bool good = true;
    for (const Recipe& recipe : book.Recipes()) {
        good &= Attempt(recipe.options.place, [&] {
            // The maker holds its own copy of the score, so it needs neither the recipe nor the
            // book later.
            const Score score = book.Compose(recipe);
            const auto clip = std::make_shared<Product>(
                Product{.key = KeyOf(score), .place = recipe.options.place, .make = [score](const Products&) {
                            return EncodeMp3(Synthesise(score));
                        }});
            for (const std::string& path : recipe.paths) plan.Add(path, clip);
        });
    }
    return good;
}

}  // namespace

bool PlanSounds(Plan& plan, const std::string& folder) {
    std::vector<std::string> names = FilesBelow(folder, ".sound");
    // Stable, so the other files keep their sorted order.
    std::ranges::stable_partition(names, [](const std::string& name) { return name == kLibrary; });
    std::unique_ptr<RecipeBook> library;
    bool good = true;
    for (const std::string& name : names) {
        const bool read = Attempt(folder + name, [&] {
            auto book = std::make_unique<RecipeBook>(folder + name, library.get());
            good &= PlanBook(plan, *book);
            // Moved only once planned: the move empties book.
            if (name == kLibrary) library = std::move(book);
        });
        good &= read;
    }
    return good;
}

}  // namespace tidehall::baker
