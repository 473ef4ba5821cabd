// Objects are wired here; the controller frames the camera and lays the backdrop once it knows the
// level's size.
#include "nutsort/SpindarScene.h"

#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "frame/ToastView.h"
#include "nutsort/CaptureScreenShots.h"
#include "nutsort/GamePlayUI.h"
#include "nutsort/ModelPanning.h"
#include "nutsort/NutTemplate.h"
#include "nutsort/SFXManager.h"
#include "nutsort/Spindar.h"
#include "nutsort/SpindarArt.h"
#include "nutsort/Timer.h"

namespace nutsort {

using eng::Color;

void BuildSpindarScene(eng::Engine& e) {
    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 40;
    cam->backgroundColor = Color::Hex(0x1b6e70);
    camGo->transform().SetLocalPosition({0, 0, -10});

    RegisterNutTemplate(e);

    eng::GameObject* board = e.CreateObject("Board");
    eng::GameObject* timerGo = e.CreateObject("Timer");
    auto* timer = timerGo->AddComponent<Timer>();

    eng::GameObject* gmGo = e.CreateObject("Spindar");
    auto* gm = gmGo->AddComponent<Spindar>();
    gm->mainCamera = cam;
    gm->levelParent = board;
    gm->timerController = timer;
    gm->gamePlayUI = BuildSpindarHud(e, gm, timer);
    auto* pan = board->AddComponent<ModelPanning>();
    pan->GMref = gm;
    pan->cam = cam;
    pan->focusEmptyNutBtn = gm->focusButton;
    pan->panningToturial = gm->panningToturial;
    gm->cameraHandler = pan;
    CreateSFXManager(e);
    // Refusals (no advert, no coins, no swap) are told in the scene's own toast.
    frame::CreateSceneToast(e);
    if (!LevelCapturePrefix().empty()) {
        auto* capture = e.CreateObject("CaptureScreenShots")->AddComponent<captureScreenShots>();
        capture->prePath = LevelCapturePrefix();
    }
}

}  // namespace nutsort
