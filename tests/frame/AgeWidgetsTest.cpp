// The age list and the age slider beside the gate, on a small screen of their own.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "engine/media/ui/Slider.h"
#include "engine/media/ui/Text.h"
#include "frame/AgeScrollerController.h"
#include "frame/AgeSlider.h"
#include "frame/ui/Kit.h"
#include "tests/frame/StubScreens.h"

namespace {

namespace ui = frame::ui;

void BuildAgeWidgets(eng::Engine& e) {
    e.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    eng::GameObject* canvas = ui::ScreenCanvas(e, "Canvas", 0);
    eng::GameObject* column = &ui::Rect(e, "Column", canvas, ui::kTop, {0, -300}, {400, 750})->gameObject();
    auto* list = canvas->AddComponent<frame::AgeScrollerController>();
    // The list fills this column with its entries. Six of them in a height of 750 make 125 each,
    // the figure the scroll arithmetic in the rules tests also uses.
    list->_container = column->GetComponent<eng::RectTransform>();

    eng::GameObject* track = &ui::Rect(e, "Slider", canvas, ui::kBottom, {0, 400}, {800, 60})->gameObject();
    ui::TouchShape(track, eng::ShapeDef::Pill(800, 60, eng::Color::Hex(0xd9d2ff)));
    auto* slider = track->AddComponent<eng::Slider>();
    // Whole values from 1 to 99 leave 98 steps along the 800-wide track, which is what the
    // expected label in the slider test is worked out from.
    slider->minValue = 1;
    slider->maxValue = 99;
    slider->wholeNumbers = true;
    eng::GameObject* handle = &ui::Rect(e, "Handle", track, ui::kCentre, {0, 0}, {90, 90})->gameObject();
    ui::Label(&ui::Rect(e, "Label", handle, ui::kCentre, {0, 0}, {90, 60})->gameObject(), "", 40);
    slider->handleRect = handle->GetComponent<eng::RectTransform>();
    // Added last, once the slider has its handle and the handle its label.
    track->AddComponent<frame::AgeSlider>();
}

// Gives the field as JSON text, so strings keep their quotes, hence "\"18+\"" in the checks;
// colours can be compared in the same way. Without a Text component the answer is empty, and two
// empty answers would compare equal.
std::string TextAt(testsupport::GameHarness& game, const std::string& path, const char* field = "text") {
    const nlohmann::json node = framestub::Node(game, path);  // named: the loop reads into it
    for (auto& c : node["components"])
        if (c["type"] == "Text") return c["fields"][field].dump();
    return {};
}

TEST(Frame_AgeWidgets, TheListJumpsToTheStoredAgeAndHighlightsWhileScrolled) {
    testsupport::GameHarness game("Demo");
    // Stored before the scene loads, so that the list finds the age when it starts.
    game.Ok("pref set CurrentAge int 16");
    game.engine().RegisterScene("AgeWidgets", BuildAgeWidgets);
    game.Ok("scene AgeWidgets");
    game.Ok("wait 0.7");
    // "--Select--", 14 ... 17, "18+"; age 16 is entry 3.
    EXPECT_EQ(framestub::Node(game, "Canvas/Column")["childCount"], 6);
    EXPECT_EQ(TextAt(game, "Canvas/Column/Age"), "\"--Select--\"");
    EXPECT_EQ(TextAt(game, "Canvas/Column/Age[5]"), "\"18+\"");
    EXPECT_EQ(framestub::Field(game, "Canvas", "AgeScrollerController", "_currentChild"), 3);
    auto* list = game.engine().FindObjectOfType<frame::AgeScrollerController>();
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->_container->anchoredPosition().y, 62.5f - 375, 0.5f);
    // Calls the scroll handler directly in place of a drag. A vertical position of 1 is the top of
    // the list and 0 its bottom.
    list->UpdateSelectedAge({0, 1});  // scrolled to the top
    EXPECT_EQ(list->_currentChild, 0);
    // The selected entry is recognised by differing in colour from entry 3, which was selected
    // before, so the test does not depend on the colours themselves.
    EXPECT_NE(TextAt(game, "Canvas/Column/Age", "color"), TextAt(game, "Canvas/Column/Age[3]", "color"));
}

TEST(Frame_AgeWidgets, TheSliderLabelGrowsWhileHeldAndShowsTheValue) {
    testsupport::GameHarness game("Demo");
    game.engine().RegisterScene("AgeWidgets", BuildAgeWidgets);
    game.Ok("scene AgeWidgets");
    game.Ok("frames 2");
    // The track is 800 wide and centred at 540, so it runs from 140 to 940, and 740 is 600 / 800 =
    // 0.75 along it. That gives 1 + 0.75 * 98 = 74.5, shown as the whole number 75.
    game.Ok("down 740 1520");  // three quarters along the track
    game.Ok("wait 0.4");
    // A lambda, so that the scale is read anew at each check, once while held and once after
    // release.
    auto label = [&] { return framestub::Node(game, "Canvas/Slider/Handle/Label")["scale"][0].get<float>(); };
    EXPECT_NEAR(label(), 1.5f, 0.01f);
    EXPECT_EQ(TextAt(game, "Canvas/Slider/Handle/Label"), "\"75\"");
    game.Ok("up 740 1520");
    game.Ok("wait 0.3");
    // Letting go has to shrink the label back to its normal size within the 0.3 s.
    EXPECT_NEAR(label(), 1.0f, 0.01f);
}

}  // namespace
