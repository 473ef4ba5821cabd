// Off a phone there is no Java: no bridge, no folders from an activity (the caller falls back).
#include "platform/Android.h"

namespace platform {

JavaBridge* PhoneBridge() { return nullptr; }
AndroidFolders PhoneFolders() { return {}; }

}  // namespace platform
