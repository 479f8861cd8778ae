// Draws a scene of known shapes and a label offscreen and compares it with the checked-in image
// tests/data/render_scene.png. RF_UPDATE_SCREENSHOTS=1 rewrites the image (then look at it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FacadeTexture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

// Renders small scenes into an offscreen 320 by 240 window and judges the pixels read back. Each
// test builds its objects, runs at least one frame or a scene load, and then looks at the result:
// against a stored picture, between two objects in the same frame, in a written PNG, or by
// counting paints. Pixels are found by projecting world points through the main camera, which
// works because screen and frame share one size and both count rows from the bottom. Without a GL
// context the tests are skipped.
class Screenshot : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RenderSettings::Reset();
        // A skip in SetUp keeps the test body from running, but googletest still calls TearDown,
        // so the calls there also happen when no window was opened.
        if (!Window::Open({.title = "test", .width = 320, .height = 240, .offscreen = true}))
            GTEST_SKIP() << "no offscreen GL context";
    }
    void TearDown() override {
        // The scene goes before the window, so its objects are torn down while the GL context they
        // drew with still exists. The render settings and screen size are static and would
        // otherwise carry over into later tests.
        SceneManager::Reset();
        Window::Close();
        RenderSettings::Reset();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
        EngineTest::TearDown();
    }

    // Gives each object its own material, because the colour lives there and kit meshes may be
    // shared between objects.
    static void Put(const char* name, std::shared_ptr<Mesh> mesh, const Color& colour, Vector3 at) {
        GameObject* g = GameObject::Create(name);
        auto* r = g->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->SetSharedMaterial(Material::Create(ShaderKind::Lit, colour));
        g->transform()->SetPosition(at);
    }

    void BuildScene() {
        RenderSettings::skybox = std::make_shared<Material>(ShaderKind::Sky);
        RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f};
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 2.5f, -7});
        cam->transform()->LookAt(Vector3{0, 0.5f, 0});
        GameObject* sun = GameObject::Create("Sun");
        sun->AddComponent<Light>()->SetColor({1, 0.96f, 0.9f});
        sun->transform()->SetEulerAngles({50, -30, 0});
        // Each shape's Y is half its height, so it stands on the ground plane at 0: the 1.2 box at
        // 0.6, the sphere of radius 0.8 and the 1.6 cylinder at 0.8.
        Put("Ground", MeshKit::Plane({30, 30}), {0.55f, 0.55f, 0.55f}, {0, 0, 0});
        Put("RedBox", MeshKit::Box({1.2f, 1.2f, 1.2f}), {0.9f, 0.15f, 0.1f}, {-2.2f, 0.6f, 0});
        Put("GreenSphere", MeshKit::Sphere(0.8f, 24, 16), {0.15f, 0.8f, 0.25f}, {0, 0.8f, 0});
        Put("BlueCylinder", MeshKit::Cylinder(0.6f, 1.6f, 24), {0.15f, 0.3f, 0.9f}, {2.2f, 0.8f, 0});

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* label = GameObject::Create("Title", canvas->transform());
        auto* rt = label->AddComponent<RectTransform>();
        // Anchor and pivot are both the parent's top-left corner, and Y points up, so the offset
        // (40, -30) moves the label right and down into view. The dial does the same from the
        // bottom-right corner, with the signs reversed.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({1200, 200});
        rt->SetAnchoredPosition({40, -30});
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(120);
        text->SetFontStyle(FontStyle::Bold);
        text->SetText("ROTORFALL 42");
        GameObject* dial = GameObject::Create("Dial", canvas->transform());
        auto* drt = dial->AddComponent<RectTransform>();
        drt->SetAnchors({1, 0}, {1, 0});
        drt->SetPivot({1, 0});
        drt->SetSizeDelta({260, 260});
        drt->SetAnchoredPosition({-40, 40});
        auto* img = dial->AddComponent<Image>();
        img->SetSprite(ProceduralIcons::Get("coin"));
        img->SetType(ImageType::Filled);
        img->SetFillMethod(FillMethod::Radial360);
        img->SetFillOrigin(FillOrigin::RadialTop);
        // Starting at the top and running clockwise, three quarters cover the right half and the
        // bottom left, which leaves the top-left quarter open.
        img->SetFillAmount(0.75f);
    }
};

