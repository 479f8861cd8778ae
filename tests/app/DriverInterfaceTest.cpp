// The driver's tap, press, release and text commands through the real pointer routing.
#include <gtest/gtest.h>

#include "engine/app/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::test {
namespace {

using nlohmann::json;

// Sets up one button within reach and one under a panel, and counts their clicks, so a test can
// tell a command that was answered from a click that arrived.
class DriverInterfaceTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        DriverHooks hooks;
        hooks.runFrame = [](bool draw) { GameLoop::Instance().RunFrame(1.0f / 60.0f, draw); };
        FillInterfaceHooks(hooks);
        driver = std::make_unique<Driver>(std::move(hooks));
        GameObject* canvas = MakeCanvas();
        GameObject* play = MakeImage(canvas, "ButtonPlay", {-300, 0}, {200, 100});
        play->AddComponent<Button>()->onClick += [this] { ++playClicks; };
        GameObject* label = MakeRect(play, "Label", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        label->AddComponent<Text>()->SetText("LEVEL 3");
        GameObject* hidden = MakeImage(canvas, "ButtonHidden", {300, 0}, {200, 100});
        hidden->AddComponent<Button>()->onClick += [this] { ++hiddenClicks; };
        // Shares the hidden button's position and is larger, 400 by 300 against 200 by 100. It is
        // made last and leaves the play button at x -300 free.
        MakeImage(canvas, "Panel", {300, 0}, {400, 300});  // drawn above, an opaque raycast target
    }
    json Send(const std::string& line) { return driver->Handle(line); }
    std::unique_ptr<Driver> driver;
    int playClicks = 0;
    int hiddenClicks = 0;
};

TEST_F(DriverInterfaceTest, TapClicksWhatAFingerReachesThere) {
    EXPECT_EQ(Send(R"({"op":"tap","path":"Canvas/ButtonPlay"})")["ok"], true);
    EXPECT_EQ(playClicks, 1);
    // The answer is ok although no click arrives: it tells that the tap was carried out, not that
    // this button received it.
    EXPECT_EQ(Send(R"({"op":"tap","path":"*/ButtonHidden"})")["ok"], true);
    EXPECT_EQ(hiddenClicks, 0) << "the panel above takes the finger";
    // A press alone leaves the count at 1; the release on the same button completes the click and
    // makes it 2.
    EXPECT_EQ(Send(R"({"op":"press","path":"*/ButtonPlay"})")["ok"], true);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(Send(R"({"op":"release","path":"*/ButtonPlay"})")["ok"], true);
    EXPECT_EQ(playClicks, 2);
}

TEST_F(DriverInterfaceTest, TextAndInactiveTargets) {
    EXPECT_EQ(Send(R"({"op":"text","path":"*/ButtonPlay/Label"})")["text"], "LEVEL 3");
    // The label is a child of the button, and text looks at the named object itself without
    // searching below it.
    EXPECT_EQ(Send(R"({"op":"text","path":"*/ButtonPlay"})")["error"], "no text label on '*/ButtonPlay'");
    // An inactive object is still found by its path, so the answer names its state instead of
    // calling the path unknown.
    FindObjectByPath("*/ButtonPlay")->SetActive(false);
    EXPECT_EQ(Send(R"({"op":"tap","path":"*/ButtonPlay"})")["error"], "'*/ButtonPlay' is inactive");
    EXPECT_EQ(playClicks, 0);
}

}  // namespace
}  // namespace engine::test
