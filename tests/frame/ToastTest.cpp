// Toast timing as a player reads it: the scene toast's earlier hide cuts a second message short,
// the persistent toast gives each message its full time.
#include <gtest/gtest.h>

#include "tests/frame/StubScreens.h"

using nlohmann::json;

namespace {

struct ToastCase {
    const char* name;
    const char* first;   // button showing the first message
    const char* second;  // button showing the second, 1 s later
    const char* query;   // driver command that reads the toast
    bool visibleAt0_6;   // 0.6 s after the second message
};

void PrintTo(const ToastCase& c, std::ostream* os) { *os << c.name; }

class Frame_Toast : public ::testing::TestWithParam<ToastCase> {};

TEST_P(Frame_Toast, SecondMessageOneSecondAfterTheFirst) {
    const ToastCase& c = GetParam();
    testsupport::GameHarness game("Demo");
    framestub::RegisterStubScreens(game.engine());
    game.Ok("scene StubHome");
    EXPECT_EQ(game.Ok(c.query)["visible"], false);
    game.Ok(std::string("click Canvas/") + c.first);
    json t = game.Ok(c.query);
    EXPECT_EQ(t["text"], "First message");
    EXPECT_EQ(t["visible"], true);
    game.Ok("wait 0.97");  // the click itself took two frames
    game.Ok(std::string("click Canvas/") + c.second);
    EXPECT_EQ(game.Ok(c.query)["text"], "Second message");
    game.Ok("wait 0.4");
    EXPECT_EQ(game.Ok(c.query)["visible"], true);
    game.Ok("wait 0.2");
    EXPECT_EQ(game.Ok(c.query)["visible"], c.visibleAt0_6) << c.name;
    game.Ok("wait 1");
    EXPECT_EQ(game.Ok(c.query)["visible"], false) << "every message is gone after its own time";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Frame_Toast,
                         ::testing::Values(ToastCase{"scene", "ToastFirst", "ToastSecond", "toast", false},
                                           ToastCase{"persistent", "PToastFirst", "PToastSecond",
                                                     "toast persistent", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Frame_ToastScene, EachScreenHasItsOwnToastAndThePersistentOneStays) {
    testsupport::GameHarness game("Demo");
    framestub::RegisterStubScreens(game.engine());
    game.Ok("scene StubHome");
    game.Ok("click Canvas/PToastFirst");
    game.Ok("click Canvas/ToastFirst");
    game.Ok("scene List");
    // The new screen's toast starts empty and hidden; the persistent one keeps its message.
    json t = game.Ok("toast");
    EXPECT_EQ(t["visible"], false);
    EXPECT_EQ(t["text"], "");
    EXPECT_EQ(game.Ok("toast persistent")["text"], "First message");
    EXPECT_EQ(game.engine().FindByName("PersistentToast", true).size(), 1u);
}

}  // namespace
