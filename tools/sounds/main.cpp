// Bakes every sound of one recipe file into an Ogg file of its name.
#include <fmt/core.h>

#include <filesystem>

#include "kitchen.h"

// Returns 2 for a wrong number of arguments and 1 at the first error, which ends the run; sounds
// finished before it keep their files.
int main(int argc, char** argv) {
    using namespace gravelark::sound_baker;
    namespace fs = std::filesystem;
    if (argc != 6) {
        fmt::print(stderr,
                   "usage: bake-sounds RECIPE SHARED_PARTS SOUND_FONT SCRATCH_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path recipe = argv[1], parts = argv[2], soundFont = argv[3], scratch = argv[4],
                   output = argv[5];
    try {
        Recipes recipes;
        recipes.Read(parts);
        // Both files go into one set of recipes, so sounds can use the shared parts.
        recipes.Read(recipe);
        fs::create_directories(scratch);
        fs::create_directories(output);

        Orchestra orchestra(soundFont);
        const Programs programs(scratch);
        // The score has the recipe's path, with the extension .abc.
        Kitchen kitchen(recipes, orchestra, programs, fs::path(recipe).replace_extension(".abc"));
        for (const auto& [name, sound] : recipes.sounds) kitchen.Bake(sound, output / (name + ".ogg"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
