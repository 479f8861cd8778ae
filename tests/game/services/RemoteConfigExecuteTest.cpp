// The remote values' start-up against a server on the loopback address that the test starts, and
// against the cloud stand-in reading a file the test writes; the HTTP client's callback contract.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loop/EngineServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/services/AppOpenAdsConfig.h"
#include "game/services/HTTPClientMain.h"
#include "game/services/RemoteConfigExecute.h"
#include "sdk/CloudApp.h"
#include "sdk/MainThread.h"
#include "sdk/RemoteConfigService.h"
#include "tests/game/ui/UiTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using test::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

// Start-up has two sources here: a server on the loopback address and a cloud file that the test
// writes. The work happens on real time as well as in frames, so the helpers below mix the two.
class RemoteConfigExecuteTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::EngineServices::Install({&sdk::MainThread::Service()});
        engine::HttpOptions options;
        // The waits in the tests are chosen around this one second: RunFor(1500 ms) outlasts it,
        // so a request that gets no answer has already failed when the checks run. Raising the
        // timeouts means raising those waits.
        options.ConnectTimeoutSeconds = 1;
        options.TotalTimeoutSeconds = 1;
        options.MaxBodyBytes = 64 * 1024;
        HTTPClientMain::Configure(options);
        // The test's name is part of the file name, so one test does not read another's cloud
        // text. Only the path is set here; the file appears when Cloud writes it.
        source = std::filesystem::temp_directory_path() /
                 ("rf_remote_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        sdk::RemoteConfigService::SetSource(source);
    }
    void TearDown() override {
        // Removing a file that was never written is no error, so tests that do not call Cloud need
        // no special case.
        std::filesystem::remove(source);
        UiTest::TearDown();
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a launch reads it. A second call replaces the first text.
    void Cloud(const std::string& text) { std::ofstream(source) << text; }

    // A launch: the start-up object, then frames while real time passes for the network thread.
    static void Launch(const std::string& url) {
        RemoteConfigExecute::Configure(url);
        engine::GameObject::Create("RemoteConfigExecute")->AddComponent<RemoteConfigExecute>();
        Frames(1);
    }
    // Waits out a fixed span whatever happens. It serves the checks that something does not
    // change, where there is no condition to wait for.
    static void RunFor(std::chrono::milliseconds span) {
        const auto until = Clock::now() + span;
        while (Clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Frames until `done` holds, for at most `limit` of real time (the network thread may be slow on
    // a busy machine).
    template <class Done>
    static bool RunUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(15)) {
        // The condition is tested before the first frame and once more after the loop, so one that
        // comes true in the very last frame still counts.
        const auto until = Clock::now() + limit;
        while (!done() && Clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The -1 marks a key that was never written and differs from the statuses the tests expect or
    // store.
    static int Status() { return engine::PlayerPrefs::GetInt(RemoteConfigExecute::StatusKey, -1); }

    std::filesystem::path source;
};

TEST_F(RemoteConfigExecuteTest, TheRemoteTextSwitchesAppOpenAdsOnAndSetsTheRatingLevel) {
    LoopbackHttpServer server(R"({"AppOpenAds":1,"Rate":6})");
    Launch(server.Url());
    ASSERT_TRUE(RunUntil([] { return Status() == 1; }));
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_TRUE(RemoteConfigExecute::IsOnAOA());
    EXPECT_EQ(RemoteConfigExecute::GetRate(), 6);

    // The next launch turns them off again before the sources answer.
    engine::Destroy(RemoteConfigExecute::Existing()->gameObject());
    // The frame lets the destruction finish, so that Existing() in the next launch cannot mean the
    // old object.
    Frames(1);
    LoopbackHttpServer silent("", 200, LoopbackHttpServer::Mode::Silent);
    Launch(silent.Url());
    // Launch has run a single frame and the silent server has answered nothing, so the change from
    // 1 to 2 comes from start-up itself.
    EXPECT_EQ(Status(), 2);
}

TEST_F(RemoteConfigExecuteTest, AnUnreachableOrSilentAddressLeavesTheDefaults) {
    // The two rounds fail differently: at a closed port the connection is refused, while the
    // silent server takes the request and lets the time limit end it.
    for (const bool silent : {false, true}) {
        LoopbackHttpServer server("", 200, LoopbackHttpServer::Mode::Silent);
        const std::string url =
            silent ? server.Url()
                   : "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/";
        // RemoteData is static and outlives the object, so it is cleared to keep one round from
        // feeding the next.
        RemoteConfigExecute::RemoteData.reset();
        Launch(url);
        RunFor(std::chrono::milliseconds(1500));
        EXPECT_EQ(Status(), 2) << (silent ? "silent" : "unreachable");
        EXPECT_EQ(RemoteConfigExecute::GetRate(), 8);
        engine::Destroy(RemoteConfigExecute::Existing()->gameObject());
        Frames(1);
    }
}

TEST_F(RemoteConfigExecuteTest, AHugeBodyIsRefused) {
    // The body is valid JSON with a usable switch and rate, so only its size can explain the
    // refusal: the 10 MiB of padding alone is 160 times the 64 KiB limit from SetUp.
    LoopbackHttpServer server(R"({"AppOpenAds":1,"Rate":6,"Pad":")" + std::string(10 * 1024 * 1024, 'x') +
                              "\"}");
    Launch(server.Url());
    // Waiting for the request first shows that the server was really asked; without it, unchanged
    // values could just mean that nothing was sent.
    ASSERT_TRUE(RunUntil([&] { return server.Requests() > 0; }));
    RunFor(std::chrono::milliseconds(600));
    EXPECT_EQ(Status(), 2);
    EXPECT_EQ(RemoteConfigExecute::GetRate(), 8);
}

// Name becomes the end of the test's name, so it must hold only letters, digits and underscores
// and be unique in the list.
struct BadText {
    const char* Name;
    std::string Text;
};

class BadRemoteTextTest : public RemoteConfigExecuteTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(BadRemoteTextTest, IsLoggedAndChangesNothing) {
    // The 5 is a marker. A launch turns a stored 1 into 2 but leaves 5 alone, so any other status
    // afterwards would mean that the bad text was acted on.
    engine::PlayerPrefs::SetInt(RemoteConfigExecute::StatusKey, 5);
    LoopbackHttpServer server(GetParam().Text);
    Launch(server.Url());
    ASSERT_TRUE(RunUntil([&] { return server.Requests() > 0; }));
    RunFor(std::chrono::milliseconds(400));
    EXPECT_EQ(Status(), 5);
    EXPECT_EQ(RemoteConfigExecute::GetRate(), 8);
}

// One bad member spoils the whole text: "RateAsText" has a valid switch, yet the status must not
// become 1. 4294967296 is 2 to the power 32, which would wrap to 0 in a 32-bit integer, so it has
// to be refused and not cut down. The nested arrays probe the parser's depth.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadRemoteTextTest,
    ::testing::Values(BadText{"NotJson", "<html>offline</html>"}, BadText{"NotAnObject", "[1,6]"},
                      BadText{"RateAsText", R"({"AppOpenAds":1,"Rate":"6"})"},
                      BadText{"SwitchAsFraction", R"({"AppOpenAds":1.5,"Rate":6})"},
                      BadText{"RateTooLarge", R"({"AppOpenAds":1,"Rate":4294967296})"},
                      BadText{"DeeplyNested", std::string(5000, '[') + std::string(5000, ']')}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemoteConfigExecuteTest, ARateOfZeroKeepsTheDefaultRatingLevel) {
    // The text is accepted, as the switch shows, but a rate of 0 counts as not given and leaves 8.
    // A member left out also parses as 0, so the two cases behave alike.
    LoopbackHttpServer server(R"({"AppOpenAds":1,"Rate":0})");
    Launch(server.Url());
    ASSERT_TRUE(RunUntil([] { return Status() == 1; }));
    EXPECT_EQ(RemoteConfigExecute::GetRate(), 8);
}

TEST_F(RemoteConfigExecuteTest, TheCloudValueSwitchesAppOpenAdsAndTextThatIsNoNumberIsIgnored) {
    // The cloud value is a number written as text, whereas the server's text must hold real
    // numbers.
    Cloud(R"({"app_open_ads":"1"})");
    Launch("");
    Seconds(1.0f);
    EXPECT_EQ(Status(), 1);
    EXPECT_EQ(RemoteConfigExecute::GetRate(), 8) << "only the remote text sets the rating level";

    engine::Destroy(RemoteConfigExecute::Existing()->gameObject());
    Frames(1);
    // A marker again: 3 survives the launch, so it is still there only if "abc" was ignored and
    // not read as 0.
    engine::PlayerPrefs::SetInt(RemoteConfigExecute::StatusKey, 3);
    Cloud(R"({"app_open_ads":"abc"})");
    Launch("");
    Seconds(1.0f);
    EXPECT_EQ(Status(), 3);
}

TEST_F(RemoteConfigExecuteTest, UnavailableCloudServicesStayUnstarted) {
    // The status is set before the launch because start-up asks for it. The file holds a valid
    // "1", so a status of 2 shows that the cloud value was not applied.
    sdk::CloudApp::SetStatusForTests(sdk::DependencyStatus::UnavailableMissing);
    Cloud(R"({"app_open_ads":"1"})");
    Launch("");
    Seconds(1.0f);
    EXPECT_EQ(Status(), 2);
    EXPECT_EQ(RemoteConfigExecute::Existing()->dependencyStatus, sdk::DependencyStatus::UnavailableMissing);
}

class HTTPClientMainTest : public RemoteConfigExecuteTest {};

TEST_F(HTTPClientMainTest, TheCallbackRunsOnceAlsoForAnUnreachableAddress) {
    auto* client = engine::GameObject::Create("HTTPClientMain")->AddComponent<HTTPClientMain>();
    Frames(1);
    int calls = 0;
    client->GETFullUrl("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/",
                       [&](const HTTPResponseCallback& response) {
                           ++calls;
                           // A failed request reaches the callback as an empty text and not as an
                           // exception or silence.
                           EXPECT_TRUE(response.text().empty());
                       });
    // A null callback is allowed: the request fails like the first and must neither crash nor add
    // to the count.
    client->GETFullUrl("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/", nullptr);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // Extra time after the first call, so that a second call would be seen.
    RunFor(std::chrono::milliseconds(200));
    EXPECT_EQ(calls, 1);
}

TEST_F(HTTPClientMainTest, NoCallbackRunsAfterTheClientIsGone) {
    LoopbackHttpServer server("", 200, LoopbackHttpServer::Mode::Silent);
    auto* client = engine::GameObject::Create("HTTPClientMain")->AddComponent<HTTPClientMain>();
    Frames(1);
    int calls = 0;
    client->GETFullUrl(server.Url(), [&](const HTTPResponseCallback&) { ++calls; });
    // Long enough for the request to be under way when its client is destroyed, yet far below the
    // one-second limit.
    RunFor(std::chrono::milliseconds(100));
    engine::Destroy(client->gameObject());
    // Together with the 100 ms before, this passes the time limit, so the failed request would
    // have reported by now. The callback holds a reference to a local, which is why a late call
    // matters.
    RunFor(std::chrono::milliseconds(1300));
    EXPECT_EQ(calls, 0);
}

TEST(AppOpenAdsConfigTest, MembersLeftOutCountAsZero) {
    // An unknown member is skipped whatever its type, and the missing AppOpenAds does not make the
    // parse fail.
    const auto config = AppOpenAdsConfig::Parse(R"({"Rate":6,"Other":"x"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->AppOpenAds, 0);
    EXPECT_EQ(config->Rate, 6);
}

}  // namespace
