/*
 * Angle conversion and random picks for the swing effect.
 */
#include "game/com/drelm/webgame/gameHelp/MathUtils.h"

#include "runtime/core/Random.h"

namespace com::drelm::webgame::gameHelp {

double MathUtils::deg(double qrad) { return qrad * 57.29578; }

// The bounds may be reversed: from 5 to 1, a draw of 0.25 gives 4.
double MathUtils::getBetween(double start, double end) { return start + (end - start) * rt::random(); }

} // namespace com::drelm::webgame::gameHelp
