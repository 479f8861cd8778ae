/*
 * Maps a fraction of elapsed time to a fraction of progress along a chosen curve, and converts
 * curves to and from text. Evaluate clamps the time, then runs either a tweeny curve from 0 to 1
 * or one of the local functions for the exponential and elastic families. Name and Parse read the
 * same table, so the two directions cannot disagree on a spelling. A new curve needs a case in the
 * switch as well as a row in the table.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine::Eases {

namespace {

using E = tweeny::easing;
constexpr float kPi = 3.14159265358979323846f;

// tweeny's exponential curves miss their end points (In(0) is 2^-10, Out(1) is 1 - 2^-10) and its
// elastic curves jump to the end from t = 0.999, so these two families follow Penner's originals here.
float InExpo(float t) {
    // Only the start needs a guard, as 2^0 is exactly 1 at t = 1. Halfway the curve has reached
    // just 2^-5, about 0.03.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float OutExpo(float t) {
    // InExpo turned about the centre: the guard moves to t = 1, and halfway gives about 0.97.
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float InOutExpo(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // Doubling gives each half its own unit of time. 0.25 becomes 0.5 and yields 0.5 * 2^-5, about
    // 0.016; at the middle the second formula gives 0.5 * (2 - 1), so the halves meet at 0.5.
    t *= 2.0f;
    if (t < 1.0f)
        return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

// Amplitude 1, period 0.3 (0.45 for in-out), as in Penner's defaults.
float InElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    // s is a quarter period, which puts the sine at -1 when t reaches 1, so the outer minus lands
    // the curve on 1. On the way it swings below zero: t = 0.85 gives about -0.35.
    const float p = 0.3f, s = p / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}
float OutElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const float p = 0.3f, s = p / 4.0f;
    // The swing comes first and dies away: the sine starts at -1, cancelling the + 1, and t = 0.15
    // gives about 1.35.
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}
float InOutElastic(float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const float p = 0.45f, s = p / 4.0f;
    // Time now runs from -1 to 1, growing swings before 0 and fading ones after. At 0 the sine is
    // -1 and both formulas give 0.5, so there is no jump in the middle.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f)
        return -0.5f * (std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

// The count must match the rows: a larger one would leave pairs with an empty name, which Parse
// would then match to empty text.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Times outside the range hold the curve at its ends; NaN fails both tests and passes through.
    // The result itself is not clamped, and the back and elastic curves do leave 0 to 1.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (ease) {
        case Ease::Linear:
            // tweeny's run takes the position, then the start and end values; with 0 and 1 the
            // result is the progress itself. The float ends matter, since the result has their
            // type.
            return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart:
            return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint:
            return E::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint:
            return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint:
            return E::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc:
            return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc:
            return E::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return E::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value that is none of the cases, such as a number cast to Ease; it then
    // moves linearly.
    return t;
}

// An unlisted value gives an empty view. The views point at string literals, so they stay valid
// for the whole run.
std::string_view Name(Ease ease) {
    for (const auto& [e, name] : kNames)
        if (e == ease)
            return name;
    return {};
}

std::optional<Ease> Parse(std::string_view text) {
    // Names must match exactly, case included: "OutQuad" is found, "outquad" is not.
    for (const auto& [e, name] : kNames)
        if (name == text)
            return e;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The number must fill the whole text: "12abc" stops at the 'a' and is refused, as are a
    // leading space or '+' and a number too large for int. The range test relies on Linear and
    // InOutBounce having the lowest and highest values, with no gaps between.
    if (ec == std::errc{} && end == text.data() + text.size() && !text.empty() &&
        n >= static_cast<int>(Ease::Linear) && n <= static_cast<int>(Ease::InOutBounce))
        return static_cast<Ease>(n);
    return std::nullopt;
}

}  // namespace engine::Eases