// Pixels are stored row by row with row 0 at the bottom. Nothing checks the range, so callers must
// pass coordinates inside the picture.
Color32 At(const std::vector<Color32>& px, int w, int x, int y) {
    return px[static_cast<size_t>(y) * w + x];
}

TEST_F(Screenshot, KnownShapesMatchTheReferenceImage) {
    BuildScene();
    Frames(1);
    int w = 0, h = 0;
    std::vector<Color32> frame;
    ASSERT_TRUE(RenderSystem::Instance().ReadFrame(w, h, frame));
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);

    // Independent of the reference: each shape shows its colour where the camera puts it.
    auto* cam = Camera::main();
    // Reads the pixel where a world point lands. The point must be in view, because the projected
    // position is used as an index directly.
    auto probe = [&](Vector3 world) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return At(frame, w, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The points lie on the sides turned to the camera, at -Z: half the box's depth, the sphere's
    // radius and the cylinder's radius in front of each centre.
    Color32 red = probe({-2.2f, 0.6f, -0.6f}), green = probe({0, 0.8f, -0.8f}),
            blue = probe({2.2f, 0.8f, -0.6f});
    EXPECT_GT(red.r, red.g + 60);
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(blue.b, blue.r + 60);
    Color32 sky = At(frame, w, 160, 200);
    EXPECT_GT(sky.b, sky.r);  // the sky above the horizon, blue-ish
    // The label is white ink near the top-left; the dial's unfilled quarter (top-left of it) is sky.
    int ink = 0;
    // Rows count upwards, so 200 to 234 lie near the top of the 240 rows, where the label is.
    for (int y = 200; y < 235; ++y)
        for (int x = 5; x < 200; ++x)
            if (At(frame, w, x, y).r > 240 && At(frame, w, x, y).g > 240)
                ++ink;
    EXPECT_GT(ink, 100);

    const std::string reference =
        std::string(std::getenv("RF_SOURCE_DIR") ? std::getenv("RF_SOURCE_DIR") : ".") +
        "/tests/data/render_scene.png";
    // The colour checks above do not stop the test when they fail, so a rewrite happens even then.
    // The run ends as skipped rather than passed because nothing has been compared.
    if (std::getenv("RF_UPDATE_SCREENSHOTS")) {
        ASSERT_TRUE(Png::Write(reference, w, h, frame));
        GTEST_SKIP() << "reference rewritten: " << reference;
    }
    int rw = 0, rh = 0;
    std::vector<Color32> expected;
    ASSERT_TRUE(Png::Read(reference, rw, rh, expected)) << reference;
    // These must stop the test on a mismatch, since the loop below uses one index for both
    // pictures.
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    // Small tolerance for rasteriser differences between driver versions: a low mean difference
    // and few pixels off by much.
    double total = 0;
    int far = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        // A pixel's difference is its largest gap in red, green or blue; alpha is ignored. For
        // (200, 100, 50) against (190, 140, 50) the gaps are 10, 40 and 0, so it adds 40 to the
        // total and counts as far off.
        int d = std::max({std::abs(frame[i].r - expected[i].r), std::abs(frame[i].g - expected[i].g),
                          std::abs(frame[i].b - expected[i].b)});
        total += d;
        if (d > 32)
            ++far;
    }
    double mean = total / static_cast<double>(frame.size());
    EXPECT_LT(mean, 1.5) << "mean channel difference";
    // The frame has 76,800 pixels, and a 200th of that is 384, so at most 383 may be far off.
    EXPECT_LT(far, static_cast<int>(frame.size() / 200)) << "pixels off by more than 32";
    // This is also true after a failed colour or ink check above, so the picture is saved for
    // those failures too.
    if (HasFailure()) {
        std::string actual = (std::filesystem::temp_directory_path() / "render_scene_actual.png").string();
        Png::Write(actual, w, h, frame);
        ADD_FAILURE() << "this run's image: " << actual;
    }
}

