// Squirrel's compiler as scripts/squirrel-patches/ leaves it: a script with a
// compile error gives back every reference the compiler took on the way.
// A reference it keeps holds its object in the machine past sq_close, which
// the leak checker of the sanitizer builds reports.
#include <gtest/gtest.h>
#include <squirrel.h>
#include <string>

namespace {

constexpr SQInteger kStackSize = 1024;

/// A function with as many locals as a function may have, then body.
std::string function_with_every_local(const std::string &body)
{
    std::string source = "function f() { local v1";
    for (int i = 2; i <= 255; ++i)
        source += ", v" + std::to_string(i);
    return source + "; " + body + " }";
}

TEST(CompilerTest, ACompileErrorKeepsNoReference)
{
    const struct {
        const char *name;
        std::string before; // compiled first, and must compile
        std::string source; // must fail to compile
    } cases[] = {
        // The lexer refuses the character that follows the member name.
        {"a refused character after a member name", "", "t.probe\x07"},
        {"a refused character after a local's name", "", "local probe\x07"},
        {"a named constant with no stack slot left", "const C = \"probe\";",
         function_with_every_local("local w = C;")},
        {"an error in a for loop's body", "", "for (local i = 0; i < 2; probe(i++)) { \x07 }"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HSQUIRRELVM v = sq_open(kStackSize);
        ASSERT_NE(v, nullptr);
        if (!c.before.empty()) {
            ASSERT_TRUE(SQ_SUCCEEDED(
                sq_compilebuffer(v, c.before.data(), SQInteger(c.before.size()), "before", SQFalse)));
            sq_pushroottable(v);
            ASSERT_TRUE(SQ_SUCCEEDED(sq_call(v, 1, SQFalse, SQFalse)));
            sq_pop(v, 1);
        }
        // The machine keeps one copy of each string: the compiler's "probe" is this one.
        sq_pushstring(v, "probe", -1);
        HSQOBJECT probe;
        sq_getstackobj(v, -1, &probe);
        const SQUnsignedInteger references = sq_getvmrefcount(v, &probe);

        EXPECT_TRUE(
            SQ_FAILED(sq_compilebuffer(v, c.source.data(), SQInteger(c.source.size()), "case", SQFalse)));
        EXPECT_EQ(sq_getvmrefcount(v, &probe), references);
        sq_close(v);
    }
}

} // namespace
