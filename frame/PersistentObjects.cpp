// Builds the shell's sound player, the advertising objects and the persistent panel group once.
#include "frame/PersistentObjects.h"

#include "engine/media/audio/AudioSource.h"
#include "frame/AdManager.h"
#include "frame/AgeGateView.h"
#include "frame/VideoAdsManager.h"
#include "frame/ui/Kit.h"
#include "frame/GlobalValues.h"
#include "frame/LoadingOverlay.h"
#include "frame/PlayerTracker.h"
#include "frame/ShellClips.h"
#include "frame/SoundManager.h"
#include "frame/ToastView.h"

namespace frame {

using namespace eng;

namespace {
constexpr int kPanelsCanvasOrder = 1000;  // the loading overlay covers everything

AudioSource* Source(GameObject* go, float volume) {
    auto* s = go->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->volume = volume;
    return s;
}

void CreateSoundManager(Engine& e) {
    GameObject* go = e.CreateObject("Sound Manager");
    e.DontDestroyOnLoad(go);
    auto* background = Source(go, 0.55f);  // music stays under the effects
    background->loop = true;
    auto* main = Source(go, 0.9f);
    main->uiChannel = true;  // clicks are never crowded out by effects
    auto* praise = Source(go, 1.0f);
    auto* sm = go->AddComponent<SoundsWrapper::SoundManager>();
    sm->click = LoadSound("click.wav");
    sm->singleColorComplete = LoadSound("single_color_complete.wav");
    sm->fullImageComplete = LoadSound("full_image_complete.wav");
    sm->background = LoadSound("music_menu.wav");
    sm->colorDrop = LoadSound("color_drop.wav");
    sm->colorButtonClick = LoadSound("color_button_click.wav");
    background->clip = sm->background;
    sm->backgroundAS = background;
    sm->audioSource = main;
    sm->AppreciationSource = praise;
}

void CreateAdsScripts(Engine& e) {
    GameObject* go = e.CreateObject("Ads Scripts");
    e.DontDestroyOnLoad(go);
    go->AddComponent<AdManager>();
    go->AddComponent<PlayerTracker>();
    CreateAgeGate(e, go);  // the start-up opens it when the age is not yet known
    // The persistent "Ads" object with the cross-promotion video panel every screen may open.
    RegisterVideoAdTemplates(e);
    go->AddComponent<MyAds>();
}

void CreatePanels(Engine& e) {
    GameObject* canvas = ui::ScreenCanvas(e, "DontDestroyPanels", kPanelsCanvasOrder);
    e.DontDestroyOnLoad(canvas);
    CreateLoadingOverlay(e, canvas);
    CreatePersistentToast(e, canvas);
}
}  // namespace

void EnsurePersistentObjects(Engine& e) {
    // Once per process in the app; tests run several engines in one process, so the objects'
    // presence in this engine decides too.
    GameObject* panels = e.Find("DontDestroyPanels");
    bool present = panels && e.IsPersistent(panels);
    if (!GlobalValues::isFirstTime && present) return;
    GlobalValues::isFirstTime = false;
    if (present) return;
    CreateSoundManager(e);
    CreateAdsScripts(e);
    CreatePanels(e);
}

}  // namespace frame
