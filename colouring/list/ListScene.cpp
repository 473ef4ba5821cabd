/*
 * Assembles the list screen in code: camera, background, scrolling viewport, title bar, the
 * ListManager and its two dialogs. No picture cells are made here; the viewport starts with an
 * empty content rect that the manager fills once it has an order. Each button calls back into the
 * manager through a Ref, and the manager receives plain pointers to the content, viewport, panels
 * and preview image. Those pointers have to be set here, as the manager does not search for them.
 */
#include "colouring/list/ListScene.h"

#include "colouring/list/CountryLookup.h"
#include "colouring/list/ListManager.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/ScrollRect.h"
#include "frame/AdsManager.h"
#include "frame/CloseOnBack.h"
#include "frame/ToastView.h"
#include "frame/ui/Kit.h"

namespace colouring {

namespace ui = frame::ui;
using eng::Color;

// Builds from back to front and sets the manager's fields as their objects come into being. The
// country lookup is requested first, so its answer has the most time to arrive before the
// manager's limited wait runs out.
void BuildListScene(eng::Engine& e) {
    EnsureCountryLookup(e);
    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographicSize = 12;
    cam->backgroundColor = Color::Hex(0xf3efe6);

    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    eng::RectTransform* bg = ui::Stretched(e, "Background", canvas);
    eng::ShapeDef paper = eng::ShapeDef::RoundedRect(1080, 1920, 0, Color::Hex(0xf7e9ff));
    ui::Shape(&bg->gameObject(), paper);

    // The grid scrolls under the title bar.
    eng::RectTransform* view = ui::Rect(e, "Viewport", canvas, ui::kTop, {0, -1100}, {1080, 1640});
    // Clips the cards to the viewport, so rows scrolled upwards do not show behind or above the
    // title bar.
    view->gameObject().AddComponent<eng::RectMask2D>();
    // An almost clear shape gives the viewport a touch surface of its own, so a drag can also
    // begin in the gaps between cards.
    ui::TouchShape(&view->gameObject(),
                   eng::ShapeDef::RoundedRect(1080, 1640, 0, Color::Hex(0xffffff, 0.01f)));
    auto* scroll = view->gameObject().AddComponent<eng::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    // Height 0 is a placeholder until MakeCells sets the real one. The width of 1080 takes three
    // cards and two gaps, 3 * 318 + 2 * 30 = 1014, leaving 33 on each side.
    eng::RectTransform* content = ui::Rect(e, "Content", &view->gameObject(), ui::kTop, {0, 0}, {1080, 0});
    // With the pivot on the top edge, the content grows downwards when its height is set and its
    // first row stays at the top of the view.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = eng::Ref<eng::RectTransform>(content);

    // Centred at -140 and 280 high, the bar covers 0 to -280, just where the viewport begins:
    // -1100 + 1640 / 2 = -280. Change one and the other must follow.
    eng::RectTransform* top = ui::Rect(e, "TopBar", canvas, ui::kTop, {0, -140}, {1080, 280});
    ui::Shape(&top->gameObject(), ui::RibbonShape(1080, 280, ui::palette::kRibbonNotice));
    // Left of the wallet's counter, which the persistent panels show at the top right.
    eng::RectTransform* title = ui::Rect(e, "Title", &top->gameObject(), ui::kLeft, {420, -10}, {500, 120});
    ui::Label(&title->gameObject(), "Pictures", 76);

    eng::GameObject* go = e.CreateObject("ListManager");
    go->AddComponent<frame::AdsManager>();  // before the cells are laid out
    auto* m = go->AddComponent<ListManager>();
    // Shared by the button handlers below. Each asks it for the manager when pressed and does
    // nothing if it gets null.
    eng::Ref<ListManager> ref(m);
    ui::MakeIconButton(
        e, &top->gameObject(),
        {.name = "BackButton", .place = {ui::kLeft, {100, -10}, {128, 128}}, .glyph = "<", .onClick = [ref] {
             if (auto* l = ref.Get()) l->back();
         }});
    // Both are needed before the order arrives: without content no cells are built, and without
    // the viewport LateUpdate loads no thumbnails.
    m->content = content;
    m->viewport = view;

    eng::GameObject* panels = ui::ScreenCanvas(e, "Panels", 10);
    // Shown by buttonClick for a picture with saved progress. Both answers go to the colouring
    // screen and differ only in the flag passed to Resume.
    ui::Dialog resume = ui::MakeDialog(
        e, panels,
        {.name = "ResumePanel",
         .panel = {ui::kCentre, {0, 0}, {820, 900}},
         .title = {.text = "Welcome Back"},
         .body = "Carry on with your picture, or start it again on clean paper?",
         .bodyPlace = {ui::kCentre, {0, 150}, {700, 220}},
         .buttons = {
             {.name = "Continue",
              .text = "Continue",
              .onClick =
                  [ref] {
                      if (auto* l = ref.Get()) l->Resume(true);
                  }},
             {.name = "StartOver", .text = "Start Over", .kind = ui::ButtonKind::Secondary, .onClick = [ref] {
                  if (auto* l = ref.Get()) l->Resume(false);
              }}}});
    ui::MakeIconButton(e, resume.panel,
                       {.name = "Close",
                        .place = {ui::kTopRight, {-40, -40}, {120, 120}},
                        .glyph = "X",
                        .onClick =
                            [ref] {
                                if (auto* l = ref.Get()) l->CloseResumePanel();
                            }})
        ->gameObject()
        .AddComponent<frame::CloseOnBack>();  // the back key closes the panel, not the list
    // Panels must start inactive: the list's back handler ignores the key while either one is
    // active, so an open one here would block leaving the screen.
    resume.root->SetActive(false);
    m->resumePanel = resume.root;

    ui::Dialog unlock = ui::MakeDialog(
        e, panels,
        {.name = "UnlockPanel",
         .panel = {ui::kCentre, {0, 0}, {820, 1040}},
         .title = {.text = "Unlock Picture", .color = ui::palette::kRibbonReward},
         .body = "Watch a short video to colour this picture.",
         .bodyPlace = {ui::kCentre, {0, -150}, {700, 140}},
         .buttons = {
             {.name = "Watch", .text = "Watch Video", .kind = ui::ButtonKind::Advert, .onClick = [ref] {
                  if (auto* l = ref.Get()) l->watchVideoAd();
              }}}});
    // Place for the picture being unlocked, set above the body text: its centre is at 200 and the
    // text's at -150.
    eng::RectTransform* pic = ui::Rect(e, "Picture", unlock.panel, ui::kCentre, {0, 200}, {400, 400});
    m->lockdImage = ui::Shape(&pic->gameObject(), eng::ShapeDef::RoundedRect(400, 400, 24, Color::White()));
    // The shape served only to create the Image. It is cleared so that the sprite buttonClick
    // copies from the tapped cell can be shown instead.
    m->lockdImage->ClearShape();
    ui::MakeIconButton(e, unlock.panel,
                       {.name = "Close",
                        .place = {ui::kTopRight, {-40, -40}, {120, 120}},
                        .glyph = "X",
                        .onClick =
                            [ref] {
                                if (auto* l = ref.Get()) l->CloseUnlockPanel();
                            }})
        ->gameObject()
        .AddComponent<frame::CloseOnBack>();
    unlock.root->SetActive(false);
    m->unlockPanel = unlock.root;
    // watchVideoAd tells the player through a toast when no advert is available, so the scene gets
    // a toast view on a canvas apart from the panels.
    frame::CreateSceneToast(e, ui::ScreenCanvas(e, "ToastCanvas", 20));
}

}  // namespace colouring
