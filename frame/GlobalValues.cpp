// Each property is one preference key, read with its default and written at once.
#include "frame/GlobalValues.h"

#include "frame/rules/StoredBool.h"
#include "platform/Current.h"

namespace frame {

namespace {
bool GetBool(const char* key, bool def) {
    return BoolFromStored(platform::Prefs().GetInt(key, StoredFromBool(def)));
}
void SetBool(const char* key, bool on) { platform::Prefs().SetInt(key, StoredFromBool(on)); }
int GetInt(const char* key, int def) { return platform::Prefs().GetInt(key, def); }
void SetInt(const char* key, int v) { platform::Prefs().SetInt(key, v); }
}  // namespace

bool GlobalValues::isSoundOn() { return GetBool("isSoundOn", true); }
void GlobalValues::isSoundOn(bool on) { SetBool("isSoundOn", on); }
bool GlobalValues::isMusicOn() { return GetBool("isMusicOn", true); }
void GlobalValues::isMusicOn(bool on) { SetBool("isMusicOn", on); }
bool GlobalValues::isHapticsOn() { return GetBool("isVibrationOn", true); }
void GlobalValues::isHapticsOn(bool on) { SetBool("isVibrationOn", on); }
bool GlobalValues::isColourMarksOn() { return GetBool("isColourMarksOn", false); }
void GlobalValues::isColourMarksOn(bool on) { SetBool("isColourMarksOn", on); }
bool GlobalValues::ShowTutorial() { return GetBool("ShowTutorial", true); }
void GlobalValues::ShowTutorial(bool on) { SetBool("ShowTutorial", on); }
int GlobalValues::jumpToIndex() { return GetInt("jumpToIndex", 0); }
void GlobalValues::jumpToIndex(int v) { SetInt("jumpToIndex", v); }
int GlobalValues::TotalImagesCompleted() { return GetInt("TotalImagesCompleted", 0); }
void GlobalValues::TotalImagesCompleted(int v) { SetInt("TotalImagesCompleted", v); }
int GlobalValues::remindLater() { return GetInt("remindLater", 0); }
void GlobalValues::remindLater(int v) { SetInt("remindLater", v); }
int GlobalValues::refusedReview() { return GetInt("refusedReview", 0); }
void GlobalValues::refusedReview(int v) { SetInt("refusedReview", v); }
int GlobalValues::CurrentAge() { return GetInt("CurrentAge", 18); }
void GlobalValues::CurrentAge(int v) { SetInt("CurrentAge", v); }
int GlobalValues::AgeConsent() { return GetInt("AgeConsent", 0); }
void GlobalValues::AgeConsent(int v) { SetInt("AgeConsent", v); }
std::string GlobalValues::userContry() { return platform::Prefs().GetString("userContry", ""); }
void GlobalValues::userContry(const std::string& v) { platform::Prefs().SetString("userContry", v); }

}  // namespace frame
