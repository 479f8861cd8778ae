// The driver's command handling in process, on an empty scene.
#include <gtest/gtest.h>

#include "engine/app/Driver.h"
#include "engine/app/DriverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/loop/EngineServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParamName.h"

namespace engine {
namespace {

using nlohmann::json;

// Calls the driver directly in this process, so an answer is back when Send returns and a test can
// look at the scene or the store between two commands.
class DriverTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::SetStore(nullptr);  // a fresh in-memory store
        DriverHooks hooks;
        // The fixed step of a sixtieth of a second ties frames to time: 30 frames are half a
        // second however fast the test runs. No other hook is set, and the table of bad lines
        // expects "no renderer" for a screenshot under this set-up.
        hooks.runFrame = [](bool draw) { GameLoop::Instance().RunFrame(1.0f / 60.0f, draw); };
        driver = std::make_unique<Driver>(std::move(hooks));
    }
    void TearDown() override {
        // Replaces the store once more, so that preferences written by a test do not reach
        // whatever runs after it.
        PlayerPrefs::SetStore(nullptr);
        EngineTest::TearDown();
    }
    json Send(const std::string& line) { return driver->Handle(line); }
    std::unique_ptr<Driver> driver;
};

struct BadLine {
    std::string line;
    std::string error;
};

// WithParamInterface adds just the parameter. TestWithParam would bring a second ::testing::Test
// base beside the one DriverTest already has.
class DriverErrorTest : public DriverTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(DriverErrorTest, AnswersAnErrorAndGoesOn) {
    json a = Send(GetParam().line);
    EXPECT_EQ(a["ok"], false);
    EXPECT_EQ(a["error"], GetParam().error);
    // A valid command after the bad one shows that the driver still answers.
    EXPECT_EQ(Send(R"({"op":"scene"})")["ok"], true);
}