// Two unit boxes scaled to a 9 m and a 27 m building, side by side with the world-mapped facade:
// the same heights of both show the same storeys, wall and glass.
TEST_F(Screenshot, WorldMappedFacadesKeepOneWindowSizeWhateverTheHeight) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 6, -30});
    cam->transform()->LookAt(Vector3{0, 6, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, 20, 0});
    auto facade = Material::Create(ShaderKind::Lit, Color::white());
    facade->SetMainTexture(FacadeTexture::Windows());
    // The scale is in tiles per metre, so one tile spans the same number of metres on both
    // buildings however far their boxes are stretched.
    facade->SetFloat("_WorldUvScale", 1.0f / FacadeTexture::WindowsTileMeters);
    for (float side : {-1.0f, 1.0f}) {
        const float height = side < 0 ? 9.0f : 27.0f;
        GameObject* g = GameObject::Create(side < 0 ? "Low" : "Tall");
        auto* r = g->AddComponent<MeshRenderer>();
        r->SetMesh(MeshKit::Box());
        r->SetSharedMaterial(facade);
        // A box is centred on its origin, so lifting it by half its height puts its foot at 0.
        // With a width of 6 the two span -9 to -3 and 3 to 9 along X, and their front faces lie at
        // z = -3.
        g->transform()->SetPosition({6 * side, height / 2, 0});
        g->transform()->SetLocalScale({6, height, 6});
    }
    Frames(1);
    int w = 0, h = 0;
    std::vector<Color32> frame;
    ASSERT_TRUE(RenderSystem::Instance().ReadFrame(w, h, frame));

    // Columns through the middle of a bay on each front face, mirror images of each other.
    Vector3 low0 = Camera::main()->WorldToScreenPoint({-4.5f, 0.3f, -3});
    // Heights 0.3 and 8.7 keep the column just inside the 9 metre building, so each sampled row
    // also exists on the taller one.
    Vector3 low1 = Camera::main()->WorldToScreenPoint({-4.5f, 8.7f, -3});
    Vector3 tall0 = Camera::main()->WorldToScreenPoint({4.5f, 0.3f, -3});
    const int xl = static_cast<int>(low0.x), xt = static_cast<int>(tall0.x);
    const int y0 = static_cast<int>(low0.y), y1 = static_cast<int>(low1.y);
    ASSERT_GT(y1 - y0, 40);
    // The camera looks level from x = 0, so equal heights at mirrored places share a screen row.
    // The row-by-row comparison below depends on this.
    ASSERT_EQ(y0, static_cast<int>(tall0.y));
    auto grey = [&](int x, int y) {
        Color32 c = At(frame, w, x, y);
        return (c.r + c.g + c.b) / 3;
    };
    int lo = 255, hi = 0;
    for (int y = y0; y <= y1; ++y) lo = std::min(lo, grey(xl, y)), hi = std::max(hi, grey(xl, y));
    EXPECT_GT(hi - lo, 60) << "wall and glass both show";
    // The threshold comes from the low building's column alone and serves for both. With greys
    // from 60 to 200 it would be 130, and anything brighter falls in one class, the rest in the
    // other.
    const int mid = (lo + hi) / 2;
    int same = 0;
    // Adds one for each row where both columns fall in the same class. Out of 50 rows, 45 must
    // agree, which leaves room for rows where an edge between wall and glass is blended.
    for (int y = y0; y <= y1; ++y) same += (grey(xl, y) > mid) == (grey(xt, y) > mid);
    EXPECT_GE(same, (y1 - y0 + 1) * 9 / 10) << "rows of wall and glass line up";
}

