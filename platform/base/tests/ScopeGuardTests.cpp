// Clean-ups on leaving a scope: on every way out, after a dismissal not at
// all, and on failure only when an exception leaves the scope, also while
// another exception is already being unwound.
#include "platform/base/ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

enum class Exit { kEnd, kReturn, kThrow };

// Runs a scope with both guards that leaves as told; answers the clean-ups run.
std::string Leave(Exit exit, bool dismiss)
{
    std::string ran;
    const auto scope = [&]() -> int {
        ScopeExit always([&] { ran += "exit "; });
        const OnFailure failed([&] { ran += "failure "; });
        if (dismiss)
            always.Dismiss();
        if (exit == Exit::kReturn)
            return 1;
        if (exit == Exit::kThrow)
            throw std::runtime_error("x");
        return 0;
    };
    try {
        scope();
    } catch (const std::runtime_error&) {
        ran += "caught";
    }
    return ran;
}

struct Unwinder {
    std::string* ran;
    bool inner_throws;
    ~Unwinder()
    {
        // A scope inside a destructor run by unwinding: its own failure
        // counts, the exception already in flight does not.
        try {
            const OnFailure failed([&] { *ran += "inner-failure "; });
            if (inner_throws)
                throw std::logic_error("y");
        } catch (const std::logic_error&) {
            *ran += "inner-caught ";
        }
    }
};

} // namespace

TEST(ScopeGuard, CleansUpByTheWayTheScopeIsLeft)
{
    const struct {
        Exit exit;
        bool dismiss;
        const char* ran;
    } cases[] = {
        {Exit::kEnd, false, "exit "},
        {Exit::kReturn, false, "exit "},
        {Exit::kThrow, false, "failure exit caught"},
        {Exit::kEnd, true, ""},
        {Exit::kReturn, true, ""},
        {Exit::kThrow, true, "failure caught"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.exit) * 10 + (c.dismiss ? 1 : 0));
        EXPECT_EQ(Leave(c.exit, c.dismiss), c.ran);
    }
}

TEST(ScopeGuard, AFailureGuardInsideUnwindingSeesOnlyItsOwnException)
{
    for (const bool innerThrows : {false, true}) {
        SCOPED_TRACE(innerThrows);
        std::string ran;
        try {
            const Unwinder unwinder{&ran, innerThrows};
            throw std::runtime_error("x");
        } catch (const std::runtime_error&) {
            ran += "caught";
        }
        EXPECT_EQ(ran, innerThrows ? "inner-failure inner-caught caught" : "caught");
    }
}

TEST(ScopeGuard, AnExitCleanUpThatThrowsReachesTheCaller)
{
    bool reached = false;
    try {
        const ScopeExit clean([] { throw std::runtime_error("clean-up"); });
    } catch (const std::runtime_error&) {
        reached = true;
    }
    EXPECT_TRUE(reached);
}
