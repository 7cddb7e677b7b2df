/*
 * Builds the settings popup, a dialog with one row for each switch. The view's own show and hide
 * events raise statusPanelShown, with false and then true, so listeners follow the view whether it
 * is closed by its button or by the back key, which AddPopup makes it obey.
 */
#include "frontend/widgets/ui_setting.h"

#include "foundation/kit/screens.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/ui_toogle_controller.h"

namespace gravelark {
namespace {

using namespace kit;
using Governs = UIToogleController::Governs;

constexpr float kSlideSeconds = 0.3f;

void AddSwitchRow(Parent list, std::string_view caption, std::string_view icon, std::string_view switchName,
                  Governs governs) {
    Image& row = Panel(list, "Row", Sized(404, 96), Surface::CardPurple);
    // The switch is built with a slide of one second, which is shortened here on the returned
    // controller.
    Icon(row, "Icon", Left(20, 3, 54, 54), icon);
    Label(row, "Caption", Fill(88, 0, 150, 6), caption, Outlined(34).Left());
    UIToogleController::Build(row, switchName, Right(18, 3, 124, 58), governs).animatedDuration =
        kSlideSeconds;
}

}  // namespace

UISetting& UISetting::Build(GameObject& canvas) {
    View& view = BackBtnManager::AddPopup(canvas, kView);
    auto& settings = view.GetObject().AddComponent<UISetting>();
    // The reference stays good because the component sits on the same object as the view that
    // holds the listener.
    view.onShowStart.Add([&settings] { settings.InitUI(); });
    view.onHideStart.Add([&settings] { settings.statusPanelShown(true); });

    const DialogParts dialog = Dialog(view, Sized(470, 330), "SETTINGS");
    HidesView(*dialog.close);
    GameObject& list = Column(dialog, "Switches", Fill());
    AddSwitchRow(list, "MUSIC", "music", "btnMusic", Governs::Music);
    AddSwitchRow(list, "SOUND", "sound", "btnSound", Governs::Effects);
    return settings;
}

}  // namespace gravelark
