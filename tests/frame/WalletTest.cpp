// The coins wallet as a player sees it: the counter, coins flying in one by one, refusals.
#include <gtest/gtest.h>

#include "tests/frame/StubScreens.h"

using framestub::Field;
using nlohmann::json;

namespace {

// Plays the coins wallet through a headless game and compares the counter on screen with the
// stored Coins preference. The fixture registers the stub scenes but opens none, so a test can
// write a starting balance first and then call Open, which loads StubHome. Clicks then add or
// deduct coins. Added coins fly for a while, so the counter trails the final balance by the number
// still in flight, while a deduction shows at once.
class Frame_Wallet : public ::testing::Test {
protected:
    Frame_Wallet() : game("Demo") { framestub::RegisterStubScreens(game.engine()); }
    void Open() { game.Ok("scene StubHome"); }
    std::string Shown() { return Field(game, "Coins Wallet/Counter/Amount", "Text", "text"); }
    json Stored() { return game.Ok("pref get Coins")["value"]; }
    int InFlight() { return Field(game, "Coins Wallet/CoinBurst", "CoinBurst", "inFlight"); }
    testsupport::GameHarness game;
};

TEST_F(Frame_Wallet, AFreshInstallShowsTen) {
    Open();
    EXPECT_EQ(Shown(), "10");
}

TEST_F(Frame_Wallet, AddedCoinsArriveOneByOne) {
    Open();
    game.Ok("click Canvas/Add5");
    EXPECT_EQ(InFlight(), 5);
    EXPECT_EQ(Shown(), "10");
    std::set<std::string> seen;
    // Stepping one frame at a time checks the rule in between too: with 3 coins still flying the
    // counter must read 12.
    for (int i = 0; i < 90; ++i) {
        game.Ok("frames 1");
        std::string s = Shown();
        seen.insert(s);
        int n = std::stoi(s);
        EXPECT_EQ(n, 15 - InFlight()) << "one coin per arrival";
    }
    EXPECT_EQ(Shown(), "15");
    EXPECT_EQ(Stored(), 15);
    // Five coins can show at most six texts, 10 to 15; asking for four leaves room for coins that
    // land in the same frame.
    EXPECT_GE(seen.size(), 4u) << "the balance rises in steps, not at once";
}

TEST_F(Frame_Wallet, DeductRefusesWhenTheBalanceIsShort) {
    game.Ok("pref set Coins int 9");
    Open();
    EXPECT_EQ(Shown(), "9");
    game.Ok("click Canvas/Deduct10");
    json t = game.Ok("toast");
    EXPECT_EQ(t["text"], "Not Enough Coins");
    EXPECT_EQ(t["visible"], true);
    EXPECT_EQ(Stored(), 9);
    EXPECT_EQ(Shown(), "9");
    game.Ok("wait 1.6");
    EXPECT_EQ(game.Ok("toast")["visible"], false);
}

TEST_F(Frame_Wallet, DeductSpendsAnExactBalance) {
    game.Ok("pref set Coins int 10");
    Open();
    game.Ok("click Canvas/Deduct10");
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(game.Ok("toast")["visible"], false);
}

TEST_F(Frame_Wallet, OneWalletSurvivesSceneLoadsWithCoinsStillFlying) {
    Open();
    game.Ok("click Canvas/Add5");
    game.Ok("scene List");  // the list builds a wallet of its own, which gives way to the first
    EXPECT_EQ(game.engine().FindByName("Coins Wallet", true).size(), 1u);
    game.Ok("wait 1.5");
    EXPECT_EQ(Stored(), 15);
}

}  // namespace
