#pragma once
// The main save store "Qelto-Buns-Android-Game" (root `sharedObj`) and its defaults, and the
// second store "qelto" opened when the root is made.
#include "runtime/storage/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class LocalStore;
}

namespace shell {

inline constexpr const char* kMainStoreName = "Qelto-Buns-Android-Game";
inline constexpr const char* kSecondStoreName = "qelto";

struct StoreDefault {
    std::string key;
    rt::Value value;
};

// Every key of the main store with its default, in the order the defaults are written.
const std::vector<StoreDefault>& mainStoreDefaults();

// Opens the main store and writes each default whose key is missing or cleared (null), in
// order; present values stay. Does not write the store to disk.
std::shared_ptr<rt::LocalStore> openMainStore();

// Opens "qelto", fills its missing "dress<d>item<i>" keys with 0 (d 1-6, i 7-25) and answers
// its `levellock` (1 when missing). Does not write the store to disk.
int openSecondStore();

} // namespace shell
