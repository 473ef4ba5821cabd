// Put on a dialog's close button: the back key then closes the dialog as a tap on the button
// would. With several dialogs open, only the one opened last closes on each back press.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace frame {

class CloseOnBack : public eng::Component {
public:
    void Inspect(eng::Inspector& in) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBack();
    bool Topmost() const;

    int handler_ = 0;
    // Enabled close buttons, oldest first; the last one belongs to the dialog on top.
    static inline std::vector<eng::Ref<CloseOnBack>> open_;
    // One close per back press, though every open button hears it.
    static inline std::int64_t lastCloseFrame_ = -1;
};

}  // namespace frame
