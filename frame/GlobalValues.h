// App-wide settings: stored switches and counters read and written through the preference store
// on every access, and process-wide fields that live until the process ends.
#pragma once
#include <string>
#include <vector>

namespace frame {

class GlobalValues {
public:
    GlobalValues() = delete;

    // ---- Stored properties (getter and setter by the same name; nothing is cached). A setter
    // answers whether the value reached the disk (it is kept for the run either way). ----
    static bool isSoundOn();  // "isSoundOn", default on
    static bool isSoundOn(bool on);
    static bool isMusicOn();  // "isMusicOn", default on; gates every shell sound
    static bool isMusicOn(bool on);
    static bool isHapticsOn();  // "isVibrationOn", default on
    static bool isHapticsOn(bool on);
    // "isColourMarksOn", default off: a white symbol per colour on every screw and nut, for
    // players who do not tell the colours apart.
    static bool isColourMarksOn();
    static bool isColourMarksOn(bool on);
    static bool ShowTutorial();  // "ShowTutorial", default 1
    static bool ShowTutorial(bool on);
    static int jumpToIndex();  // "jumpToIndex", default 0
    static bool jumpToIndex(int v);
    static int TotalImagesCompleted();  // "TotalImagesCompleted", default 0
    static bool TotalImagesCompleted(int v);
    static int remindLater();  // "remindLater", default 0
    static bool remindLater(int v);
    static int refusedReview();  // "refusedReview", default 0
    static bool refusedReview(int v);
    static int CurrentAge();  // "CurrentAge", default 18
    static bool CurrentAge(int v);
    static int AgeConsent();  // "AgeConsent", default 0
    static bool AgeConsent(int v);
    static std::string userContry();  // "userContry", default empty
    static bool userContry(const std::string& v);

    // ---- Process-wide fields ----
    static inline std::string ActiveMiniGame;
    static inline bool isFirstTime = true;
    static inline int currentImage = 0;
    static inline int selectedMode = 0;
    static inline bool isShowingRatingPanelFirstTime = true;
    static inline bool animateHint = true;
    static inline bool popupEnabled = true;
    static inline bool popupOpened = false;
    static inline bool isAmazon = false;
    static inline std::string email = "support@torvixpuzzles.app";
    static inline std::string localizationDirectory = "LocalizationData";
    static inline std::string Country;
    static inline int totalImages = 102;
    static inline int adsOffset = 8;
    static inline std::vector<std::string> appUrls;
    static inline int adsCells = 0;
    static inline int totalCells = 0;
    static inline bool adsActive = false;
};

}  // namespace frame
