// Short spells of the monkey. To replay one with its diary: gravelark-monkey game|classic SEED 1
#include "stress/monkey.h"

#include <gtest/gtest.h>

#include "app/classic_scenes.h"
#include "app/main_scene.h"

namespace gravelark {
namespace {

class MonkeySpell : public testing::TestWithParam<int> {
protected:
    static void Play(Program program) {
        Monkey monkey(std::move(program), GetParam());
        monkey.Inherit();
        monkey.PlayFor(60);
    }
};

TEST_P(MonkeySpell, BreaksNothingInTheGame) {
    Play(GameProgram());
}

TEST_P(MonkeySpell, BreaksNothingInTheOlderMenu) {
    Play(ClassicProgram());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySpell, testing::Values(1, 2, 3));

}  // namespace
}  // namespace gravelark
