#pragma once
// What a loader fetches: a URL, a method and optional form variables.
#include "runtime/net/URLVariables.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct URLRequestMethod {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";
};

struct URLRequest {
    std::string url{};
    std::string method = URLRequestMethod::GET;   // GET or POST, any case.
    // GET: appended to the URL's query. POST: the form-encoded body.
    std::optional<URLVariables> data{};
    std::vector<std::pair<std::string, std::string>> requestHeaders{};
};

} // namespace rt
