/*
 * Keeps one theme index for the background and one for the ground that is still to be laid. They
 * are equal after Reset; in a tunnel AdvanceGround moves the ground on first, and
 * AdvanceBackground catches up and shows the result. ShowTunnel also loads the pictures of the
 * next theme early, so that they are at hand when the background changes.
 */
#include "run/core/theme_switch.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "run/core/run.h"
#include "run/display/run_display.h"
#include "run/scenery/background.h"
#include "run/scenery/first_ground_tiles.h"
#include "run/scenery/ground_object.h"
#include "run/scenery/theme_data.h"
#include "run/scenery/tunnel.h"

namespace gravelark {
namespace {

// A theme's pictures share one page.
void LoadThemeAhead(int index) {
    if (const ThemeData* theme = ElementAt(Themes(), index)) LoadPageAhead(theme->sky);
}

}  // namespace

void ThemeSwitch::LoadAllTheme() {
    for (const ObjectTemplate& theme : Resources::Current().TemplatesIn("Theme")) {
        themes.emplace_back(theme.Instantiate(m_run.scene.parentTheme));
    }
}

void ThemeSwitch::Reset() {
    currentThemeBackgroundIndex = currentThemeGroundTileIndex = GameData().indexCurrentThemeSelect();
    for (const Handle<FirstGroundTiles>& strip : m_run.scene.firstGroundTiles) strip->ResetScroll();
    LoadThemeAhead(NextOwnedTheme(GameData().ownThemes(), currentThemeBackgroundIndex));
}

void ThemeSwitch::Show() {
    // Instantiated copies carry the template's name with this suffix, so index 2 looks for
    // Theme2(Clone). Renaming a template would leave its theme hidden.
    const std::string name = fmt::format("Theme{}(Clone)", currentThemeBackgroundIndex);
    for (const Handle<GameObject>& theme : themes) {
        theme->SetActive(theme->Name() == name);
        for (const GameObject* child : theme->Children()) {
            if (auto* decoration = child->GetComponent<DecoObject>()) decoration->Restart();
        }
    }
    const ZoneParam* zone = ElementAt(DataConfigMrg::Instance()->zoneParams(), currentThemeBackgroundIndex);
    m_run.scene.display->ShowZoneName(zone ? zone->Name : "");
}

void ThemeSwitch::AdvanceGround() {
    // Counted from the background, not from the ground, so a second call in the same tunnel does
    // not skip a theme.
    currentThemeGroundTileIndex = NextOwnedTheme(GameData().ownThemes(), currentThemeBackgroundIndex);
}

void ThemeSwitch::AdvanceBackground() {
    Log::Info("Change Theme");
    currentThemeBackgroundIndex = NextOwnedTheme(GameData().ownThemes(), currentThemeBackgroundIndex);
    Show();
}

void ThemeSwitch::ShowTunnel() {
    // A level can be so short that the last tunnel has not left the screen, and its triggers are spent.
    HideTunnel();
    GameObject& tunnel = m_run.scene.transtionTheme->GetObject();
    // The transition ground is scrolled as one piece, and the tunnel travels with it as its child.
    tunnel.SetParent(&m_run.scene.groundTransition->GetObject());
    tunnel.SetActive(true);
    const int next = NextOwnedTheme(GameData().ownThemes(), currentThemeBackgroundIndex);
    m_run.scene.transtionTheme->Setup(currentThemeBackgroundIndex, next);
    LoadThemeAhead(next);
}

void ThemeSwitch::HideTunnel() {
    GameObject& tunnel = m_run.scene.transtionTheme->GetObject();
    tunnel.SetActive(false);
    tunnel.SetParent(&m_run.scene.objectHolder->GetObject());
    for (const GameObject* child : tunnel.Children()) {
        // Spent triggers are rearmed here, or the next tunnel would change nothing.
        if (auto* trigger = child->GetComponent<TunnelTrigger>()) trigger->ResetTrigger();
    }
}

}  // namespace gravelark
