// The ids of the sound effects. Each is also the name of its recipe in assets/sounds/.
#pragma once

#include <string_view>
#include "foundation/utility/enum_names.h"

// The one list from which both the enumeration and its names are made.
// clang-format off
#define GRAVELARK_TYPE_SOUNDS(X) \
    X(InitZombie1, 1) \
    X(InitZombie2, 2) \
    X(InitZombie3, 3) \
    X(InitZombie4, 4) \
    X(InitZombie5, 5) \
    X(InitZombie6, 6) \
    X(InitZombie7, 7) \
    X(InitZombie8, 8) \
    X(InitZombie9, 9) \
    X(InitZombie10, 10) \
    X(InitZombie11, 11) \
    X(HelpHuman1, 12) \
    X(HelpHuman2, 13) \
    X(HelpHuman3, 14) \
    X(HelpHuman4, 15) \
    X(HelpHuman5, 16) \
    X(HelpHuman6, 17) \
    X(HelpHuman7, 18) \
    X(HelpHuman8, 19) \
    X(HelpHuman9, 20) \
    X(HelpHuman10, 21) \
    X(GainCoin, 22) \
    X(GainCoinPerfect, 23) \
    X(GainBonus, 24) \
    X(ZombieJumpNormal, 25) \
    X(Flip_Car_2, 26) \
    X(Flip_Car_4, 27) \
    X(Flip_Bus_8, 28) \
    X(Flip_Tank_16, 29) \
    X(Exp_Car_2, 30) \
    X(Exp_Car_4, 31) \
    X(Exp_Bus_8, 32) \
    X(Exp_Bus_16, 33) \
    X(Flame_Car_2, 34) \
    X(Flame_Car_4, 35) \
    X(Flame_Bus_8, 36) \
    X(Flame_Tank_16, 37) \
    X(Slash_Car_2, 38) \
    X(Slash_Car_4, 39) \
    X(Slash_Bus_8, 40) \
    X(Slash_Tank_16, 41) \
    X(Bomb_Exp, 42) \
    X(Bomb_Slash, 43) \
    X(Bomb_Freeze, 44) \
    X(Eat_Human_1, 45) \
    X(Eat_Human_2, 46) \
    X(Eat_Human_3, 47) \
    X(Eat_Human_4, 48) \
    X(Eat_Human_5, 49) \
    X(Eat_Human_6, 50) \
    X(Eat_Human_7, 51) \
    X(Eat_Human_8, 52) \
    X(Eat_Human_9, 53) \
    X(Eat_Human_10, 54) \
    X(Tsunami_Tap, 55) \
    X(Ninja_Jump, 56) \
    X(Ninja_Double_Jump, 57) \
    X(Ninja_Throw_Shuriken, 58) \
    X(Ninja_Slash_Sword, 59) \
    X(Giant_Jump, 60) \
    X(Giant_Grounding, 61) \
    X(Giant_Moving, 62) \
    X(Quaterback_Jump, 63) \
    X(Quarterback_Grounding, 66) \
    X(Quarterback_Magnet, 67) \
    X(Balloon_Tap, 68) \
    X(Balloon_Magnet, 69) \
    X(UFO_Spawn_Zombie, 70) \
    X(Gold_Jump, 71) \
    X(Gold_Vehile, 72) \
    X(Gold_Magnet, 73) \
    X(Rider_Jump, 74) \
    X(Rider_ThowUp, 75) \
    X(Rider_Magnet, 76) \
    X(Kill_Human_By_Ghost, 77) \
    X(Freeze_Vehile, 78) \
    X(Balloon_Up, 79) \
    X(Death_Zombie_1, 80) \
    X(Death_Zombie_2, 81) \
    X(Death_Zombie_3, 82) \
    X(Death_Zombie_4, 83) \
    X(Death_Zombie_5, 84) \
    X(Death_Zombie_6, 85) \
    X(Death_Zombie_7, 86) \
    X(Death_Zombie_8, 87) \
    X(Death_Zombie_9, 88) \
    X(Death_Zombie_10, 89) \
    X(Death_Zombie_Bonus_Ninja, 90) \
    X(Death_Zombie_11, 91) \
    X(Death_Zombie_Bonus_Balloon, 92) \
    X(Death_Zombie_Bonus_Quarterback, 93) \
    X(Death_Zombie_Bonus_GoldZ, 94) \
    X(Death_Zombie_Bonus_Giant_Z, 95) \
    X(Death_Zombie_Bonus_Rider, 96) \
    X(Spin_Button, 97) \
    X(Sound_Status_On_BG, 98) \
    X(Purchase_Button, 99) \
    X(Close_Button, 100)
// clang-format on

namespace gravelark {

// Values are written out and have gaps: 63 is followed by 66, so a value must not be used as an
// index into the names or the effect table. Zero belongs to no enumerator, so a freshly added
// SoundSingle matches no named sound until its type is set. Keep values distinct: the language
// accepts duplicates, but lookups by value would find just the first.
enum class TypeSound {
// Turns X(GainCoin, 22) into GainCoin = (22), while the name table turns the same line into a
// value and the text "GainCoin".
#define GRAVELARK_ENUMERATOR(name, value) name = (value),
    // A line added to the list also yields a table entry and a clip request when the effects are
    // built. Renaming one changes the clip asked for and the id that string lookups use.
    GRAVELARK_TYPE_SOUNDS(GRAVELARK_ENUMERATOR)
#undef GRAVELARK_ENUMERATOR
};

// The argument's value is ignored; its type selects the overload, which lets the enum templates
// find this function beside the enumeration. Entries come in list order.
std::span<const EnumName<TypeSound>> EnumNames(TypeSound);

// The enumerator's name, or the number of a value that has none.
std::string ToString(TypeSound sound);

}  // namespace gravelark
