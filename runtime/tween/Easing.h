#pragma once
// Easing curves f(t, b, c, d): the value at time t of a motion from b by c over d (any unit).
//
// Every curve returns exactly b for t <= 0 and exactly b + c for t >= d (also when d <= 0),
// so a motion always starts and ends on its given values; Elastic and Back overshoot only
// in between.
//
//   rt::easing::Strong::easeOut(t, b, c, d)
namespace rt {

using Easing = double (*)(double t, double b, double c, double d);

namespace easing {

// Constant speed; the four names are the same curve.
struct None {
    static double easeNone(double t, double b, double c, double d);
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};
using Linear = None;

// Quadratic.
struct Regular {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// Quintic.
struct Strong {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// A decaying sine: amplitude c, period 0.3 d (0.45 d for easeInOut).
struct Elastic {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// Pulls back (or overshoots) by about 10 % of c.
struct Back {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// Bounces at the end (easeOut), at the start (easeIn) or at both.
struct Bounce {
    static double easeIn(double t, double b, double c, double d);
    static double easeOut(double t, double b, double c, double d);
    static double easeInOut(double t, double b, double c, double d);
};

// The curve used where a caller gives none (a null Easing): Regular::easeOut.
inline constexpr Easing kDefault = &Regular::easeOut;

} // namespace easing
} // namespace rt
