// A script's integer arithmetic in Squirrel as scripts/squirrel-patches/
// leaves it: defined for every operand, two's complement wrapping around,
// shift counts modulo 64, and a raise where a division has no result.
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <squirrel.h>
#include <string>

namespace {

constexpr SQInteger kStackSize = 1024;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

/// What the body returns, or the error it raises, in a fresh machine.
struct Outcome {
    bool raised = false;
    int64_t value = 0;
    std::string error;
};

Outcome run(const std::string &body)
{
    Outcome outcome;
    HSQUIRRELVM v = sq_open(kStackSize);
    const std::string source = "local max = 9223372036854775807, min = -9223372036854775807 - 1;\n" + body;
    if (SQ_FAILED(sq_compilebuffer(v, source.data(), SQInteger(source.size()), "case", SQFalse))) {
        outcome.raised = true;
        outcome.error = "does not compile";
    } else {
        sq_pushroottable(v);
        if (SQ_SUCCEEDED(sq_call(v, 1, SQTrue, SQFalse))) {
            SQInteger value = 0;
            EXPECT_TRUE(SQ_SUCCEEDED(sq_getinteger(v, -1, &value))) << body;
            outcome.value = value;
        } else {
            outcome.raised = true;
            const SQChar *error = "";
            sq_getlasterror(v);
            sq_getstring(v, -1, &error);
            outcome.error = error;
        }
    }
    sq_close(v);
    return outcome;
}

TEST(IntegerArithmeticTest, WrapsAroundShiftsModulo64AndRaisesWhereNoResult)
{
    const struct {
        const char *body;
        int64_t value;
    } values[] = {
        {"return max + 1;", kMin},
        {"return min - 1;", kMax},
        {"return 0x4000000000000003 * 4;", 12},
        {"return -min;", kMin},
        {"return -0x8000000000000000;", kMin},
        {"local i = max; i++; return i;", kMin},
        {"local i = max; ++i; return i;", kMin},
        {"local i = min; i += -1; return i;", kMax},
        {"local t = {n = max}; t.n++; return t.n;", kMin},
        {"local t = {n = max}; t.n += 1; return t.n;", kMin},
        {"local n = 64; return 1 << n;", 1},
        {"local n = 65; return 1 << n;", 2},
        {"local n = -1; return 1 << n;", kMin},
        {"return -1 << 1;", -2},
        {"local n = 76; return 0xF000 >> n;", 0xF},
        {"return -8 >> 1;", -4},
        {"local n = 124; return -1 >>> n;", 15},
        {"return min % -1;", 0},
        {"local i = min; i %= -1; return i;", 0},
        // A 64-bit result, although the smallest 32-bit integer's.
        {"return -2147483648 / -1;", 2147483648},
        {"local i = -2147483648; i /= -1; return i;", 2147483648},
        {"return max / -1;", -kMax},
    };
    for (const auto &c : values) {
        SCOPED_TRACE(c.body);
        const Outcome outcome = run(c.body);
        EXPECT_FALSE(outcome.raised) << outcome.error;
        EXPECT_EQ(outcome.value, c.value);
    }

    // Before, these stopped the whole program with a division fault.
    for (const char *body : {"return min / -1;", "local i = min; i /= -1; return i;",
                             "local t = {n = min}; t.n /= -1; return t.n;"}) {
        SCOPED_TRACE(body);
        const Outcome outcome = run(body);
        EXPECT_TRUE(outcome.raised);
        EXPECT_EQ(outcome.error, "integer overflow");
    }
}

} // namespace
