// Gift art from the kit's shapes: a ribboned box, a lid with a bow that springs off, rays behind.
#include "frame/DailyRewardView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tweens.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/CoinsManager.h"
#include "frame/SoundManager.h"
#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

namespace {

constexpr Color kGift = Color::Hex(0xff4f7b);
constexpr Color kRibbon = Color::Hex(0xffd23f);
// The lid has faded out by 0.9 s, which leaves half a second to see the amount and the coins.
constexpr float kClaimSeconds = 1.4f;  // the lid's flight and the coins' start before the panel closes

// The object takes its size from the shape, so the two cannot disagree.
GameObject* Piece(Engine& e, const char* name, GameObject* parent, Vec2 pos, const ShapeDef& def) {
    GameObject* go = &ui::Rect(e, name, parent, ui::kCentre, pos, {def.width, def.height})->gameObject();
    ui::Shape(go, def);
    return go;
}

// The shared look of box, lid, ribbons and knot: the gradient's lower colour and the outline are
// both darkened from the one colour given.
ShapeDef Block(float w, float h, float r, Color c) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, r, c);
    d.fill = ShapeFill::VerticalGradient;
    d.color2 = palette::Darken(c, 0.22f);
    d.bevelWidth = 8;
    d.outlineWidth = 5;
    d.outlineColor = palette::Darken(c, 0.45f);
    return d;
}

// The gift: rays, the box with its ribbon, the lid with its bow (child "Lid", which flies off).
GameObject* BuildGift(Engine& e, GameObject* parent) {
    GameObject* gift = &ui::Rect(e, "Gift", parent, ui::kCentre, {0, 60}, {420, 420})->gameObject();
    ShapeDef rays;
    rays.kind = ShapeKind::Star;
    rays.width = rays.height = 560;
    rays.sides = 12;
    rays.innerRatio = 0.55f;
    rays.fill = ShapeFill::RadialGradient;
    rays.color = Color::Hex(0xfff2a8, 0.9f);
    rays.color2 = Color::Hex(0xffd23f, 0.0f);
    // Created first, so that it lies behind the box and lid that follow.
    GameObject* glow = Piece(e, "Rays", gift, {0, 10}, rays);
    // A full turn at even speed ends where it began, so the endless loop shows no jump. Unscaled
    // time keeps it turning while the game is frozen.
    Tweens::RotateAdd(glow, {0, 0, 360}, 14).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled();

    ShapeDef body = Block(300, 230, 26, kGift);
    body.shadowBlur = 18;
    body.shadowOffset = {0, -10};
    GameObject* box = Piece(e, "Body", gift, {0, -80}, body);
    Piece(e, "Ribbon", box, {0, 0}, Block(56, 230, 8, kRibbon));

    // Ribbon, bow and knot are children of the lid, so moving, turning or fading the lid takes
    // them along. CreateDailyReward finds it by its name.
    GameObject* lid = &ui::Rect(e, "Lid", gift, ui::kCentre, {0, 50}, {340, 90})->gameObject();
    ui::Shape(lid, Block(340, 90, 22, palette::Lighten(kGift, 0.08f)));
    Piece(e, "Ribbon", lid, {0, 0}, Block(60, 90, 8, kRibbon));
    // One pass per half of the bow, mirrored: -1 puts a loop at x = -52 turned by 20 degrees, 1
    // puts it at 52 turned by -20.
    for (float side : {-1.0f, 1.0f}) {
        ShapeDef loop = ShapeDef::Circle(110, kRibbon);
        loop.ringWidth = 26;
        loop.kind = ShapeKind::Ring;
        loop.outlineWidth = 4;
        loop.outlineColor = palette::Darken(kRibbon, 0.4f);
        GameObject* l = Piece(e, "Bow", lid, {side * 52, 82}, loop);
        l->transform().SetLocalAngle(side * -20);
    }
    // Made after the loops, so it covers the place where they meet.
    Piece(e, "Knot", lid, {0, 70}, Block(54, 54, 18, kRibbon));
    // A gentle bounce while it waits to be opened.
    Tweens::PunchScale(gift, {0.06f, 0.06f, 0}, 1.6f, 2, 0.5f).SetLoops(-1).SetUnscaled();
    return gift;
}

// Sits on the dialog's root and plays the claim: it stops the waiting bounce, throws off the lid,
// shows the amount, pays the coins and closes the panel after a pause. The parts are Refs, and
// each is tested before use.
class GiftClaim : public Component {
public:
    Ref<DailyReward> reward;
    Ref<GameObject> gift, lid, button, amount;
    DailyRewardDef def;
    bool claimed = false;

