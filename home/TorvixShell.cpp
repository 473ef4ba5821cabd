// The buttons sit on their own canvas under the puzzle's, so the puzzle's dialogs and tutorial
// cover them; the settings panel has a canvas above the puzzle's.
#include "home/TorvixShell.h"

#include "engine/core/GameObject.h"
#include "frame/Animations.h"
#include "frame/LoadingScript.h"
#include "frame/ui/Kit.h"
#include "frame/WalletView.h"
#include "home/Home.h"
#include "home/HomeArt.h"
#include "home/HomeWidgets.h"
#include "home/SettingsView.h"
#include "home/ShellActions.h"

namespace home {

namespace ui = frame::ui;

namespace {
constexpr int kButtonsOrder = -1;    // under the puzzle's canvas (0)
constexpr int kSettingsOrder = 500;  // over it, under the wallet (800) and the overlay
}  // namespace

void AddTorvixShellButtons(eng::Engine& e) {
    // The puzzle shows its own coin balance; the app's wallet waits for the home screen.
    frame::ShowCoinsWallet(e, false);
    eng::GameObject* buttons = ui::ScreenCanvas(e, "ShellButtons", kButtonsOrder);
    eng::GameObject* settingsCanvas = ui::ScreenCanvas(e, "ShellSettings", kSettingsOrder);
    if (!frame::Animations::instance) settingsCanvas->AddComponent<frame::Animations>();
    Universal* settings = BuildSettingsPanel(e, settingsCanvas);
    MakeRoundIcon(e, buttons,
                  {.name = "HomeButton",
                   .place = {ui::kTopLeft, {120, -190}, {130, 130}},
                   .fill = frame::palette::kSecondary,
                   .picture = art::HouseIcon(130),
                   .onClick = [] {
                       PlayClick();
                       if (frame::LoadingScript::instance)
                           frame::LoadingScript::instance->ChangeScene(kHomeSceneName, false, 0);
                   }});
    MakeRoundIcon(e, buttons,
                  {.name = "SettingsButton",
                   .place = {ui::kTopLeft, {120, -340}, {130, 130}},
                   .fill = frame::palette::kSecondary,
                   .picture = art::GearIcon(130),
                   .onClick = [settings] { settings->openPanel(); }});
}

}  // namespace home
