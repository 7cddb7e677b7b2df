// The events that the statistics count.
#pragma once

namespace gravelark {

// The LIMIT values only separate the groups.
enum class COLLECT_ACTION {
    INGAME_EAT_HUMAN = 0,
    INGAME_FLIP_VEHICLE,  // a dust bin
    INGAME_FLIP_CAR,
    INGAME_FLIP_BUS,
    INGAME_FLIP_TANK,
    INGAME_COLLECT_BONUS,  // its actor is the form that was taken
    INGAME_COLLECT_COIN,
    INGAME_DESTROY_BOMB,
    INGAME_REBORN,
    LIMIT_INGAME_ACTION = 100,

    SHOP_BUY_HAT,
    SHOP_BUY_HAT_USING_COIN,   // with the price
    SHOP_BUY_HAT_USING_TOKEN,  // with the price
    SHOP_BUY_HAT_USING_ADS,
    SHOP_EQUIP_HAT,
    SHOP_UNEQUIP_HAT,
    SHOP_UPGRADE_MONSTER,
    SHOP_BUY_THEME,  // with the price
    LIMIT_SHOP_ACTION = 200,

    AD_WATCH_INTERSIAL = 301,
    AD_WATCH_REWARD,
    AD_FINISH_REWARD,
    LIMIT_AD_ACTION = 400,

    LUCKY_SPIN_WHEEL,
    LUCKY_RECIEVE_REWARD,  // with the prize's index
    LIMIT_LUCKY_ACTION = 500,

    PLAYER_PLAY_GAME,  // with the start of the run, in universal time
    LIMIT_PLAYER_ACTION = 600,
};

}  // namespace gravelark
