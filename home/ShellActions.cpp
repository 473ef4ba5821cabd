// The shell's actions over the frame's services and the platform's device.
#include "home/ShellActions.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/render/Texture.h"
#include "engine/media/resources/Resources.h"
#include "frame/LoadingScript.h"
#include "frame/SoundManager.h"
#include "frame/Toast.h"
#include "home/MostUsedMethod.h"
#include "platform/Current.h"
#ifdef HOME_WITH_SHARE_UPDATED
#include "colouring/share/ShareUpdated.h"
#endif

namespace home {

// Wraps sound, scene changes, links and sharing so that buttons can call them without checking
// which services exist. A missing sound manager or scene loader makes the call do nothing, and a
// missing device gives false. Sharing is the longest path: the picture goes through a temporary
// PNG file into memory, then to the device with a text that ends in the rate link.
void PlayClick() {
    if (SoundsWrapper::SoundManager::instance)
        SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::Click);
}

void OpenScene(const std::string& scene, bool right) {
    eng::Engine* e = eng::Engine::Current();
    if (!e || !e->HasScene(scene)) {
        frame::ShowToast(kComingSoon, 1.5f);
        return;
    }
    // The scene is known to exist here, but without a loader the request is dropped without a
    // toast.
    if (frame::LoadingScript::instance) frame::LoadingScript::instance->ChangeScene(scene, right, 0);
}

bool OpenLink(const std::string& address) {
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->device) {
        eng::Log::Warning("no device service: cannot open " + address);
        return false;
    }
    return s->device->OpenLink(address);
}

bool SharePicture(const std::shared_ptr<eng::Sprite>& picture) {
#ifdef HOME_WITH_SHARE_UPDATED
    return colouring::ShareUpdated::ShareScreenshotWithText(picture ? picture->texture : nullptr);
#else
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->device || !picture || !picture->texture) return false;
    // The texture writes PNG to a file only; it is read back for the share, which writes its own.
    auto tmp = eng::Resources::PersistentPath("share_picture.png");
    // Without a writable path or a saved file nothing is shared.
    if (!tmp || !picture->texture->SavePNG(*tmp)) return false;
    std::ifstream in(*tmp, std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the removal, since some platforms refuse to delete an open file.
    in.close();
    // With an error code the removal does not throw, so a leftover file cannot stop the share.
    std::error_code ec;
    std::filesystem::remove(*tmp, ec);
    const std::string url = MostUsedMethod::Instance()->getRateUsLink();
    const std::string text =
        std::string("Color, Relax and release your inner artist using ") + kProductName + "\n" + url + "\n";
    return s->device->ShareImage(png, "screenshot.png", kProductName, text).ok;
#endif
}

}  // namespace home