    void Claim() {
        if (claimed) return;  // one claim per opening, however fast the taps come
        claimed = true;
        if (SoundsWrapper::SoundManager::instance)
            SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::FullImageComplete);
        // The button goes at once, while the panel stays open for the rest of the show.
        if (button) button->SetActive(false);
        // Ends the endless bounce of the whole gift; the rays have a tween of their own and keep
        // turning.
        if (gift) Tweens::Kill(gift.Get());
        if (lid) {
            // The flight is an offset from where the lid is now, 140 to the right and 420 up, so
            // it follows if the gift is laid out differently.
            Tweens::LocalMove(lid.Get(), lid->transform().localPosition() + Vec3{140, 420, 0}, 0.6f)
                .SetEase(Ease::OutQuad)
                .SetUnscaled();
            Tweens::Rotate(lid.Get(), {0, 0, -40}, 0.6f).SetUnscaled();
            // Starts halfway through the flight and ends at 0.9 s, so the lid is seen leaving
            // before it fades.
            Tweens::Alpha(lid.Get(), 0, 0.6f).SetDelay(0.3f).SetUnscaled();
        }
        if (amount) {
            amount->SetActive(true);
            ui::PopIn(amount.Get(), 0.4f);
        }
        if (auto* wallet = CoinsWrapper::CoinsManager::instance.Get()) {
            // Has to be set before AddCoins, which emits the coins at once from this point.
            if (wallet->_coinsParticles) wallet->_coinsParticles->origin = {0, 140};
            wallet->AddCoins(def.coins);
        }
        // Runs as soon as the payout has begun; with the burst, the coins are still on their way
        // and not yet in the balance.
        if (def.onClaimed) def.onClaimed();
        // The Ref is passed as a parameter, not captured: a coroutine keeps its parameters, while
        // the lambda object holding the captures is gone after this statement. The wait runs in
        // real seconds, so a frozen game does not keep the panel open.
        StartRoutine([](Ref<DailyReward> r) -> Routine {
            co_await WaitRealSeconds{kClaimSeconds};
            if (r) r->ClaimDailyReward();
        }(reward));
    }
    void Inspect(Inspector& in) const override {
        in.Field("coins", def.coins);
        in.Field("claimed", claimed);
    }
};

}  // namespace

// Builds the hidden dialog and, beside it, the object that decides whether to open it. The two
// hold each other: DailyReward opens and closes the panel, GiftClaim asks it to close after the
// claim.
DailyReward* CreateDailyReward(Engine& e, GameObject* canvas, const DailyRewardDef& def) {
    ui::Dialog d =
        ui::MakeDialog(e, canvas,
                       {.name = "DailyRewardPanel",
                        .panelName = "Box",
                        .panel = {ui::kCentre, {0, 0}, {860, 1040}},
                        .title = {.text = "Daily Reward", .color = palette::kRibbonReward},
                        .body = "A new day, a new gift!",
                        .bodyPlace = {ui::kTop, {0, -170}, {760, 90}},
                        .buttons = {{.name = "Claim", .text = "Claim", .kind = ui::ButtonKind::Go}},
                        .pop = false});
    // OpenPanel and ClosePanel look for the group on the panel's own object; without it there
    // would be no fade.
    d.root->AddComponent<CanvasGroup>();
    GameObject* gift = BuildGift(e, d.panel);

    GameObject* amount = &ui::Rect(e, "Amount", d.panel, ui::kCentre, {0, -230}, {420, 110})->gameObject();
    ui::Shape(amount, ui::DarkPillShape(420, 110, palette::kCounter, palette::kCounterRim, 6));
    GameObject* coin = &ui::Rect(e, "Coin", amount, ui::kLeft, {50, 0}, {120, 120})->gameObject();
    ui::Shape(coin, ui::CoinShape(120));
    ui::Label(&ui::Rect(e, "Label", amount, ui::kCentre, {40, 2}, {300, 90})->gameObject(),
              "+" + std::to_string(def.coins), 60);
    // Stays hidden until Claim pops it in.
    amount->SetActive(false);

    auto* claim = d.root->AddComponent<GiftClaim>();
    claim->gift = gift;
    claim->lid = gift->Find("Lid");
    claim->button = &d.buttons[0]->gameObject();
    claim->amount = amount;
    // Claim runs long after this call has returned, so the component keeps its own copy of the
    // definition.
    claim->def = def;
    Ref<GiftClaim> self(claim);
    d.buttons[0]->onClick.AddListener([self] {
        if (self) self->Claim();
    });
    // Hidden from the start; only DailyReward::Start shows it, and only when the check said yes.
    d.root->SetActive(false);

    // On an active object of its own, so the check runs now, as the screen is built.
    auto* reward = ui::Rect(e, "DailyReward", canvas, ui::kCentre, {0, 0}, {10, 10})
                       ->gameObject()
                       .AddComponent<DailyReward>();
    // Awake does not need the panel, so assigning it here is early enough for Start, the first to
    // read it.
    reward->panel = d.root;
    claim->reward = reward;
    return reward;
}

}  // namespace frame