// Runs from text that is no command, through a missing or unknown op, to the arguments of single
// commands. Messages are compared whole, so rewording one means changing it here. The integer
// 4294967296 is 2 to the power of 32 and would turn into 0 if it were cut to 32 bits. The last
// line is well formed and fails only once its simulated half second, about 30 frames, has passed.
INSTANTIATE_TEST_SUITE_P(
    Lines, DriverErrorTest,
    ::testing::Values(BadLine{"hello", "not JSON"}, BadLine{"", "not JSON"},
                      BadLine{"[1,2]", "a command must be a JSON object"},
                      BadLine{R"({"op":"dance"})", "unknown op 'dance'"},
                      BadLine{R"({"n":3})", "missing argument 'op'"},
                      BadLine{R"({"op":7})", "argument 'op' must be a string"},
                      BadLine{R"({"op":"frames"})", "missing argument 'n'"},
                      BadLine{R"({"op":"frames","n":"3"})", "argument 'n' must be an integer"},
                      BadLine{R"({"op":"frames","n":0})", "argument 'n' out of range"},
                      BadLine{R"({"op":"frames","n":10000001})", "argument 'n' out of range"},
                      BadLine{R"({"op":"wait","seconds":-1})", "argument 'seconds' out of range"},
                      BadLine{R"({"op":"wait","seconds":1,"draw":"no"})", "argument 'draw' must be true or false"},
                      BadLine{R"({"op":"get","target":"Nobody","field":"X"})", "unknown target 'Nobody'"},
                      BadLine{R"({"op":"call","target":"Nobody","method":"X"})", "unknown target 'Nobody'"},
                      BadLine{R"({"op":"text","path":"Nowhere"})", "unknown path 'Nowhere'"},
                      BadLine{R"({"op":"tap","path":"Nowhere"})", "unknown path 'Nowhere'"},
                      BadLine{R"({"op":"setPref","key":"k","int":4294967296})",
                              "argument 'int' must be a 32-bit integer"},
                      BadLine{R"({"op":"setPref","key":"k"})", "missing argument 'int' or 'string'"},
                      BadLine{R"({"op":"setPref","key":"k","int":1,"string":"1"})",
                              "give one of 'int' and 'string', not both"},
                      BadLine{R"({"op":"stick","x":2,"y":0})", "argument 'x' out of range"},
                      BadLine{R"({"op":"ads","rewarded":"maybe"})", "bad value 'maybe' for 'rewarded'"},
                      BadLine{R"({"op":"screenshot","file":"a.png"})", "no renderer"},
                      BadLine{R"({"op":"waitScene","name":"Elsewhere","timeout":0.5})", "timeout"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return engine::test::ParamName(info.param.line); });

// Works in sixtieths: 30 frames make 0.5 seconds, and a wait of 1.0 adds 60 more, which gives
// frame 90. The time is compared with a tolerance because 1/60 has no exact floating-point form.
TEST_F(DriverTest, FramesAndWaitsAdvanceTheSimulatedClock) {
    json a = Send(R"({"op":"frames","n":30})");
    EXPECT_EQ(a["frame"], 30);
    EXPECT_NEAR(a["time"].get<double>(), 0.5, 1e-6);
    a = Send(R"({"op":"wait","seconds":1.0})");
    EXPECT_EQ(a["frame"], 90);
    EXPECT_EQ(Send(R"({"op":"timescale"})")["value"], 1.0);
}

// A frame left undrawn still runs the whole scene; only the drawing services sit it out.
TEST_F(DriverTest, FramesWithoutDrawingRunTheSceneButDrawNothing) {
    struct Counter : FrameHooks {
        int updates = 0, draws = 0;
        void OnAfterUpdate() override { ++updates; }
        void OnDraw() override { ++draws; }
    } counter;
    EngineServices::Install({&counter});
    Send(R"({"op":"frames","n":3,"draw":false})");
    Send(R"({"op":"wait","seconds":0.05,"draw":false})");
    // Three frames by count and three by time, as 0.05 seconds are 3 steps of 1/60; the updates
    // ran although nothing was drawn.
    EXPECT_EQ(counter.updates, 6);
    EXPECT_EQ(counter.draws, 0);
    Send(R"({"op":"frames","n":2})");
    Send(R"({"op":"wait","seconds":0.05,"draw":true})");
    // Two more frames and another three bring 6 to 11, and these five are the ones drawn. The
    // frames command left draw out, so drawing is the default.
    EXPECT_EQ(counter.updates, 11);
    EXPECT_EQ(counter.draws, 5);
    // The counter lives on this function's stack, so the services must let go of it before the
    // test returns.
    EngineServices::Install();
}

TEST_F(DriverTest, WaitForObjectAndFind) {
    GameObject* g = GameObject::Create("Thing");
    g->transform()->SetPosition({1, 2, 3});
    json f = Send(R"({"op":"find","path":"Thing"})");
    EXPECT_EQ(f["exists"], true);
    EXPECT_EQ(f["position"], json::array({1.0, 2.0, 3.0}));
    // A missing object is a normal answer for find, with exists false, where tap and text answer
    // an error for an unknown path.
    EXPECT_EQ(Send(R"({"op":"find","path":"Other"})")["exists"], false);
    // Waiting for an object to be inactive is also met by one that does not exist.
    EXPECT_EQ(Send(R"({"op":"waitFor","path":"Other","active":false,"timeout":1})")["ok"], true);
    g->SetActive(false);
    // The object exists but stays inactive, so the wait runs through its 0.1 seconds, about six
    // frames, and gives up.
    EXPECT_EQ(Send(R"({"op":"waitFor","path":"Thing","active":true,"timeout":0.1})")["error"], "timeout");
}

TEST_F(DriverTest, RegisteredValuesAndHandlers) {
    bool live = false;
    int calls = 0;
    // An empty result means that the target is not in the scene at the moment. The lambdas here
    // refer to live and calls, so they are valid only while this test runs.
    DriverRegistry::RegisterValue("Probe", "Count", [&]() -> std::optional<json> {
        if (!live)
            return std::nullopt;
        return json(calls);
    });
    // A method has a separate check for presence, so an empty result from its handler means
    // something else than for a value: the call succeeded, and text would be the error.
    DriverRegistry::RegisterMethod(
        "Probe", "Bump", [&] { return live; },
        [&](const json& args) -> std::optional<std::string> {
            calls += args.empty() ? 1 : args[0].get<int>();
            return std::nullopt;
        });
    EXPECT_EQ(Send(R"({"op":"get","target":"Probe","field":"Count"})")["error"], "not in scene");
    EXPECT_EQ(Send(R"({"op":"call","target":"Probe","method":"Bump"})")["error"], "not in scene");
    live = true;
    EXPECT_EQ(Send(R"({"op":"call","target":"Probe","method":"Bump","args":[5]})")["ok"], true);
    // Exactly 5 also proves that the call refused above never reached the handler; it had no
    // arguments and would have added 1, giving 6.
    EXPECT_EQ(Send(R"({"op":"get","target":"Probe","field":"Count"})")["value"], 5);
    EXPECT_EQ(Send(R"({"op":"get","target":"Probe","field":"Nope"})")["error"],
              "unknown field 'Nope' of 'Probe'");
    EXPECT_EQ(Send(R"({"op":"call","target":"Probe","method":"Bump","args":3})")["error"],
              "argument 'args' must be an array");
}

// A minimal component whose Id lets the test tell apart objects that share a name.
struct Crate : Component {
    int Id = 0;
};

// Slots in a list share a name; the paths findAll answers must tell them apart and find them again.
TEST_F(DriverTest, FindAllListsCarriersInSceneOrderWithPathsThatFindThemAgain) {
    DriverRegistry::RegisterComponentField<Crate>("Crate", "Id", [](const Crate& c) { return c.Id; });
    GameObject* shelf = GameObject::Create("Shelf");
    for (int id : {7, 8, 9}) GameObject::Create("Slot", shelf->transform())->AddComponent<Crate>()->Id = id;
    GameObject::Create("Slot", shelf->transform());  // no crate: not listed, but counted in the index
    GameObject* last = GameObject::Create("Slot", shelf->transform());
    last->AddComponent<Crate>()->Id = 10;
    last->SetActive(false);

    json a = Send(R"({"op":"findAll","component":"Crate","field":"Id"})");
    ASSERT_EQ(a["ok"], true) << a;
    ASSERT_EQ(a["objects"].size(), 4u);
    // The index counts siblings of the same name from 0, and the first is written without one. The
    // slot without a crate takes index 3, so the last crate is at 4.
    const char* paths[] = {"Shelf/Slot", "Shelf/Slot[1]", "Shelf/Slot[2]", "Shelf/Slot[4]"};
    for (size_t i = 0; i < 4; ++i) {
        const json& o = a["objects"][i];
        EXPECT_EQ(o["path"], paths[i]);
        // The fourth crate sits on the inactive object: it is still listed, and its path must
        // still find it.
        EXPECT_EQ(o["active"], i < 3);
        EXPECT_EQ(o["value"], 7 + static_cast<int>(i));
        GameObject* found = FindObjectByPath(o["path"].get<std::string>());
        ASSERT_NE(found, nullptr) << o;
        EXPECT_EQ(found->GetComponent<Crate>()->Id, o["value"]);
    }
    // The leading star form takes an index too. Five slots have the indices 0 to 4, so 5 is one
    // past the end.
    EXPECT_EQ(Send(R"({"op":"find","path":"*/Shelf/Slot[2]"})")["exists"], true);
    EXPECT_EQ(Send(R"({"op":"find","path":"Shelf/Slot[5]"})")["exists"], false);

    json pathsOnly = Send(R"({"op":"findAll","component":"Crate"})");
    // Without a field in the command the value member is absent, not null.
    EXPECT_FALSE(pathsOnly["objects"][0].contains("value"));
    EXPECT_EQ(Send(R"({"op":"findAll","component":"Crate","field":"Mass"})")["error"],
              "unknown field 'Mass' of 'Crate'");
    EXPECT_EQ(Send(R"({"op":"findAll","component":"Barrel"})")["error"], "unknown component 'Barrel'");
    EXPECT_EQ(Send(R"({"op":"findAll","component":"Crate","field":3})")["error"],
              "argument 'field' must be a string");
}

TEST_F(DriverTest, PrefsReadAndWrite) {
    // A key that was never written answers null instead of an error, so a script can ask before
    // the game has saved anything.
    EXPECT_EQ(Send(R"({"op":"prefs","key":"missing"})")["value"], nullptr);
    EXPECT_EQ(Send(R"({"op":"setPref","key":"a","int":3})")["ok"], true);
    EXPECT_EQ(Send(R"({"op":"setPref","key":"b","string":"x"})")["ok"], true);
    EXPECT_EQ(Send(R"({"op":"prefs","key":"a"})")["value"], 3);
    EXPECT_EQ(Send(R"({"op":"prefs","key":"b"})")["value"], "x");
    EXPECT_EQ(Send(R"({"op":"quit"})")["ok"], true);
    // Quit is answered like other commands and raises a flag; ending the run is left to whoever
    // owns the driver.
    EXPECT_TRUE(driver->QuitRequested());
}

}  // namespace
}  // namespace engine
