// The rate and like links: store or social app link when that app is installed, else the web
// page. One persistent object "MostUsedMethod", made on first use.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "home/rules/Links.h"

namespace home {

class MostUsedMethod : public eng::Component {
public:
    static inline eng::Ref<MostUsedMethod> current;
    // The one instance, created (and kept across scene loads) when first asked for.
    static MostUsedMethod* Instance();

    bool isAmazon = false;  // the build's store, copied from GlobalValues when it starts
    LinkTemplates links;    // amazonRateUsLink, amazonRateUsLinkHttp, playRateUsLinkHttp, fb, facebook

    std::string getRateUsLink() const;
    std::string getlikeUsLink() const;
    bool checkPackageAppIsPresent(const std::string& package) const;

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A button's fixed address.
class OpenUrl : public eng::Component {
public:
    std::string url;
    void OpenURL(const std::string& address);
    void Inspect(eng::Inspector& in) const override;
};

}  // namespace home
