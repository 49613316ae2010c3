/*
 * Turns elapsed time into a position along a motion. Each public curve is a single call of
 * apply(), which takes its shape as a template argument, maps t to u = t / d and scales the result
 * by c from b. The shape functions therefore work on a u between 0 and 1 and keep no state, so one
 * curve can serve many motions at once.
 */
#include "runtime/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace rt::easing {
namespace {

// Each curve is written on the unit square, u(0) = 0 and u(1) = 1; apply() scales it and
// pins the end points so that rounding never moves them.
template <double (*U)(double)>
double apply(double t, double b, double c, double d)
{
    // Tested before the division below, so a zero or negative d gives the end value and is never
    // divided by.
    if (d <= 0 || t >= d)
        return b + c;
    if (t <= 0)
        return b;
    return b + c * U(t / d);
}

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kBack = 1.70158;

double linear(double u) { return u; }

double quadIn(double u) { return u * u; }
double quadOut(double u) { return u * (2 - u); }
// Both halves give 0.5 at u = 0.5 (2 * 0.25, and -0.5 + 2 - 1), so the motion does not jump where
// they join.
double quadInOut(double u) { return u < 0.5 ? 2 * u * u : -2 * u * u + 4 * u - 1; }

double quintIn(double u) { return u * u * u * u * u; }
double quintOut(double u)
{
    const double v = u - 1;
    return v * v * v * v * v + 1;
}
double quintInOut(double u)
{
    if (u < 0.5)
        return 16 * u * u * u * u * u;
    const double v = u - 1;
    return 1 + 16 * v * v * v * v * v;
}

double elasticIn(double u)
{
    const double p = 0.3, s = p / 4, v = u - 1;
    // At u = 0 this is about -0.0005, not 0, since 2^-10 damps the sine without cancelling it; the
    // t <= 0 test in apply() covers that. At u = 1 the quarter-period shift s makes the sine -1
    // and the result 1.
    return -(std::pow(2, 10 * v) * std::sin((v - s) * kTwoPi / p));
}
double elasticOut(double u)
{
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * u) * std::sin((u - s) * kTwoPi / p) + 1;
}
double elasticInOut(double u)
{
    const double p = 0.45, s = p / 4, v = 2 * u - 1;
    if (v < 0)
        return -0.5 * std::pow(2, 10 * v) * std::sin((v - s) * kTwoPi / p);
    return 0.5 * std::pow(2, -10 * v) * std::sin((v - s) * kTwoPi / p) + 1;
}

// Negative until u = kBack / (kBack + 1), about 0.63, and lowest, about -0.1, near u = 0.42.
double backIn(double u) { return u * u * ((kBack + 1) * u - kBack); }
double backOut(double u)
{
    const double v = u - 1;
    return v * v * ((kBack + 1) * v + kBack) + 1;
}
double backInOut(double u)
{
    const double s = kBack * 1.525;
    double v = 2 * u;
    if (v < 1)
        return 0.5 * (v * v * ((s + 1) * v - s));
    v -= 2;
    return 0.5 * (v * v * ((s + 1) * v + s) + 2);
}

// Four parabolas that share k, which is w squared, so neighbouring arcs meet at exactly 1. The
// second is centred on 1.5 / w with its low point at 0.75; at u = 2 / w it gives 7.5625 * (0.5 /
// 2.75)^2 + 0.75 = 1.
double bounceOut(double u)
{
    constexpr double k = 7.5625, w = 2.75;
    if (u < 1 / w)
        return k * u * u;
    if (u < 2 / w) {
        u -= 1.5 / w;
        return k * u * u + 0.75;
    }
    if (u < 2.5 / w) {
        u -= 2.25 / w;
        return k * u * u + 0.9375;
    }
    u -= 2.625 / w;
    return k * u * u + 0.984375;
}
// bounceOut run backwards and upside down, so a change to its arcs changes the three bounce curves
// together.
double bounceIn(double u) { return 1 - bounceOut(1 - u); }
double bounceInOut(double u) { return u < 0.5 ? 0.5 * bounceIn(2 * u) : 0.5 * bounceOut(2 * u - 1) + 0.5; }

} // namespace

double None::easeNone(double t, double b, double c, double d) { return apply<linear>(t, b, c, d); }
double None::easeIn(double t, double b, double c, double d) { return apply<linear>(t, b, c, d); }
double None::easeOut(double t, double b, double c, double d) { return apply<linear>(t, b, c, d); }
double None::easeInOut(double t, double b, double c, double d) { return apply<linear>(t, b, c, d); }

double Regular::easeIn(double t, double b, double c, double d) { return apply<quadIn>(t, b, c, d); }
double Regular::easeOut(double t, double b, double c, double d) { return apply<quadOut>(t, b, c, d); }
double Regular::easeInOut(double t, double b, double c, double d) { return apply<quadInOut>(t, b, c, d); }

double Strong::easeIn(double t, double b, double c, double d) { return apply<quintIn>(t, b, c, d); }
double Strong::easeOut(double t, double b, double c, double d) { return apply<quintOut>(t, b, c, d); }
double Strong::easeInOut(double t, double b, double c, double d) { return apply<quintInOut>(t, b, c, d); }

double Elastic::easeIn(double t, double b, double c, double d) { return apply<elasticIn>(t, b, c, d); }
double Elastic::easeOut(double t, double b, double c, double d) { return apply<elasticOut>(t, b, c, d); }
double Elastic::easeInOut(double t, double b, double c, double d) { return apply<elasticInOut>(t, b, c, d); }

double Back::easeIn(double t, double b, double c, double d) { return apply<backIn>(t, b, c, d); }
double Back::easeOut(double t, double b, double c, double d) { return apply<backOut>(t, b, c, d); }
double Back::easeInOut(double t, double b, double c, double d) { return apply<backInOut>(t, b, c, d); }

double Bounce::easeIn(double t, double b, double c, double d) { return apply<bounceIn>(t, b, c, d); }
double Bounce::easeOut(double t, double b, double c, double d) { return apply<bounceOut>(t, b, c, d); }
double Bounce::easeInOut(double t, double b, double c, double d) { return apply<bounceInOut>(t, b, c, d); }

} // namespace rt::easing
