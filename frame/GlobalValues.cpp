// Each property is one preference key, read with its default and written at once.
#include "frame/GlobalValues.h"

#include "frame/rules/StoredBool.h"
#include "platform/Current.h"

namespace frame {

namespace {
// Reads and writes settings straight through the platform's preference store and keeps no copy of
// them here. Switches are stored as integers, and the default goes through the same conversion as
// a saved value, so a missing key comes back as the intended default. The public getters and
// setters add only the key and default, which makes the key text the link to data already saved.
bool GetBool(const char* key, bool def) {
    return BoolFromStored(platform::Prefs().GetInt(key, StoredFromBool(def)));
}
bool SetBool(const char* key, bool on) { return platform::Prefs().SetInt(key, StoredFromBool(on)); }
int GetInt(const char* key, int def) { return platform::Prefs().GetInt(key, def); }
bool SetInt(const char* key, int v) { return platform::Prefs().SetInt(key, v); }
}  // namespace

// Getter and setter are overloads told apart only by the argument: an empty call reads, a call
// with a value writes.
bool GlobalValues::isSoundOn() { return GetBool("isSoundOn", true); }
bool GlobalValues::isSoundOn(bool on) { return SetBool("isSoundOn", on); }
bool GlobalValues::isMusicOn() { return GetBool("isMusicOn", true); }
bool GlobalValues::isMusicOn(bool on) { return SetBool("isMusicOn", on); }
// The key differs from the method name. Getter and setter must use the same one, and changing it
// would lose the choice players have already saved.
bool GlobalValues::isHapticsOn() { return GetBool("isVibrationOn", true); }
bool GlobalValues::isHapticsOn(bool on) { return SetBool("isVibrationOn", on); }
bool GlobalValues::isColourMarksOn() { return GetBool("isColourMarksOn", false); }
bool GlobalValues::isColourMarksOn(bool on) { return SetBool("isColourMarksOn", on); }
bool GlobalValues::ShowTutorial() { return GetBool("ShowTutorial", true); }
bool GlobalValues::ShowTutorial(bool on) { return SetBool("ShowTutorial", on); }
// A key that was never written and a stored 0 read the same, so callers cannot tell them apart.
int GlobalValues::jumpToIndex() { return GetInt("jumpToIndex", 0); }
bool GlobalValues::jumpToIndex(int v) { return SetInt("jumpToIndex", v); }
int GlobalValues::TotalImagesCompleted() { return GetInt("TotalImagesCompleted", 0); }
bool GlobalValues::TotalImagesCompleted(int v) { return SetInt("TotalImagesCompleted", v); }
int GlobalValues::remindLater() { return GetInt("remindLater", 0); }
bool GlobalValues::remindLater(int v) { return SetInt("remindLater", v); }
int GlobalValues::refusedReview() { return GetInt("refusedReview", 0); }
bool GlobalValues::refusedReview(int v) { return SetInt("refusedReview", v); }
// The fallback of 18 applies until an age is stored, so a result of 18 does not show that one was
// entered.
int GlobalValues::CurrentAge() { return GetInt("CurrentAge", 18); }
bool GlobalValues::CurrentAge(int v) { return SetInt("CurrentAge", v); }
int GlobalValues::AgeConsent() { return GetInt("AgeConsent", 0); }
bool GlobalValues::AgeConsent(int v) { return SetInt("AgeConsent", v); }
// The key must keep this exact spelling, since saved values are found under it.
std::string GlobalValues::userContry() { return platform::Prefs().GetString("userContry", ""); }
bool GlobalValues::userContry(const std::string& v) { return platform::Prefs().SetString("userContry", v); }

}  // namespace frame
