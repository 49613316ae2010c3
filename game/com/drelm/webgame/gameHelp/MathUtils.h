#pragma once
// The arithmetic of the swing effect.
namespace com::drelm::webgame::gameHelp {

class MathUtils {
public:
    // Radians to degrees.
    static double deg(double qrad);
    // start + (end - start) * a uniform number in [0, 1) from the runtime's seeded source.
    static double getBetween(double start, double end);

private:
    MathUtils() = delete;
};

} // namespace com::drelm::webgame::gameHelp
