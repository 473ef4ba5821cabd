// The country lookup against a loopback HTTP server: what it stores, what the list then loads,
// and that neither a slow answer nor a lookup without a country holds the game up.
#include <gtest/gtest.h>

#include <chrono>

#include "colouring/list/CountryLookup.h"
#include "colouring/list/ListManager.h"
#include "frame/GlobalValues.h"
#include "tests/colouring/ColoringSupport.h"
#include "tests/support/LoopbackHttp.h"

namespace colouringtest {

using testsupport::Clock;
using testsupport::LoopbackServer;
using testsupport::Reply;
using testsupport::SendAll;

std::string HttpOk(const std::string& body) { return testsupport::HttpOk(body, "application/json"); }
const LoopbackServer::Handler Silent = testsupport::HoldOpen(8);

namespace {

using colouring::CountryLookup;
using frame::GlobalValues;

platform::Services CurlServices() {
    platform::Services s = platform::MakeTestServices();
    s.http = std::make_unique<platform::CurlHttpClient>();
    return s;
}

class CountryLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalValues::Country.clear();
        CountryLookup::timeoutSeconds = 2;
    }
    void TearDown() override {
        GlobalValues::Country.clear();
        CountryLookup::serviceAddress = "https://pro.ip-api.com/json/";
        CountryLookup::timeoutSeconds = 5;
    }
    // Steps frames until the lookup has finished (bounded in real time).
    static void AwaitLookup(GameHarness& g) {
        const auto until = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < until) {
            g.Run("frames 1");
            CountryLookup* l = CountryLookup::instance.Get();
            if (l && !l->running() && l->requests() > 0) return;
        }
        ADD_FAILURE() << "the lookup did not finish";
    }
    static json Stored(GameHarness& g) { return g.Run("pref get userContry"); }
    static std::string ListOrder(GameHarness& g) {
        g.Ok("goto List");
        for (int i = 0;
             i < 600 && !(colouring::ListManager::instance && colouring::ListManager::instance->ready()); ++i)
            g.Run("frames 1");
        return colouring::ListManager::instance ? colouring::ListManager::instance->orderName() : "";
    }
};

struct Case {
    const char* name;
    std::string response;
    std::string country;  // GlobalValues::Country afterwards
    bool stored;          // "userContry" written
};

TEST_F(CountryLookupTest, AnswersDecideWhatIsStored) {
    const Case cases[] = {
        {"success", HttpOk(R"({"status":"success","countryCode":"GB","lat":51.5,"city":"London"})"), "GB",
         true},
        {"unsupported", HttpOk(R"({"status":"success","countryCode":"ZZ"})"), "Default", true},
        {"http error", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "Default",
         false},
        {"garbage", HttpOk("<html>not json</html>"), "Default", false},
        {"broken off", "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"status\"", "Default", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValues::Country.clear();
        LoopbackServer server({{"/json/", Reply(c.response)}});
        CountryLookup::serviceAddress = server.Url("/json/");
        GameHarness g("Home", 1, CurlServices());
        AwaitLookup(g);
        EXPECT_EQ(GlobalValues::Country, c.country);
        json s = Stored(g);
        EXPECT_EQ(s.value("set", false), c.stored) << s.dump();
        if (c.stored) { EXPECT_EQ(s["value"], c.country); }
        // No order of its own ships for GB: the list falls back to the shipped one.
        EXPECT_EQ(ListOrder(g), "Default");
    }
}

TEST_F(CountryLookupTest, StoredCountryIsUsedWithoutAsking) {
    LoopbackServer server({{"/json/", Reply(HttpOk(R"({"status":"success","countryCode":"US"})"))}});
    CountryLookup::serviceAddress = server.Url("/json/");
    platform::Services s = CurlServices();
    s.prefs->SetString("userContry", "FR");
    GameHarness g("Home", 1, std::move(s));
    g.Run("frames 3");
    EXPECT_EQ(GlobalValues::Country, "FR");
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(CountryLookupTest, SlowAnswerNeverHoldsTheFramesUp) {
    LoopbackServer server(
        {{"/json/", Reply(HttpOk(R"({"status":"success","countryCode":"JP"})"), /*delayMs=*/1200)}});
    CountryLookup::serviceAddress = server.Url("/json/");
    GameHarness g("Home", 1, CurlServices());
    const auto t0 = Clock::now();
    g.Ok("frames 30");
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 1.0);
    EXPECT_TRUE(GlobalValues::Country.empty());
    EXPECT_TRUE(CountryLookup::instance->running());
    AwaitLookup(g);
    EXPECT_EQ(GlobalValues::Country, "JP");
}

TEST_F(CountryLookupTest, SilentServerAndNoCountryFallBackToTheDefaultList) {
    // The server holds the line and says nothing: the request times out and the list opens.
    {
        LoopbackServer server({{"/json/", Silent}});
        CountryLookup::serviceAddress = server.Url("/json/");
        GameHarness g("Home", 1, CurlServices());
        AwaitLookup(g);
        EXPECT_EQ(GlobalValues::Country, "Default");
        EXPECT_EQ(ListOrder(g), "Default");
    }
    // An answer with neither "success" nor "fail" ends the lookup without a country; the list
    // still opens, with the shipped order, after its short wait.
    GlobalValues::Country.clear();
    LoopbackServer server({{"/json/", Reply(HttpOk(R"({"status":"reserved range"})"))}});
    CountryLookup::serviceAddress = server.Url("/json/");
    GameHarness g("Home", 1, CurlServices());
    AwaitLookup(g);
    EXPECT_TRUE(GlobalValues::Country.empty());
    EXPECT_EQ(CountryLookup::instance->lastOutcome(), "ended");
    EXPECT_EQ(ListOrder(g), "Default");
    EXPECT_TRUE(colouring::ListManager::instance->cells().size() > 100);
}

TEST_F(CountryLookupTest, FailStatusAsksAgainAfterAHundredSeconds) {
    std::atomic<int> asked{0};
    LoopbackServer server({{"/json/", [&asked](int fd, const std::string&, const std::atomic<bool>&) {
                                const bool first = asked++ == 0;
                                SendAll(fd, HttpOk(first ? R"({"status":"fail"})"
                                                         : R"({"status":"success","countryCode":"IN"})"));
                            }}});
    CountryLookup::serviceAddress = server.Url("/json/");
    GameHarness g("Home", 1, CurlServices());
    // The answer is read on a frame after it arrives; from then the hundred seconds run.
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (CountryLookup::instance->lastOutcome() != "retrying" && Clock::now() < until) g.Run("frames 1");
    EXPECT_EQ(CountryLookup::instance->lastOutcome(), "retrying");
    g.Ok("wait 95");
    EXPECT_EQ(asked.load(), 1);  // not before 100 s
    g.Ok("wait 6");
    AwaitLookup(g);
    EXPECT_EQ(asked.load(), 2);
    EXPECT_EQ(GlobalValues::Country, "IN");
}

}  // namespace
}  // namespace colouringtest
