/*
 * Supplies the text, icon and colour of each advertisement. Rewarded and ordinary ads draw from
 * one table of five through a shared counter, while the app-open card is fixed and leaves that
 * counter alone.
 */
#include "sdk/AdCreatives.h"

#include <array>

namespace sdk {

namespace {

struct Copy {
    const char* Headline;
    const char* Body;
    const char* Icon;
    unsigned Tint;
};

constexpr std::array<Copy, 5> Copies{{
    {"SKYLINE TAXI", "Rooftop to rooftop in four minutes flat.", "helicopter_3", 0x00897b},
    {"IRONCLAD ARMS EXPO", "Every calibre under one roof this weekend.", "gun_2", 0x6d4c41},
    {"STARLIGHT OPTICS", "See the far side of the city tonight.", "scope_1", 0x3949ab},
    {"GOLD RUSH SAVINGS", "Your coins grow while you fly.", "coin", 0xf57c00},
    {"VOLT ENERGY DRINK", "Stay sharp for the whole shift.", "energy", 0x7b1fa2},
}};

int& Turn() {
    static int turn = 0;
    return turn;
}

}  // namespace

AdCreative AdCreatives::Next(bool rewarded) {
    // The counter is read before it advances: after Reset the calls take entries 0 to 4, and the
    // sixth, at turn 5, wraps to 5 % 5 = 0. A rewarded call moves the sequence on for ordinary ads
    // too.
    const Copy& c = Copies[static_cast<size_t>(Turn()++) % Copies.size()];
    AdCreative creative;
    creative.Format = rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT";
    creative.Headline = c.Headline;
    creative.Body = c.Body;
    creative.Icon = c.Icon;
    creative.Tint = engine::Color::Hex(c.Tint);
    creative.Rewarded = rewarded;
    return creative;
}

AdCreative AdCreatives::AppOpen() {
    AdCreative creative;
    creative.Format = "APP OPEN AD";
    creative.Headline = "WELCOME BACK, PILOT";
    creative.Body = "Brought to you by Skyline Taxi.";
    creative.Icon = "helicopter_1";
    creative.Tint = engine::Color::Hex(0x263238);
    return creative;
}

void AdCreatives::Reset() {
    Turn() = 0;
}

}  // namespace sdk
