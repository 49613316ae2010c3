/*
 * RT_ASSERT prints the message, condition and place to stderr, then aborts. It does not depend on
 * NDEBUG, so release builds evaluate the condition too.
 */
#pragma once
// A broken invariant is a programming error: stop at once with the message.
#include <cstdio>
#include <cstdlib>

// The do-while makes it one statement, usable in an unbraced if-else.
#define RT_ASSERT(cond, message)                                                              \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "assertion failed: %s (%s) at %s:%d\n", message, #cond,      \
                         __FILE__, __LINE__);                                                 \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)
