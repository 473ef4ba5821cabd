// The board's rules live in NutBoard; this component keeps the scene in step with it. Every
// rule event maps to one visible change, so what the dump shows is what the rules decided.
#include "nutsort/Spindar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/resources/Resources.h"
#include "frame/Toast.h"
#include "nutsort/BackdropZoom.h"
#include "nutsort/GamePlayUI.h"
#include "nutsort/ModelPanning.h"
#include "nutsort/NutColourMark.h"
#include "nutsort/NutTemplate.h"
#include "nutsort/SFXManager.h"
#include "nutsort/SpindarArt.h"
#include "nutsort/SpindarPrefs.h"
#include "nutsort/Timer.h"
#include "nutsort/TintedSprite.h"
#include "nutsort/rules/TimerRules.h"
#include "platform/Ads.h"
#include "platform/Current.h"

namespace nutsort {

// Builds a level from its picture and mirrors the board's decisions on screen. LoadLevel works in
// steps spread over frames: read the picture into nuts, shuffle, paint the overview, start the
// timer, then accept taps. After that a tap goes to the board, and Apply turns the events it
// returns into lifts, moves, tags and overview pixels; a move then leads on to progress, a win or
// a deadlock. The scene objects in `allNuts` share their indexes with `board.allNuts`, and the
// object tags carry state that the overview reads, so both must be kept in step.
eng::Ref<Spindar> Spindar::_instance;

namespace {

// The engine's seedable source, so headless runs repeat.
class EngineRandom final : public IRandom {
public:
    explicit EngineRandom(eng::RandomSource& r) : r_(r) {}
    int Range(int lo, int hi) override { return r_.Range(lo, hi); }

private:
    eng::RandomSource& r_;
};

// The backdrop's soft lights: centre in halves of the view's width and height, diameter in halves of
// its width.
struct Glow {
    float x, y, size;
    uint32_t rgb;
    float alpha;
};
constexpr Glow kGlows[] = {{-0.3f, 0.3f, 0.9f, 0x9ffff0, 0.16f},
                           {0.35f, 0.05f, 0.7f, 0xffe39a, 0.08f},
                           {-0.25f, -0.35f, 1.0f, 0x0b6f7c, 0.35f}};

eng::Color ToColor(Rgba c) { return {c.r, c.g, c.b, c.a}; }
Rgba ToRgba(eng::Color c) { return {c.r, c.g, c.b, c.a}; }

// An index below 0 means there is no such nut and gives an empty list.
std::vector<int> PosOf(const NutBoard& b, int nut) {
    if (nut < 0) return {};
    return {b.allNuts[static_cast<size_t>(nut)].x, b.allNuts[static_cast<size_t>(nut)].y};
}

}  // namespace

void Spindar::Awake() { _instance = this; }

void Spindar::OnDestroy() {
    // Leaves the slot alone if another controller has taken it meanwhile.
    if (_instance.Get() == this) _instance = nullptr;
    // Copies of the pieces' art in their colours would outlive the scene otherwise.
    art::DropTintedCopies();
}

void Spindar::Start() { StartRoutine(LoadLevel()); }

eng::Color Spindar::ColorOf(int colorIndex) const {
    return ToColor(board.colorList[static_cast<size_t>(colorIndex)]);
}

// The steps depend on each other: the shuffle needs the nuts, and the overview reads the tags the
// shuffle writes. Each NextFrame lets a frame end, so objects destroyed in one step are gone by
// the next.
eng::Routine Spindar::LoadLevel() {
    const int level = Level_SP();
    EngineRandom rng(engine().random());
    pictureNumber = PictureNumber(level, rng, totalLevels);
    auto texture = eng::Resources::LoadTexture("Spindar Levels/" + std::to_string(pictureNumber));
    if (!texture) {
        eng::Log::Error("Spindar: no level picture " + std::to_string(pictureNumber));
        // `loaded` stays false here, so handleNutClick ignores taps, and the level timer is not
        // started.
        co_return;
    }
    texutreReading(*texture);
    co_await eng::NextFrame{};
    shuffleOnBoard();
    co_await eng::NextFrame{};
    updateOverviewImage();
    co_await eng::NextFrame{};
    if (timerController) {
        // The callback holds a Ref and tests it, so a time-out that arrives after this controller
        // is gone does nothing.
        eng::Ref<Spindar> self(this);
        timerController->startTimer(
            [self](bool outOfTime) {
                if (self) self->handleLeveFail(outOfTime);
            },
            LevelSeconds(static_cast<int>(board.allNuts.size())));
    }
    co_await eng::NextFrame{};
    updateLevelProgress();
    // Taps are accepted from here on, 0.11 s before the intro wave is set going.
    loaded = true;
    co_await eng::WaitSeconds{0.11f};
    animateLevel();
}

bool Spindar::texutreReading(const eng::Texture& texture) {
    Picture picture;
    picture.width = texture.width();
    picture.height = texture.height();
    picture.pixels.reserve(static_cast<size_t>(picture.width * picture.height));
    for (const eng::Color& c : texture.GetPixels()) picture.pixels.push_back(ToRgba(c));
    board = NutBoard::texutreReading(picture);
    const int w = picture.width, h = picture.height;

    solvedTexture = eng::Texture::Create(w, h);
    solvedTexture->filterMode = eng::FilterMode::Point;
    // Needs the board's width and height, so it has to follow the reading of the picture.
    FrameCamera();

    eng::GameObject* parent = levelParent.Get();
    const int level = Level_SP();
    // Filled in the board's own order: an event names a nut by its index, and Apply uses that
    // index on this list.
    allNuts.clear();
    for (size_t i = 0; i < board.allNuts.size(); ++i) {
        const NutCell& cell = board.allNuts[i];
        eng::GameObject* go = engine().Instantiate(kNutTemplate, parent);
        // The intro wave grows it; a hair above 0 keeps its collider valid meanwhile.
        if (level >= 2) go->transform().SetLocalScale(0.001f);
        const NutPlace p = NutPosition(cell.x, cell.y, w, h, xOffset, yOffset);
        go->transform().SetLocalPosition({p.x, p.y, 0});
        auto* nut = go->GetComponent<Nut>();
        nut->posX = cell.x;
        nut->posY = cell.y;
        nut->index = static_cast<int>(i);
        nut->GMref = this;
        // The template comes with a screw, which a nut locked behind an advert does not hold.
        if (cell.state == NutState::MultiAd) {
            go->tag = "MultiAd";
            SetMultiLook(go, true);
            if (eng::GameObject* s = nut->screw()) engine().Destroy(s);
            go->GetChild(0)->name = "Gone";  // destruction waits for the frame's end
        } else {
            go->tag = std::string(Tag(cell.state));
        }
        // The first argument counts rows from the top, starting at 1: in a picture 5 high, the top
        // row (y 4) gets 1 and the bottom row (y 0) gets 5.
        nut->setInitialValues(h - cell.y, h, ColorOf(cell.name), cell.name);
        if (!cell.IsMulti()) AddNutHoleMark(go, cell.name);
        allNuts.emplace_back(nut);
    }
    // Clear where the picture has no nut, plain grey where it has one; updateOverviewImage paints
    // the real colours once the shuffle has settled the tags.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) solvedTexture->SetPixel(x, y, eng::Color::Clear());
    for (const NutCell& cell : board.allNuts) solvedTexture->SetPixel(cell.x, cell.y, {0.5f, 0.5f, 0.5f, 1});
    solvedTexture->Apply();
    if (solveImage) {
        solveImage->texture = solvedTexture;
        // Square pixels: the picture fits its 170 x 170 frame without stretching.
        if (auto* rt = solveImage->gameObject().GetComponent<eng::RectTransform>()) {
            // The longer side fills the frame: a 10 x 8 picture gets 17 units a pixel and is shown
            // at 170 x 136.
            const float side = 170.0f / static_cast<float>(std::max(w, h));
            rt->SetSizeDelta({side * static_cast<float>(w), side * static_cast<float>(h)});
        }
    }
    return true;
}

void Spindar::FrameCamera() {
    eng::Camera* cam = mainCamera.Get();
    if (!cam) return;
    // Nut centres span symmetric steps; even widths are shifted by half a step on both axes. The
    // point framed sits a little above the middle, leaving room for a lifted top row.
    const NutPlace first = NutPosition(0, 0, board.width, board.height, xOffset, yOffset);
    const NutPlace last =
        NutPosition(board.width - 1, board.height - 1, board.width, board.height, xOffset, yOffset);
    // The midpoint of the two corner nuts, raised by 2.6 units: corners at (-7.14, -7.2) and
    // (7.14, 7.2) give (0, 2.6).
    const float cx = (first.x + last.x) / 2, cy = (first.y + last.y) / 2 + 2.6f;
    cam->transform().SetPosition({0, 0, -10});
    if (ModelPanning* pan = cameraHandler.Get()) {
        pan->boardCentre = {cx, cy};
        pan->updateValues(xOffset, yOffset, static_cast<float>(board.width),
                          static_cast<float>(board.height));
    } else {
        // modelStartPos is the point the intro and win waves spread from; without a panning
        // handler it is the world origin.
        modelStartPos = {0, 0};
    }
    // Comes last because the backdrop takes its size from the camera as it stands now.
    LayBackdrop();
}

void Spindar::LayBackdrop() {
    eng::Camera* cam = mainCamera.Get();
    if (!cam) return;
    // The teal backdrop rides on the camera, sized to the view it now has.
    eng::GameObject* camGo = &cam->gameObject();
    // A repeated call replaces the backdrop instead of stacking a second one on the camera.
    if (eng::GameObject* old = camGo->Find("Backdrop")) engine().Destroy(old);
    eng::GameObject* backdrop = engine().CreateObject("Backdrop", camGo);
    // FrameCamera puts the camera at z -10, so 10 units ahead of it is z 0.
    backdrop->transform().SetLocalPosition({0, 0, 10});
    // Baked the size of the view; the auto-solve's zoom out scales it with the camera.
    const float viewH = 2 * cam->orthographicSize, viewW = viewH * cam->aspect();
    // With an orthographicSize of 20 and an aspect of 0.5 the view is 40 high and 20 wide, and the
    // first light gets its centre at (-6, 12) and a size of 18.
    const float glowW = viewH * cam->aspect(), glowH = viewH;
    auto* zoom = backdrop->AddComponent<BackdropZoom>();
    zoom->cam = cam;
    zoom->bakedOrthographicSize = cam->orthographicSize;
    zoom->bakedAspect = cam->aspect();
    // A view of another shape (the advert banner came or went) gets a backdrop of its own.
    zoom->viewChanged = [game = eng::Ref<Spindar>(this)] {
        if (game) game->LayBackdrop();
    };
    std::vector<art::BackdropGlow> glows;
    for (const Glow& g : kGlows)
        glows.push_back({{g.x * glowW, g.y * glowH}, g.size * glowW, eng::Color::Hex(g.rgb, g.alpha)});
    eng::GameObject* gradient = engine().CreateObject("Gradient", backdrop);
    auto* sprite = gradient->AddComponent<eng::SpriteRenderer>();
    // At the density shapes are rasterised at (a quarter of the texels in a half-size window), and
    // stretched to the view: a gradient and soft glows look the same either way.
    const float ppu = cam->pixelsPerUnit() * eng::RenderSystem::RasterScale(engine());
    // Two units larger than the view each way, which leaves a margin of one unit beyond every
    // edge.
    sprite->sprite = art::BakedBackdrop({viewW + 2, viewH + 2}, glows, ppu);
    sprite->size = {viewW + 2, viewH + 2};
    // The very low order keeps the backdrop behind sprites sorted above it.
    sprite->sortingOrder = -1000;
}

void Spindar::shuffleOnBoard() {
    // This generator follows the engine's seed, so a shuffle drawn from it repeats from run to
    // run; the one below does not.
    EngineRandom standard(engine().random());
    // The full shuffle's generator is seeded from the clock, as players expect a new board.
    SplitMix full(
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<unsigned long long>(engine().random().Range(0, 1 << 30)));
    // Recorded so that the dump can name the shuffle; board.Shuffle does not take this flag but
    // gets the level and both generators.
    fullShuffle = UsesFullShuffle(Level_SP(), !board.multiNuts.empty());
    board.Shuffle(Level_SP(), standard, full);
    // Screws of one colour are alike: each nut's screw takes the colour the shuffle gave it.
    for (size_t i = 0; i < board.allNuts.size(); ++i) {
        const NutCell& cell = board.allNuts[i];
        Nut* nut = allNuts[i].Get();
        if (!nut) continue;
        // Refreshed before the early exits below, so multi and empty nuts get their tag too;
        // updateOverviewImage goes by it.
        nut->gameObject().tag = std::string(Tag(cell.state));
        eng::GameObject* s = nut->screw();
        // For a multi nut only the tag is changed here; its look was set when the nut was made.
        if (cell.IsMulti()) continue;
        nut->ShowHole(!cell.HasScrew());
        if (!cell.HasScrew()) {
            if (s) {
                // The nut that the shuffle left without a screw loses the template's one. The new
                // name counts at once, while the object itself lives until the frame's end.
                engine().Destroy(s);
                s->name = "Gone";
            }
            continue;
        }
        if (!s) continue;
        // The screw is named after its colour index in digits, so a screw of colour 3 is called
        // "3", and its parts are tinted with that entry of the board's colour list.
        s->name = std::to_string(cell.screw);
        const eng::Color c = ColorOf(cell.screw);
        for (auto* part : {nut->screwBase.Get(), nut->plusImg.Get(), nut->cylinder.Get()})
            if (part) part->color = c;
        AddNutColourMark(s, cell.screw);
    }
}

void Spindar::animateLevel() {
    // Levels 0 and 1 have no intro; texutreReading left their nuts at the template's size.
    if (Level_SP() < 2) return;
    for (const auto& ref : allNuts) {
        Nut* nut = ref.Get();
        if (!nut) continue;
        const eng::Vec3 p = nut->transform().position();
        const float dist = std::hypot(p.x - modelStartPos.x, p.y - modelStartPos.y);
        if (eng::GameObject* s = nut->screw()) s->transform().SetLocalScale(1.0f);
        nut->transform().SetLocalScale(0.001f);
        // The nuts pop in from modelStartPos outwards, each xOffset of distance adding
        // startAnimDelay: at the default settings a nut 14.28 units away waits 0.22 s.
        eng::Tweens::Scale(&nut->gameObject(), 1.0f, 0.19f)
            .SetEase(eng::Ease::OutBack)
            .SetDelay(dist / xOffset * startAnimDelay);
    }
}

void Spindar::handleNutClick(Nut* clikedNut) {
    // Taps count only on a loaded level, and not while a swap is exchanging two screws.
    if (!clikedNut || !loaded || exchanging_) return;
    Apply(board.handleNutClick(clikedNut->index));
}

void Spindar::Apply(const std::vector<BoardEvent>& events) {
    // Remembers a move across the whole list, so the completion check runs once, after the last
    // event has been shown.
    bool moved = false;
    for (const BoardEvent& ev : events) {
        // An event may carry a negative index; `nut` is then null and the cases that need one skip
        // their work.
        Nut* nut = ev.nut >= 0 ? allNuts[static_cast<size_t>(ev.nut)].Get() : nullptr;
        switch (ev.kind) {
            case EventKind::Lifted:
                if (nut) nut->moveScrewUp();
                break;
            case EventKind::Lowered:
                if (nut) nut->moveScrewDown();
                break;
            case EventKind::Solved:
                if (nut) {
                    // Tag and pixel change together: a later full repaint goes by the tag and
                    // arrives at the same colour.
                    nut->gameObject().tag = "solve";
                    solvedTexture->SetPixel(nut->posX, nut->posY, nut->nut->color);
                    solvedTexture->Apply();
                }
                break;
            case EventKind::Vacated:
                if (nut) {
                    nut->gameObject().tag = "empty";
                    // A vacated nut shows the grey version of its own colour, as
                    // updateOverviewImage paints an unsolved one.
                    const Rgba g = getGrayScaleColor(ToRgba(nut->nut->color));
                    solvedTexture->SetPixel(nut->posX, nut->posY, ToColor(g));
                    solvedTexture->Apply();
                }
                break;
            case EventKind::Moved: {
                // Here ev.from is the nut the screw leaves and `nut` the one it goes to. The same
                // screw object changes parents and becomes the first child of its new nut before
                // bringScrewHome seats it.
                Nut* from = allNuts[static_cast<size_t>(ev.from)].Get();
                eng::GameObject* s = from ? from->screw() : nullptr;
                if (from) from->ShowHole(true);
                if (nut && s) {
                    s->SetParent(&nut->gameObject(), true);
                    s->SetSiblingIndex(0);
                    nut->bringScrewHome();
                }
                moved = true;
                break;
            }
            // Nothing to show here: checkLevelCompletion asks the board for both results after a
            // move.
            case EventKind::Won:
            case EventKind::Deadlocked:
                break;
            case EventKind::UnlockAsked:
                watchAdToUnlockMultiNut();
                break;
        }
    }
    if (moved) checkLevelCompletion();
}

void Spindar::checkLevelCompletion() {
    updateLevelProgress();
    // The win is tested first, so a finished board does not start the countdown. gameOver is set
    // at once, before the wave plays.
    if (board.Won()) {
        board.gameOver = true;
        StartWinWave();
    } else if (board.isDeadLock()) {
        startDeadLockTimer();
    }
}

void Spindar::updateOverviewImage() {
    if (!solvedTexture) return;
    for (const auto& ref : allNuts) {
        Nut* nut = ref.Get();
        if (!nut || !nut->nut) continue;
        // Works from the tags and not from the board's states, so a change must reach the tag
        // before this is called, as unlockMultiNut sees to.
        const std::string& tag = nut->gameObject().tag;
        const bool coloured = tag == "solve" || tag == "Multi" || tag == "MultiAd";
        const eng::Color c = nut->nut->color;
        solvedTexture->SetPixel(nut->posX, nut->posY, coloured ? c : ToColor(getGrayScaleColor(ToRgba(c))));
    }
    solvedTexture->Apply();
    // The picture's frame is switched on here, once the pixels have been painted.
    if (solveImage && solveImage->gameObject().parent()) solveImage->gameObject().parent()->SetActive(true);
}

void Spindar::updateLevelProgress() {
    if (!progessImage) return;
    eng::GameObject* bar = &progessImage->gameObject();
    // Drops a fill still running, so that two tweens do not pull at the same bar. The stars wait
    // for the new fill to end, and FillStars then reads the progress afresh.
    eng::Tweens::Kill(bar);
    eng::Ref<Spindar> self(this);
    eng::Tweens::Fill(bar, board.Progress(), 0.5f).OnComplete([self] {
        if (self) self->FillStars();
    });
}

void Spindar::FillStars() {
    const int earned = StarsFor(board.Progress(), board.Won());
    // An equal or lower result returns without a sound, so stars are not taken back. Going from 1
    // star to 3 fills indexes 1 and 2, plays one sound and punches only the star at index 2.
    if (earned <= starsFilled) return;
    for (int i = starsFilled; i < earned && i < static_cast<int>(stars.size()); ++i)
        if (eng::Image* star = stars[static_cast<size_t>(i)].Get()) star->SetShape(art::StarShape(96, true));
    starsFilled = earned;
    PlaySound(SoundTypeSpindar::Star);
    if (eng::Image* star = stars[static_cast<size_t>(earned - 1)].Get())
        eng::Tweens::PunchScale(&star->gameObject(), {0.5f, 0.5f, 0.5f}, 0.21f, 10, 1);
}

void Spindar::StartWinWave() {
    // A second call while the flag is set does nothing, so the wave and the win panel after it do
    // not run twice.
    if (winStarted_) return;
    winStarted_ = true;
    winWave = true;
    StartRoutine(playLevelCompleteEffect());
}

void Spindar::FillStarsTo(int count) {
    for (int i = starsFilled; i < count && i < static_cast<int>(stars.size()); ++i)
        if (eng::Image* star = stars[static_cast<size_t>(i)].Get()) star->SetShape(art::StarShape(96, true));
    // One sound serves the whole group of new stars, and the maximum below keeps the count from
    // falling when `count` is lower.
    if (count > starsFilled) PlaySound(SoundTypeSpindar::Star);
    starsFilled = std::max(starsFilled, count);
}

eng::Routine Spindar::playLevelCompleteEffect() {
    // Ends a running countdown first, which could otherwise reach its fail panel while the wave
    // plays.
    hideDeadLockPanel();
    // Level 0 skips the pause and the wave and goes straight to the win panel.
    if (Level_SP() != 0) {
        co_await eng::WaitSeconds{1.1f};
        float last = 0;
        for (const auto& ref : allNuts) {
            Nut* nut = ref.Get();
            if (!nut) continue;
            const eng::Vec3 p = nut->transform().position();
            const float delay =
                std::hypot(p.x - modelStartPos.x, p.y - modelStartPos.y) / xOffset * animDelay;
            // The farthest nut decides how long to wait: with a longest delay of 0.33 s and the
            // default sceceLoadDelay, the panel opens 0.44 s after the punches are set up.
            last = std::max(last, delay);
            eng::Tweens::PunchScale(&nut->gameObject(), {0.35f, 0.35f, 0.35f}, 0.19f, 10, 1)
                .SetEase(eng::Ease::OutBack)
                .SetDelay(delay);
        }
        co_await eng::WaitSeconds{last + sceceLoadDelay};
    }
    winWave = false;
    if (gamePlayUI) gamePlayUI->showWinPanel(static_cast<int>(board.allNuts.size()));
}

void Spindar::startDeadLockTimer() {
    if (gamePlayUI) gamePlayUI->closeCurrentPanel();
    // A new deadlock starts the count again; the old routine is stopped so that only one can reach
    // the fail panel.
    StopRoutine(deadLock_);
    deadLockEverStarted_ = true;
    deadLock_ = StartRoutine(deadLockCountDown(9));
    if (deadLockMultiAd) deadLockMultiAd->SetActive(board.LockedMultiCount() > 0);
}

eng::Routine Spindar::deadLockCountDown(int timeCount) {
    // Started with 9, the routine waits one second, shows 09 down to 01 for a second each, and
    // fails the level at 0, about 10 s after the start.
    co_await eng::WaitSeconds{1};
    // The level timer is held while the panel is up and released on either way out: at zero below,
    // or in hideDeadLockPanel.
    if (timerController) timerController->istimerPaused = true;
    if (deadLockPanel) {
        deadLockPanel->SetActive(true);
        if (gamePlayUI) gamePlayUI->PopIn(deadLockPanel.Get());
    }
    // Picks the first nut still locked, in the order of `multiNuts`, as the one an advert will
    // open. -1 means there is none: the offer is hidden, and unlockMultiNut would return at once.
    board.multiNutToUnlock = -1;
    for (int m : board.multiNuts)
        if (board.allNuts[static_cast<size_t>(m)].state == NutState::MultiAd) {
            board.multiNutToUnlock = m;
            break;
        }
    if (deadLockMultiAd) deadLockMultiAd->SetActive(board.multiNutToUnlock >= 0);
    for (;;) {
        if (timeCount <= 0) {
            if (deadLockPanel) deadLockPanel->SetActive(false);
            board.gameOver = true;
            if (timerController) timerController->istimerPaused = false;
            if (gamePlayUI) gamePlayUI->showLvlFailPanel(static_cast<int>(board.unSolvedNuts.size()));
            co_return;
        }
        if (deadLockTimerText)
            deadLockTimerText->text = (timeCount < 10 ? "0" : "") + std::to_string(timeCount);
        --timeCount;
        co_await eng::WaitSeconds{1};
    }
}

void Spindar::hideDeadLockPanel() {
    // If no countdown has ever started, the level timer's pause is not this panel's doing and is
    // left as it is.
    if (!deadLockEverStarted_) return;
    if (timerController) timerController->istimerPaused = false;
    if (deadLockPanel) deadLockPanel->SetActive(false);
    StopRoutine(deadLock_);
}

void Spindar::handleLeveFail(bool isOutOfTime) {
    // Shows the revive panel without setting gameOver, unlike the end of the deadlock countdown.
    if (gamePlayUI) gamePlayUI->showLvlRevivePanel(isOutOfTime, static_cast<int>(board.unSolvedNuts.size()));
}

void Spindar::watchAdToUnlockMultiNut() {
    platform::Services* services = platform::CurrentServices();
    platform::AdService* ads = services ? services->ads.get() : nullptr;
    eng::Ref<Spindar> self(this);
    // The advert may finish after the scene has closed, so the Ref is tested first. An advert that
    // was not watched through unlocks nothing.
    auto done = [self](bool watched) {
        if (self && watched) self->unlockMultiNut(false);
    };
    // A rewarded advert is tried first, then a rewarded interstitial. The message covers both
    // having no advert ready and having no advert service at all.
    if (ads && ads->IsAvailable(platform::AdKind::kRewarded))
        ads->Show(platform::AdKind::kRewarded, done);
    else if (ads && ads->IsAvailable(platform::AdKind::kRewardedInterstitial))
        ads->Show(platform::AdKind::kRewardedInterstitial, done);
    else
        frame::ShowToast("Ad Not Availiable !", 1.5f);
}

void Spindar::unlockMultiNut(bool /*deductCoin*/) {
    // Read once at the start, so the steps below all work on the same nut whatever the board does
    // with the field.
    const int target = board.multiNutToUnlock;
    if (target < 0) return;
    // Released here as well, because hideDeadLockPanel returns early when no countdown has ever
    // started.
    if (timerController) timerController->istimerPaused = false;
    hideDeadLockPanel();
    Apply(board.unlockMultiNut(target));
    if (Nut* nut = allNuts[static_cast<size_t>(target)].Get()) {
        nut->gameObject().tag = "Multi";
        SetMultiLook(&nut->gameObject(), false);
        eng::Tweens::PunchScale(&nut->gameObject(), {0.3f, 0.3f, 0.3f}, 0.3f, 8, 1);
    }
    updateOverviewImage();
}

void Spindar::Inspect(eng::Inspector& in) const {
    in.Field("Level_SP", Level_SP());
    in.Field("pictureNumber", pictureNumber);
    in.Field("textureSize", std::vector<int>{board.width, board.height});
    in.Field("loaded", loaded);
    in.Field("shuffle", std::string(fullShuffle ? "full" : "standard"));
    in.Field("nuts", static_cast<int>(board.allNuts.size()));
    in.Field("colors", static_cast<int>(board.colorList.size()));
    in.Field("unSolvedNuts", static_cast<int>(board.unSolvedNuts.size()));
    in.Field("unsolvedCountAtStart", board.unsolvedCountAtStart);
    in.Field("emptyNut", PosOf(board, board.emptyNut));
    in.Field("prevSelectedNut", PosOf(board, board.prevSelectedNut));
    in.Field("multiNuts", static_cast<int>(board.multiNuts.size()));
    in.Field("lockedMultiNuts", board.LockedMultiCount());
    in.Field("gameOver", board.gameOver);
    in.Field("progress", board.Progress());
    in.Field("starsFilled", starsFilled);
    // True while the countdown routine is alive, including its first second before the panel
    // appears.
    in.Field("deadLock", !deadLock_.expired());
    in.Field("winWave", winWave);
    in.Field("modelStartPos", std::vector<float>{modelStartPos.x, modelStartPos.y});
    // The overview picture, top row first, one "rrggbbaa" per pixel: what the corner frame shows.
    std::vector<std::string> overview;
    if (solvedTexture)
        for (int y = solvedTexture->height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < solvedTexture->width(); ++x) {
                const eng::Color c = solvedTexture->GetPixel(x, y);
                // Each component is rounded to a byte: 0.5 becomes 128 and prints as 80, so an
                // opaque mid grey reads "808080ff". Eight digits, a space and the terminator take
                // 10 of the 12 characters.
                char buf[12];
                std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x ", static_cast<int>(c.r * 255 + 0.5f),
                              static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f),
                              static_cast<int>(c.a * 255 + 0.5f));
                row += buf;
            }
            overview.push_back(row);
        }
    in.Field("overview", overview);
}

}  // namespace nutsort
