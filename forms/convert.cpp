/*
 * Implements the number conversions, checked arithmetic and 1-based text helpers declared
 * alongside. Each one reports failure by calling raise with an error number instead of returning a
 * code. Narrow integer results are first computed in a wider type (double or int32) and then
 * range-checked by one shared helper. Every length argument goes through one negativity check.
 */
#include "forms/convert.h"

#include "forms/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace forms {

namespace {

template <class Int>
Int rounded_to(double x)
{
    // nearbyint rounds halves to even in the default rounding mode; NaN fails both tests.
    const double r = std::nearbyint(x);
    // Example: to_int16(32767.5) rounds to 32768, which fails the upper test and raises kOverflow;
    // to_byte(-0.4) rounds to -0.0, which passes and becomes 0.
    if (!(r >= std::numeric_limits<Int>::min() && r <= std::numeric_limits<Int>::max()))
        raise(kOverflow);
    return static_cast<Int>(r);
}

std::int16_t narrow16(std::int32_t x)
{
    // The value arrives already widened to 32 bits, so it cannot wrap before this test;
    // add16(30000, 5000) reaches 35000 here and raises kOverflow.
    if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max())
        raise(kOverflow);
    return static_cast<std::int16_t>(x);
}

std::size_t length_argument(long n)
{
    if (n < 0)
        raise(kInvalidProcedureCall);
    return static_cast<std::size_t>(n);
}

}  // namespace

std::int16_t to_int16(double x) { return rounded_to<std::int16_t>(x); }
std::int32_t to_int32(double x) { return rounded_to<std::int32_t>(x); }
std::uint8_t to_byte(double x) { return rounded_to<std::uint8_t>(x); }

// Rounds toward minus infinity, so int_floor(-2.5) is -3, not -2.
double int_floor(double x) { return std::floor(x); }

std::int32_t mod32(std::int32_t a, std::int32_t b)
{
    // The old runtime reported 0/0 as an overflow and only x/0 as a division by zero.
    if (b == 0)
        raise(a == 0 ? kOverflow : kDivisionByZero);
    if (b == -1)
        return 0;  // INT32_MIN % -1 is undefined in C++; the remainder is 0 anyway
    return a % b;
}

double checked_divide(double a, double b)
{
    // The old runtime reported 0/0 as an overflow and only x/0 as a division by zero.
    if (b == 0)
        raise(a == 0 ? kOverflow : kDivisionByZero);
    // The quotient still goes through checked: 1e308 / 1e-10 is infinite and raises kOverflow.
    return checked(a / b);
}

double checked(double x)
{
    if (!std::isfinite(x))
        raise(kOverflow);
    return x;
}

std::int16_t add16(std::int16_t a, std::int16_t b) { return narrow16(std::int32_t{a} + b); }
std::int16_t sub16(std::int16_t a, std::int16_t b) { return narrow16(std::int32_t{a} - b); }
std::int16_t mul16(std::int16_t a, std::int16_t b) { return narrow16(std::int32_t{a} * b); }

std::string left(std::string_view s, long n) { return std::string(s.substr(0, length_argument(n))); }

std::string right(std::string_view s, long n)
{
    const std::size_t count = std::min(length_argument(n), s.size());
    // count never exceeds the size, so the subtraction cannot wrap; right("abc", 5) gives all
    // three characters.
    return std::string(s.substr(s.size() - count));
}

namespace {
std::string mid_from(std::string_view s, long start, std::size_t count)
{
    if (start < 1)
        raise(kInvalidProcedureCall);
    const std::size_t from = static_cast<std::size_t>(start - 1);
    // A start past the end gives an empty text, not an error: mid("abc", 4) is "".
    if (from >= s.size())
        return {};
    return std::string(s.substr(from, count));
}
}  // namespace

std::string mid(std::string_view s, long start, long n) { return mid_from(s, start, length_argument(n)); }

std::string mid(std::string_view s, long start) { return mid_from(s, start, std::string_view::npos); }

long instr(std::string_view hay, std::string_view needle)
{
    if (hay.empty())
        return 0;  // the old runtime finds nothing, not even "", in an empty text
    const std::size_t at = hay.find(needle);
    // An empty needle in a non-empty text is found at 0, which gives position 1.
    return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

std::string ltrim(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

// When s is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
// result is empty.
std::string rtrim(std::string_view s) { return std::string(s.substr(0, s.find_last_not_of(' ') + 1)); }

std::string trim(std::string_view s) { return ltrim(rtrim(s)); }

std::string ucase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string replace_all(std::string_view s, std::string_view from, std::string_view to)
{
    // An empty pattern would match at every position without advancing, so the text comes back
    // unchanged.
    if (from.empty())
        return std::string(s);
    std::string out;
    std::size_t pos = 0;
    // Each search resumes after the previous match: replace_all("aaa", "aa", "b") matches at 0,
    // moves pos to 2, finds nothing more and gives "ba".
    for (std::size_t at; (at = s.find(from, pos)) != std::string_view::npos; pos = at + from.size()) {
        out += s.substr(pos, at - pos);
        out += to;
    }
    out += s.substr(pos);
    return out;
}

}  // namespace forms
