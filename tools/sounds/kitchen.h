// Follows a recipe: renders its layers, mixes them, and brings the result to its level.
#pragma once

#include "orchestra.h"
#include "programs.h"

namespace gravelark::sound_baker {

class Kitchen {
public:
    // `scorePath` is the ABC file that a `score` line plays.
    Kitchen(const Recipes& recipes, Orchestra& orchestra, const Programs& programs, std::string scorePath)
        : m_recipes(recipes),
          m_orchestra(orchestra),
          m_programs(programs),
          m_scorePath(std::move(scorePath)) {}

    void Bake(const Block& sound, const std::string& oggPath);

private:
    Wave Mix(const Block& block, const Line& user, int depth);
    void AddLayer(Wave& mix, const Line& line, int depth);
    Wave RenderLayer(const Line& line, int depth);
    Wave RenderScore();

    const Recipes& m_recipes;
    Orchestra& m_orchestra;
    const Programs& m_programs;
    std::string m_scorePath;
    // Of the sound being baked; the length is 0 unless it has a score.
    size_t m_scoreLength = 0;
    unsigned m_seed = 0;
};

}  // namespace gravelark::sound_baker
