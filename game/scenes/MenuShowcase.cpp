#include "game/scenes/MenuShowcase.h"

#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/helicopter/HelicoperDecor.h"
#include "game/helicopter/HelicopterTexture.h"
#include "game/scenes/LevelBuilder.h"
#include "game/templates/HelicopterTemplate.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Above the rooftops in front of the menu camera, side-on by the time a player reads the menu.
const Vector3 HoverPoint{0, 41, 0};
constexpr float StartYaw = 50.0f;
// The model's cabin sits ahead of its middle (the tail boom is long): shifted so it turns about
// its middle and the tail never swings up to the camera.
constexpr float ModelOffset = 2.6f;
constexpr const char* RotorClip = "sfx_rotor_loop";
// Under the menu's music.
constexpr float RotorVolume = 0.3f;

// Three columns of blocks either side of an avenue under the hover point, the first row under the
// camera; every roof stays below the helicopter and the camera, so both see over them.
void BuildCity() {
    CityData city;
    city.Seed = 7;
    city.Origin = {-126, 0, -20};
    city.Columns = 6;
    city.Rows = 5;
    city.BlockSize = 30;
    city.StreetWidth = 12;
    city.MinHeight = 8;
    city.MaxHeight = 34;
    city.EmptyLotChance = 0.05f;
    LevelBuilder::BuildCity(nullptr, city, false);
}

}  // namespace

MenuShowcase* MenuShowcase::Build() {
    engine::RenderSettings::fog = true;
    BuildCity();
    GameObject* helicopter = GameObject::Create("MenuHelicopter");
    helicopter->transform()->SetPositionAndRotation(HoverPoint, Quaternion::Euler({0, StartYaw, 0}));
    GameObject* model = HelicopterTemplate::BuildModel(helicopter->transform());
    model->transform()->SetLocalPosition({0, 0, ModelOffset});
    auto* decor = helicopter->AddComponent<HelicoperDecor>();
    decor->Helicopter = model->GetComponent<HelicopterTexture>();
    auto* rotor = helicopter->AddComponent<engine::AudioSource>();
    rotor->SetClip(engine::AudioClip::Find(RotorClip));
    rotor->SetLoop(true);
    rotor->SetVolume(RotorVolume);
    decor->AudioPlay = rotor;
    return helicopter->AddComponent<MenuShowcase>();
}

void MenuShowcase::Start() {
    _home = transform()->localPosition();
    _yaw = transform()->localEulerAngles().y;
}

void MenuShowcase::Update() {
    const float dt = engine::Time::deltaTime();
    _elapsed += dt;
    _yaw = std::fmod(_yaw + TurnSpeed * dt, 360.0f);
    const float phase = 2.0f * engine::Mathf::PI * _elapsed / BobPeriod;
    transform()->SetLocalPosition(_home + Vector3::up() * (BobHeight * std::sin(phase)));
    // Roll and pitch rock out of step with the bob, as a hover holding against the wind does.
    const Vector3 sway{SwayAngle * std::sin(phase * 0.5f + 1.0f), _yaw, SwayAngle * std::sin(phase * 0.7f)};
    transform()->SetLocalRotation(Quaternion::Euler(sway));
}