// A rim colour tints a body's silhouette and leaves the face turned to the eye as it was.
TEST_F(Screenshot, RimColourLightsTheSilhouetteOnly) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    cam->transform()->SetPosition({0, 0, -8});
    // No light is created here, so shading rests on this ambient colour. Its equal channels on a
    // grey material keep red and blue equal, which the check of the plain edge relies on.
    RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f};
    for (float side : {-1.0f, 1.0f}) {
        GameObject* g = GameObject::Create(side < 0 ? "Plain" : "Rimmed");
        auto* r = g->AddComponent<MeshRenderer>();
        r->SetMesh(MeshKit::Sphere(1.0f, 32, 24));
        // Each sphere needs its own material, or the rim colour would show on both.
        auto material = Material::Create(ShaderKind::Lit, {0.5f, 0.5f, 0.5f});
        if (side > 0)
            material->SetColor("_RimColor", {1, 0.4f, 0.1f, 0.8f});
        r->SetSharedMaterial(material);
        g->transform()->SetPosition({1.5f * side, 0, 0});
    }
    Frames(1);
    int w = 0, h = 0;
    std::vector<Color32> frame;
    ASSERT_TRUE(RenderSystem::Instance().ReadFrame(w, h, frame));
    auto at = [&](Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return At(frame, w, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The centres face the eye; the probes near the edges lie where the surface has turned away.
    const Color32 plainCentre = at({-1.5f, 0, -1}), rimCentre = at({1.5f, 0, -1});
    // These points lie about 0.92 from the sphere's centre, the root of 0.9² + 0.2², so they
    // project just inside the outline and not onto the black background.
    const Color32 plainEdge = at({-1.5f, 0.9f, -0.2f}), rimEdge = at({1.5f, 0.9f, -0.2f});
    EXPECT_NEAR(rimCentre.r, plainCentre.r, 12);
    EXPECT_NEAR(rimCentre.b, plainCentre.b, 12);
    EXPECT_NEAR(plainEdge.r, plainEdge.b, 6) << "no rim: the edge stays grey";
    EXPECT_GT(rimEdge.r, rimEdge.b + 100) << "the rimmed edge turns to the rim colour";
}

TEST_F(Screenshot, WritesAReadablePngOfTheLastFrame) {
    BuildScene();
    Frames(2);
    std::string path = (std::filesystem::temp_directory_path() / "rf_screenshot.png").string();
    ASSERT_TRUE(RenderSystem::Instance().Screenshot(path));
    int w = 0, h = 0;
    std::vector<Color32> px;
    ASSERT_TRUE(Png::Read(path, w, h, px));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_GT(RenderSystem::Instance().lastFrameStats().drawCalls, 3);
    std::filesystem::remove(path);
}

// A scene load with a window open gets the interface's pictures ready in the loading frame, hidden
// popups' too, so that neither the first frame nor a popup's first showing paints or uploads them.
TEST_F(Screenshot, ASceneLoadPaintsTheInterfacesPicturesHiddenOnesToo) {
    auto texture = std::make_shared<Texture>(8, 8, "popup picture");
    int painted = 0;
    // The callback only counts its runs. Reading the pixels or preparing the texture for drawing
    // would trigger it, so the count tells whether and how often that happened.
    texture->Defer([&painted](Texture&) { ++painted; });
    // The scene's builder holds the same texture object that the test inspects after the load.
    SceneManager::RegisterScene("WarmScene", [texture](Scene&) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* popup = GameObject::Create("Popup");
        popup->transform()->SetParent(canvas->transform());
        popup->AddComponent<Image>()->SetSprite(Sprite::Create("picture", texture));
        // The popup is hidden before the load ends and is never shown, so a paint can only come
        // from the load itself. No frame is run by the test either: the count must already be one
        // when LoadSceneNow returns.
        popup->SetActive(false);
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("WarmScene"));
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(texture->deferred());
}

}  // namespace
}  // namespace engine::test
