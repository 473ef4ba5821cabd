// coloring regions: every region of the loaded picture (index, colour group, label, centre on
//   screen, coloured or not) and the picture's counters
// coloring colour G K: colours label K of group G as a tap on its region does
// coloring save: saves the picture's progress as leaving does
// coloring open N [resume]: opens picture N as the picture list does (start over unless resume)
// lifecycle background|foreground: the app goes to the background or comes back
#include "app/driver/commands/ColouringCommands.h"

#ifdef APP_WITH_COLOURING
#include "colouring/ColoringScene.h"
#include "colouring/RunTimeColorModifire.h"
#include "frame/GlobalValues.h"
#endif

namespace app {

using nlohmann::json;

void AddColouringCommands(Driver& driver, eng::Engine& engine) {
    driver.AddCommand("lifecycle", [&engine, &driver](const Args& a) {
        if (a.size() != 1 || (a[0] != "background" && a[0] != "foreground"))
            return Fail("usage: lifecycle background|foreground");
        engine.SetApplicationPaused(a[0] == "background");
        driver.Frames(1);
        return json{{"ok", true}};
    });
#ifdef APP_WITH_COLOURING
    driver.AddCommand("coloring", [&driver](const Args& a) {
        if ((a.size() == 2 || a.size() == 3) && a[0] == "open") {
            try {
                frame::GlobalValues::currentImage = std::stoi(a[1]);
            } catch (const std::exception&) { return Fail("usage: coloring open NUMBER [resume]"); }
            colouring::RunTimeColorModifire::isResume = a.size() == 3 && a[2] == "resume";
            return driver.Execute(std::string("scene ") + colouring::kColoringSceneName);
        }
        auto* m = colouring::RunTimeColorModifire::instance.Get();
        if (!m) return Fail("no colouring picture in this scene");
        if (a.size() == 1 && a[0] == "regions") {
            json regions = json::array();
            for (const auto& r : m->Regions())
                regions.push_back({{"index", r.layer},
                                   {"group", r.group},
                                   {"label", r.label},
                                   {"screen", {r.screen.x, r.screen.y}},
                                   {"coloured", r.coloured},
                                   {"fill", {r.fill.r, r.fill.g, r.fill.b, r.fill.a}}});
            return json{{"ok", true},
                        {"picture", m->pictureNumber()},
                        {"loaded", m->loaded()},
                        {"totalLayers", m->totalLayers()},
                        {"percentage", m->imageCompletePercentage},
                        {"regions", regions}};
        }
        if (a.size() == 3 && a[0] == "colour") {
            int g = 0, k = 0;
            try {
                g = std::stoi(a[1]);
                k = std::stoi(a[2]);
            } catch (const std::exception&) { return Fail("usage: coloring colour GROUP LABEL"); }
            const bool done = m->ColourRegion(g, k);
            driver.Frames(1);
            if (!done) return Fail("that label is coloured already, out of range, or the picture is loading");
            return json{{"ok", true}, {"totalLayers", m->totalLayers()}};
        }
        if (a.size() == 1 && a[0] == "save") {
            m->SaveLayersColorInformation();
            return json{{"ok", true}};
        }
        return Fail("usage: coloring open N [resume] | regions | colour GROUP LABEL | save");
    });
#else
    (void)driver;
#endif
}

}  // namespace app
