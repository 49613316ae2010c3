/*
 * Converts ad content ratings to and from their names; the lookup by name compares against the
 * names the first function returns, so the two directions cannot drift apart.
 */
#include "runtime/plugins/AdNetwork.h"

namespace rt {

std::string_view maxAdContentRatingName(MaxAdContentRating rating)
{
    switch (rating) {
    case MaxAdContentRating::G: return "G";
    case MaxAdContentRating::PG: return "PG";
    case MaxAdContentRating::T: return "T";
    case MaxAdContentRating::MA: return "MA";
    case MaxAdContentRating::Unspecified: break;
    }
    return "";
}

MaxAdContentRating maxAdContentRatingFromName(std::string_view name)
{
    // The match is exact, so "pg" gives Unspecified.
    for (auto r : {MaxAdContentRating::G, MaxAdContentRating::PG, MaxAdContentRating::T, MaxAdContentRating::MA})
        if (name == maxAdContentRatingName(r))
            return r;
    return MaxAdContentRating::Unspecified;
}

} // namespace rt
