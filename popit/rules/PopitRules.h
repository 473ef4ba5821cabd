// The pop-it game's small rules: which stickers and surfaces start locked, the fill bar's share of
// each finished face, when an interstitial is due, which toys come dressed, and how a bubble's
// press weight runs.
#pragma once

namespace popit::rules {

inline constexpr int kTotalStickers = 20;

// Item i (sticker or surface) is locked when it is even, not 0, and not unlocked by an advert.
inline bool IsLocked(int i, bool unlocked) { return i != 0 && i % 2 == 0 && !unlocked; }

// The fill bar's target after `flipsDone` of `totalFlips` faces.
inline float FilledAmount(int flipsDone, int totalFlips) {
    return totalFlips > 0 ? float(flipsDone) / float(totalFlips) : 0.0f;
}

// An arriving toy shows an interstitial when toys were finished since the last one and their
// number reaches the threshold drawn for this arrival (3 to 5).
inline bool InterstitialDue(int adFrequency, int drawnThreshold) {
    return adFrequency != 0 && adFrequency >= drawnThreshold;
}

// After `totalModelPlayed` finished toys, the next one comes dressed when that count is a
// multiple of 3.
inline bool IsSkinAfter(int totalModelPlayed) { return totalModelPlayed % 3 == 0; }

// A bubble's blend weight while its press runs: `weight` at the start, `side` the face it was
// pressed on already turned over, `amount` 0..100.
inline float PressWeight(float weight, int side, float amount) { return weight - float(side) * amount; }

}  // namespace popit::rules
