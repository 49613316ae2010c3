/*
 * Checks the easing functions, which are called as fn(t, b, c, d) with the time, the start value,
 * the change and the duration. One table pairs each function with its kind: the end-point test
 * runs over every row, while the linear test picks its rows by kind. The symmetry test keeps a
 * table of its own, because it compares the members of a family with each other. The functions are
 * called directly, with no engine or clock.
 */
#include "runtime/tween/Easing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace rt::easing;

struct Curve {
    const char* name;
    rt::Easing fn;
    enum Kind { In, Out, InOut, Linear } kind;
};

const Curve kCurves[] = {
    {"None.easeNone", &None::easeNone, Curve::Linear},     {"None.easeIn", &None::easeIn, Curve::Linear},
    {"None.easeOut", &None::easeOut, Curve::Linear},       {"None.easeInOut", &None::easeInOut, Curve::Linear},
    {"Regular.easeIn", &Regular::easeIn, Curve::In},       {"Regular.easeOut", &Regular::easeOut, Curve::Out},
    {"Regular.easeInOut", &Regular::easeInOut, Curve::InOut},
    {"Strong.easeIn", &Strong::easeIn, Curve::In},         {"Strong.easeOut", &Strong::easeOut, Curve::Out},
    {"Strong.easeInOut", &Strong::easeInOut, Curve::InOut},
    {"Elastic.easeIn", &Elastic::easeIn, Curve::In},       {"Elastic.easeOut", &Elastic::easeOut, Curve::Out},
    {"Elastic.easeInOut", &Elastic::easeInOut, Curve::InOut},
    {"Back.easeIn", &Back::easeIn, Curve::In},             {"Back.easeOut", &Back::easeOut, Curve::Out},
    {"Back.easeInOut", &Back::easeInOut, Curve::InOut},
    {"Bounce.easeIn", &Bounce::easeIn, Curve::In},         {"Bounce.easeOut", &Bounce::easeOut, Curve::Out},
    {"Bounce.easeInOut", &Bounce::easeInOut, Curve::InOut},
};

TEST(Easing, EndPointsAreExact)
{
    // The rows mix a fractional start, a falling change and durations below and above one. Both
    // ends are compared with EXPECT_EQ, so a curve that only comes within rounding of b or b + c
    // fails.
    const struct { double b, c, d; } motions[] = {{0, 1, 1}, {12.5, 700, 0.5}, {-3, -97.25, 30}, {858.05, 741.95, 1000}};
    for (const auto& curve : kCurves) {
        for (const auto& m : motions) {
            const std::string row = std::string(curve.name) + " b=" + std::to_string(m.b) + " d=" + std::to_string(m.d);
            EXPECT_EQ(curve.fn(0, m.b, m.c, m.d), m.b) << row;
            EXPECT_EQ(curve.fn(m.d, m.b, m.c, m.d), m.b + m.c) << row;
            // Times outside 0..d hold the nearer end, which matters when a late frame overshoots
            // the duration.
            EXPECT_EQ(curve.fn(-1, m.b, m.c, m.d), m.b) << row << " (before the start)";
            EXPECT_EQ(curve.fn(m.d * 2, m.b, m.c, m.d), m.b + m.c) << row << " (after the end)";
        }
        // With d = 0 the motion counts as finished although t is 0 too: the result is 5 + 10 = 15,
        // not the start value 5, and not the NaN that 0 / 0 would give.
        EXPECT_EQ(curve.fn(0, 5, 10, 0), 15) << curve.name << " (no duration)";
    }
}

TEST(Easing, LinearMidpointsRiseEvenly)
{
    for (const auto& curve : kCurves) {
        if (curve.kind != Curve::Linear)
            continue;
        // Start 10 and change 80 over 8 steps add 10 a step, so t = 3 gives 40. Taking the value
        // at 0 first makes the step to t = 1 count as a rise as well.
        double previous = curve.fn(0, 10, 80, 8);
        for (int t = 1; t <= 8; ++t) {
            const double v = curve.fn(t, 10, 80, 8);
            EXPECT_GT(v, previous) << curve.name << " t=" << t;
            EXPECT_DOUBLE_EQ(v, 10 + 10.0 * t) << curve.name << " t=" << t;
            previous = v;
        }
    }
}

// An easeOut is its easeIn turned half round, and every easeInOut passes the middle at half time.
TEST(Easing, FamiliesAreSymmetric)
{
    const struct { const char* family; rt::Easing in, out, inOut; } families[] = {
        {"Regular", &Regular::easeIn, &Regular::easeOut, &Regular::easeInOut},
        {"Strong", &Strong::easeIn, &Strong::easeOut, &Strong::easeInOut},
        {"Elastic", &Elastic::easeIn, &Elastic::easeOut, &Elastic::easeInOut},
        {"Back", &Back::easeIn, &Back::easeOut, &Back::easeInOut},
        {"Bounce", &Bounce::easeIn, &Bounce::easeOut, &Bounce::easeInOut},
    };
    for (const auto& f : families) {
        // For t = 0.25 this compares out(0.25) with 1 - in(0.75). The tolerance covers the
        // rounding in 1 - t and in the curves.
        for (double t : {0.1, 0.25, 0.4, 0.7, 0.9})
            EXPECT_NEAR(f.out(t, 0, 1, 1), 1 - f.in(1 - t, 0, 1, 1), 1e-9) << f.family << " t=" << t;
        EXPECT_NEAR(f.inOut(0.5, 0, 1, 1), 0.5, 1e-9) << f.family;
        // Given the symmetry above, this is the same as in(0.3) + in(0.7) < 1.
        EXPECT_LT(f.in(0.3, 0, 1, 1), f.out(0.3, 0, 1, 1)) << f.family << ": easeIn starts slower";
    }
}

} // namespace
