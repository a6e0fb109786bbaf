// The recipes of one .sound file, and the scores that they stand for.
#pragma once

#include <string>
#include <vector>

#include "baker/sounds/score.h"

namespace tidehall::baker {

struct Recipe {
    struct Line {
        std::string place;
        std::string text;
    };

    std::vector<std::string> names;
    std::vector<std::string> paths;  // none for a definition, which only other recipes use
    Line options;
    std::vector<Line> voices;
};

class RecipeBook {
public:
    // The library's recipes can be used too.
    RecipeBook(const std::string& file, const RecipeBook* library);

    const std::vector<Recipe>& Recipes() const { return m_recipes; }
    Score Compose(const Recipe& recipe) const;

private:
    Score ComposeVoice(const Recipe& recipe, const std::string& text, float step, Score& whole) const;
    // Only recipes above the user are seen, so that none can use itself.
    Score ComposeUsed(std::string_view name, const Recipe* user) const;

    const RecipeBook* m_library;
    std::vector<Recipe> m_recipes;
};

}  // namespace tidehall::baker
