// The creator's scene: a light board card in the world for the pins, a UI card of tool buttons
// under it, and the picture chooser and reader switch above.
#include "pinstool/scene/CreatorScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/SpriteRenderer.h"
#include "engine/media/ui/Canvas.h"
#include "frame/ui/Kit.h"
#include "frame/WalletView.h"
#include "pinstool/scene/JSONCreater.h"
#include "pinstool/scene/PictureChoice.h"
#include "pinstool/scene/PinBoard.h"
#include "pinstool/scene/PinLook.h"
#include "pinstool/scene/PinToolScreen.h"
#include "pinstool/scene/StatusLine.h"
#include "pinstool/scene/ToolFolders.h"

namespace pinstool {

using eng::Color;
using eng::Engine;
using eng::GameObject;
using eng::Ref;

namespace {

namespace ui = frame::ui;

// Screen layout, reference pixels from the top left (1080 x 1920, safe margins 48 / 120 / 96).
constexpr float kSide = 48;
// The board is 896 pixels high and centred on 840, which is 120 above the middle of the 1920
// screen. That is why the picture's centre is not the world origin.
constexpr float kBoardTop = 392, kBoardBottom = 1288;
constexpr float kToolsTop = 1308, kToolsBottom = 1816;
constexpr float kRowA = 1608, kRowB = 1744;
// Centres 318 apart leave 18 pixels between buttons 300 wide. The outer edges fall at 72 and 1008,
// 24 inside the tool card. The rows are 136 apart, which leaves 20 between buttons 116 high.
constexpr float kColumns[3] = {222, 540, 858};
constexpr eng::Vec2 kToolButton{300, 116};
constexpr float kBoardPadding = 48;  // around the picture inside the board card

// The tool lays its screen out from the top: a centre (x right, y down from the top edge) becomes
// the kit's top-left anchor with the offset's y turned up.
ui::Place FromTop(eng::Vec2 centre, eng::Vec2 size) { return {ui::kTopLeft, {centre.x, -centre.y}, size}; }

// A white card with a soft outline; decoration only, taps pass through it.
GameObject* Card(eng::Engine& e, const std::string& name, GameObject* parent, const ui::Place& place,
                 eng::Color fill) {
    GameObject* go = &ui::Rect(e, name, parent, place)->gameObject();
    eng::ShapeDef card = ui::PanelShape(place.size.x, place.size.y);
    card.name = name;
    card.cornerRadius = 28;
    // Both fill colours are set, so the card stays one flat colour whether or not the panel shape
    // comes with a gradient.
    card.color = card.color2 = fill;
    card.outlineWidth = 2;
    card.outlineColor = ui::palette::Darken(fill, 0.2f).WithAlpha(0.9f);
    card.shadowBlur = 10;
    card.shadowOffset = {0, -4};
    card.shadowColor = eng::Color(0.1f, 0.15f, 0.3f, 0.18f);
    ui::Shape(go, card);
    return go;
}

// Returns the text so that the caller can go on adjusting it, as the status line and the reader
// summary do with their best-fit sizes.
eng::Text* Caption(eng::Engine& e, const std::string& name, GameObject* parent, const ui::Place& place,
                   const std::string& text, float fontSize, eng::Color colour,
                   eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
    eng::TextDef look;
    look.fontSize = fontSize;
    look.color = colour;
    look.alignment = alignment;
    return ui::Label(&ui::Rect(e, name, parent, place)->gameObject(), text, look);
}

// The kit's lipped button, sized for the tool's dense bars.
GameObject* ToolButton(eng::Engine& e, const std::string& name, GameObject* parent, const ui::Place& place,
                       const std::string& label, eng::Color fill, std::function<void()> onClick) {
    ui::ButtonDef def;
    def.name = name;
    def.place = place;
    def.text = label;
    def.fill = fill;
    def.fontSize = 44;
    def.lipHeight = 8;
    def.pressedDrop = 4;
    // The handler was taken by value, so it is moved into the definition instead of being copied
    // again.
    def.onClick = std::move(onClick);
    return &ui::MakeButton(e, parent, def)->gameObject();
}

// The camera's zoom: the picture (one spacing per pixel) fills the board, up to 80 px per pin.
struct BoardFrame {
    // This value stays in use when the picture has no size; the view is then 1920 / 250 = 7.68
    // units high.
    float pixelsPerUnit = 250;
    // The world point shown at a screen point (the camera is centred on the origin).
    eng::Vec2 WorldAt(float screenX, float screenY) const {
        // 540 and 960 are the middle of the reference screen. At 250 pixels per unit the board's
        // centre (540, 840) becomes (0, 0.48), with y turned to point up.
        return {(screenX - 540) / pixelsPerUnit, (960 - screenY) / pixelsPerUnit};
    }
};

// The tighter direction decides. A 20 x 10 picture has 888 / 4 = 222 across and 800 / 2 = 400
// down, so it gets 222 pixels per unit, or 44.4 per pin. A 4 x 4 picture would allow 1000 and is
// held at 400, which is 80 per pin.
BoardFrame FrameFor(int width, int height) {
    BoardFrame f;
    // A picture without a size would divide by zero below, so it keeps the default zoom.
    if (width <= 0 || height <= 0) return f;
    const float across = (1080 - 2 * kSide - 2 * kBoardPadding) / (kPinSpacing * static_cast<float>(width));
    const float down =
        (kBoardBottom - kBoardTop - 2 * kBoardPadding) / (kPinSpacing * static_cast<float>(height));
    f.pixelsPerUnit = std::min({across, down, 400.0f});
    return f;
}

void MakeCamera(Engine& e, const BoardFrame& frame) {
    GameObject* go = e.CreateObject("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<eng::Camera>();
    // 960 is half the screen's height, so this size makes one world unit cover pixelsPerUnit
    // reference pixels. WorldAt relies on the same relation, and the two have to change together.
    cam->orthographicSize = 960 / frame.pixelsPerUnit;
    cam->backgroundColor = palette::kBackBottom;
    // x and y stay at 0 because WorldAt takes the origin as the middle of the screen. The camera
    // stands back on z, away from the cards at z 0.
    go->transform().SetLocalPosition({0, 0, -10});
}

// Size and position are in world units, not pixels, so callers divide by the zoom first. The cards
// share z 0, which leaves sortingOrder to put the board over the background.
GameObject* WorldCard(Engine& e, const char* name, eng::ShapeDef def, eng::Vec2 size, eng::Vec2 at,
                      int order) {
    GameObject* go = e.CreateObject(name);
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->SetShape(def, size);
    sr->sortingOrder = order;
    go->transform().SetLocalPosition({at.x, at.y, 0});
    return go;
}

void MakeBackdrop(Engine& e, const BoardFrame& frame) {
    // The zoom differs from picture to picture. Dividing pixel sizes by it keeps the background
    // and the board the same size on screen whatever the picture.
    const float ppu = frame.pixelsPerUnit;
    eng::ShapeDef back = eng::ShapeDef::RoundedRect(64, 64, 0, palette::kBackTop);
    back.name = "tool background";
    back.fill = eng::ShapeFill::VerticalGradient;
    back.color = palette::kBackTop;
    back.color2 = palette::kBackBottom;
    WorldCard(e, "Background", back, {1080 / ppu, 1920 / ppu}, {0, 0}, kOrderBackground);

    eng::ShapeDef card = eng::ShapeDef::RoundedRect(64, 64, 36, palette::kPanel);
    card.name = "board card";
    card.outlineWidth = 3;
    card.outlineColor = palette::kPanelOutline;
    card.shadowBlur = 14;
    card.shadowOffset = {0, -6};
    card.shadowColor = Color(0.1f, 0.15f, 0.3f, 0.16f);
    // These are the layout constants the UI cards use too, so the world board lines up with the
    // bars above and below it on the canvas.
    const eng::Vec2 size{(1080 - 2 * kSide) / ppu, (kBoardBottom - kBoardTop) / ppu};
    WorldCard(e, "Board", card, size, frame.WorldAt(540, (kBoardTop + kBoardBottom) / 2), kOrderBoard);
}

}  // namespace

void BuildCreatorScene(Engine& e) {
    // An authoring tool has no coins; the app's wallet would cover its Record and Load buttons.
    frame::ShowCoinsWallet(e, false);
    // The creator is given its two templates by name further down, so they are registered before
    // anything can ask for them.
    RegisterPinTemplates(e);
    // Taken once and kept in a local, so that the size probe and the creator work on the same
    // picture.
    const int imageNumber = TakeCreatorPicture(e);
    // The picture is read once here for its size only; the creator makes the pins from it on start.
    const PicturePins probe = LoadPicturePins(imageNumber);
    // The camera, the backdrop and the creator's boardCentre all use this one frame. Working any
    // of them out from another zoom would shift the pins off the board.
    const BoardFrame frame = FrameFor(probe.width, probe.height);
    MakeCamera(e, frame);
    MakeBackdrop(e, frame);

    // The three holders are children of the creator, which moves itself to the picture's origin
    // when it makes the pins. Separate holders let the lines be cleared without touching pins or
    // grid, and keep a pin's child index equal to its number.
    GameObject* creatorGo = e.CreateObject("Creator");
    GameObject* grid = e.CreateObject("Grid", creatorGo);
    GameObject* pins = e.CreateObject("Pins", creatorGo);
    GameObject* lines = e.CreateObject("Lines", creatorGo);
    auto* creator = creatorGo->AddComponent<JSONCreater>();
    creator->Pin = kPinTemplate;
    creator->Line = kLineTemplate;
    creator->pinParent = Ref<GameObject>(pins);
    creator->linesParent = Ref<GameObject>(lines);
    creator->gridParent = Ref<GameObject>(grid);
    creator->imageNumber = imageNumber;
    // The same point as the centre of the board card in MakeBackdrop; if one moves, the other has
    // to follow.
    creator->boardCentre = frame.WorldAt(540, (kBoardTop + kBoardBottom) / 2);

    GameObject* canvasGo = e.CreateObject("Canvas");
    canvasGo->AddComponent<eng::RectTransform>();
    canvasGo->AddComponent<eng::Canvas>();
    auto* screen = canvasGo->AddComponent<PinToolScreen>();
    screen->creator = Ref<JSONCreater>(creator);
    // The click handlers hold these references instead of raw pointers and ask them again at each
    // press, so a press after the object is gone does nothing.
    Ref<JSONCreater> c(creator);
    Ref<PinToolScreen> s(screen);
    // Turns a member function without arguments into a click handler. The two direction buttons
    // pass a bool, so they have lambdas of their own further down.
    auto onCreator = [c](void (JSONCreater::*op)()) {
        return [c, op] {
            if (JSONCreater* p = c.Get()) (p->*op)();
        };
    };
    auto onScreen = [s](void (PinToolScreen::*op)()) {
        return [s, op] {
            if (PinToolScreen* p = s.Get()) (p->*op)();
        };
    };

    // Top: title, redraw and the reader switch; the picture chooser under them.
    Caption(e, "Title", canvasGo, FromTop({kSide + 280, 196}, {560, 100}), "Pins & Lines", 64, palette::kInk,
            eng::TextAnchor::MiddleLeft);
    GameObject* redraw = ToolButton(e, "Redraw", canvasGo, FromTop({707, 196}, {190, 100}), "Redraw",
                                    palette::kSecondary, onCreator(&JSONCreater::checkAllLines));
    // Read and Back have the same place and size, so just one of them may be active at a time. The
    // scene opens in the creator, so Back starts hidden.
    GameObject* read = ToolButton(e, "Read", canvasGo, FromTop({922, 196}, {220, 100}), "Read",
                                  palette::kSave, onScreen(&PinToolScreen::OpenReader));
    GameObject* back = ToolButton(e, "Back", canvasGo, FromTop({922, 196}, {220, 100}), "Back",
                                  palette::kSecondary, onScreen(&PinToolScreen::CloseReader));
    back->SetActive(false);
    Card(e, "PictureBar", canvasGo, FromTop({540, 318}, {1080 - 2 * kSide, 112}), palette::kPanel);
    // The centre is at x = 112, so the button's left edge falls at 56, 8 pixels inside the bar.
    // The next button mirrors it, with its right edge at 1024 in a bar that ends at 1032.
    GameObject* prev = ToolButton(e, "PrevPicture", canvasGo, FromTop({kSide + 64, 318}, {112, 88}), "<",
                                  palette::kSecondary, onScreen(&PinToolScreen::PreviousPicture));
    GameObject* next = ToolButton(e, "NextPicture", canvasGo, FromTop({1080 - kSide - 64, 318}, {112, 88}),
                                  ">", palette::kSecondary, onScreen(&PinToolScreen::NextPicture));
    // The text runs from 220 to 860, clear of the two arrow buttons, which end at 168 and begin at
    // 912. The screen component gets a reference to it below.
    eng::Text* pictureLabel =
        Caption(e, "Picture", canvasGo, FromTop({540, 318}, {640, 96}), "Picture", 50, palette::kInk);

    // Bottom: the tool card with the message line, the direction chooser and two rows of buttons.
    Card(e, "ToolPanel", canvasGo,
         FromTop({540, (kToolsTop + kToolsBottom) / 2}, {1080 - 2 * kSide, kToolsBottom - kToolsTop}),
         palette::kPanel);
    eng::Text* statusText =
        Caption(e, "Status", canvasGo, FromTop({540, 1372}, {920, 100}), "", 36, palette::kInkSoft);
    // Messages differ a lot in length, for example when they name a file path. Long ones may
    // shrink from 36 to 24 to stay inside the box.
    statusText->bestFit = true;
    statusText->minFontSize = 24;
    // One status line serves both the creator and the screen component, so their messages appear
    // in the same place.
    auto* status = statusText->gameObject().AddComponent<StatusLine>();
    status->label = Ref<eng::Text>(statusText);

    // The summary covers y 1420 to 1780, the same area as the direction panel and both button
    // rows. It therefore starts hidden and must not show together with them.
    eng::Text* summary = Caption(e, "ReaderSummary", canvasGo, FromTop({540, 1600}, {900, 360}), "", 34,
                                 palette::kInk, eng::TextAnchor::UpperLeft);
    summary->lineSpacing = 1.15f;
    summary->bestFit = true;
    summary->minFontSize = 22;
    summary->gameObject().SetActive(false);

    // The panel's children are placed from its own top left corner, not the screen's. It is 936 x
    // 112, so y = 56 is its middle; the two buttons cover x 253 to 583 and 598 to 928.
    GameObject* panel =
        Card(e, "DirectionPanel", canvasGo, FromTop({540, 1482}, {936, 112}), palette::kPictureArea);
    Caption(e, "Label", panel, FromTop({128, 56}, {220, 96}), "Direction", 38, palette::kInk);
    // This handler sends true and the one below sends false. That value goes into the level's
    // direction list as it is, so swapping the two would reverse the meaning of recorded levels.
    GameObject* clockwise = ToolButton(e, "Clockwise", panel, FromTop({418, 56}, {330, 92}), "Clockwise",
                                       palette::kClockwise, [c] {
                                           if (JSONCreater* p = c.Get()) p->directionBtnClick(true);
                                       });
    GameObject* anticlockwise = ToolButton(e, "AntiClockwise", panel, FromTop({763, 56}, {330, 92}),
                                           "Anticlockwise", palette::kAntiClockwise, [c] {
                                               if (JSONCreater* p = c.Get()) p->directionBtnClick(false);
                                           });

    GameObject* startLevel =
        ToolButton(e, "StartLevel", canvasGo, FromTop({kColumns[0], kRowA}, kToolButton), "Start Level",
                   palette::kGo, onCreator(&JSONCreater::starLevelBtnClick));
    GameObject* startLine = ToolButton(e, "StartLine", canvasGo, FromTop({kColumns[1], kRowA}, kToolButton),
                                       "Start Line", palette::kGo, onCreator(&JSONCreater::starLineBtnClick));
    GameObject* endLine = ToolButton(e, "EndLine", canvasGo, FromTop({kColumns[2], kRowA}, kToolButton),
                                     "End Line", palette::kGo, onCreator(&JSONCreater::endLineBtnClick));
    // One button covers two cases: with a line open it drops that line, otherwise it takes back
    // the last one ended.
    GameObject* undo = ToolButton(e, "Undo", canvasGo, FromTop({kColumns[0], kRowB}, kToolButton), "Undo",
                                  palette::kSecondary, onCreator(&JSONCreater::UndoLastLine));
    GameObject* reset = ToolButton(e, "Reset", canvasGo, FromTop({kColumns[1], kRowB}, kToolButton), "Reset",
                                   palette::kDiscard, onCreator(&JSONCreater::ReseltLevel));
    GameObject* write = ToolButton(e, "Write", canvasGo, FromTop({kColumns[2], kRowB}, kToolButton), "Write",
                                   palette::kSave, onCreator(&JSONCreater::EndLevelAndMakeJSON));

    // Before a level starts only Start Level shows; the creator shows the rest step by step.
    for (GameObject* hidden : {panel, startLine, endLine, undo, reset, write}) hidden->SetActive(false);

    // The creator shows and hides these itself as recording goes on. A reference left unset raises
    // no error, since Show skips it, but that button would then never change.
    creator->startLvlBtn = Ref<GameObject>(startLevel);
    creator->startLineBtn = Ref<GameObject>(startLine);
    creator->cloclWiseBtn = Ref<GameObject>(clockwise);
    creator->AntiClockWiseBtn = Ref<GameObject>(anticlockwise);
    creator->endLineBtn = Ref<GameObject>(endLine);
    // Write goes by the name EndLvlBtn in the creator, and Undo on the next line goes by
    // ResetLineBtn, which is easy to mix up with the level's Reset.
    creator->EndLvlBtn = Ref<GameObject>(write);
    creator->ResetLineBtn = Ref<GameObject>(undo);
    creator->ResetLevelBtn = Ref<GameObject>(reset);
    creator->panel = Ref<GameObject>(panel);
    creator->status = Ref<StatusLine>(status);

    screen->status = Ref<StatusLine>(status);
    screen->pictureLabel = Ref<eng::Text>(pictureLabel);
    screen->readBtn = Ref<GameObject>(read);
    screen->backBtn = Ref<GameObject>(back);
    screen->readerSummary = Ref<eng::Text>(summary);
    // These are the controls that belong to authoring. The two direction buttons are missing
    // because they are children of panel and go with it. Read, Back and the status line are left
    // out as well, and a new authoring button has to be added here.
    for (GameObject* control :
         {redraw, prev, next, panel, startLevel, startLine, endLine, undo, reset, write})
        screen->creatorControls.emplace_back(control);
}

// Registers a name with a build function, so whatever has to be in place when the scene opens
// belongs in BuildCreatorScene, not here.
void RegisterScenes(Engine& engine) { engine.RegisterScene(kCreatorSceneName, BuildCreatorScene); }

}  // namespace pinstool
