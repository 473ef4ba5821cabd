// Link choice over the platform's list of installed packages.
#include "home/MostUsedMethod.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/GlobalValues.h"
#include "home/ShellActions.h"
#include "platform/Current.h"

namespace home {

// Chooses the rate and like addresses from the build's store and the installed packages, leaving
// the choice itself to the functions in Links. Callers come through this accessor, which makes the
// object on first need and gives null while no engine exists. Awake registers the object in
// `current`, and OnDestroy clears it again.
MostUsedMethod* MostUsedMethod::Instance() {
    if (current) return current.Get();
    eng::Engine* e = eng::Engine::Current();
    if (!e) return nullptr;
    eng::GameObject* go = e->CreateObject("MostUsedMethod");
    e->DontDestroyOnLoad(go);
    return go->AddComponent<MostUsedMethod>();
}

// A second copy destroys its whole object and returns before touching `current`, so the first one
// stays registered.
void MostUsedMethod::Awake() {
    if (current && current.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    current = this;
    // Read at creation (not a frame later at Start) so the first link asked for already knows it.
    isAmazon = frame::GlobalValues::isAmazon;
}

void MostUsedMethod::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the surviving instance.
    if (current.Get() == this) current.Reset();
}

std::string MostUsedMethod::getRateUsLink() const {
    // The && skips the package query in builds for the other store.
    return RateUsLink(links, isAmazon, isAmazon && checkPackageAppIsPresent(kAmazonStorePackage));
}

std::string MostUsedMethod::getlikeUsLink() const {
    return LikeUsLink(links, checkPackageAppIsPresent(kFacebookPackage));
}

// Without platform services or a device the answer is false, so the link choice falls back to web
// pages.
bool MostUsedMethod::checkPackageAppIsPresent(const std::string& package) const {
    platform::Services* s = platform::CurrentServices();
    return s && s->device && HasPackage(s->device->InstalledPackages(), package);
}

void MostUsedMethod::Inspect(eng::Inspector& in) const {
    in.Field("isAmazon", isAmazon);
    in.Field("amazonRateUsLink", links.amazonRateUsLink);
    in.Field("amazonRateUsLinkHttp", links.amazonRateUsLinkHttp);
    in.Field("playRateUsLinkHttp", links.playRateUsLinkHttp);
    in.Field("fb", links.fb);
    in.Field("facebook", links.facebook);
}

void OpenUrl::OpenURL(const std::string& address) { OpenLink(address); }

void OpenUrl::Inspect(eng::Inspector& in) const { in.Field("url", url); }

}  // namespace home
