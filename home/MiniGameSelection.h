// The mini-game menu: a panel on the home screen with the mini-games in rows of two cells, lock
// and new-game marks, and the start of the chosen game through the scene changer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/CanvasGroup.h"

namespace home {

class MiniGameSelection : public eng::Component {
public:
    static inline eng::Ref<MiniGameSelection> instance;

    eng::Ref<eng::GameObject> MiniGamePnl;  // carries the canvas group whose opacity fades
    eng::Ref<eng::GameObject> Content;      // receives the rows
    std::string Cells = "MiniGameRow";      // the row template: two cells, each with picture, lock,
                                            // new-game mark and caption holder (children 0..3)
    std::vector<std::string> MiniScene;
    std::vector<int> NewMiniGames;
    int totalGame = 0;
    int totalRow = 0;

    void OpenMiniGamaPnl();
    void CloseMiniGamePnl();
    // The click handler of every cell; the cell number is the pressed cell's name.
    void Selection(eng::GameObject* pressed);
    void removeLocks();

    // The cell objects by number (built at start).
    eng::GameObject* Cell(int number) const;

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildRows();
    bool Locked(int cell) const;
    std::vector<eng::Ref<eng::GameObject>> rows_;
    std::vector<eng::Ref<eng::GameObject>> cells_;  // by cell number
};

// Registers the row template "MiniGameRow" (idempotent).
void RegisterMenuRowTemplate(eng::Engine& e);

}  // namespace home
