/*
 * Gives Value its conversions and operators. Every reading goes through to_number or to_text.
 * compare chooses between text and numeric comparison and backs equals, == and <=>. Arithmetic
 * keeps whole kinds whole, widening Integer to Long to Double only as the result needs. Division
 * always yields a Double, and + concatenates only when text meets text or Empty.
 */
#include "forms/value.h"

#include "forms/convert.h"
#include "forms/errors.h"
#include "forms/numtext.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace forms {

namespace {

using Kind = Value::Kind;

// Empty and Boolean count as whole, so Value() + Value(true) computes 0 + -1 and gives Integer -1.
bool is_whole(Kind k) { return k == Kind::Empty || k == Kind::Boolean || k == Kind::Integer || k == Kind::Long; }

bool same_text_ignoring_case(std::string_view a, std::string_view b) { return ucase(a) == ucase(b); }

// Whole-number arithmetic gives the narrowest type that holds the result and is no narrower
// than the operands: variants promote where typed variables would overflow.
Value whole_result(std::int64_t r, bool long_operand)
{
    // A Long operand skips the 16-bit step, so Long 1 + Long 1 stays Long 2, while Integer 30000 +
    // Integer 30000 = 60000 fails int16 and becomes Long.
    if (!long_operand && std::in_range<std::int16_t>(r))
        return Value(static_cast<short>(r));
    if (std::in_range<std::int32_t>(r))
        return Value(static_cast<int>(r));
    // Only results outside int32 become Double, e.g. Long 2000000000 * Long 2 gives Double
    // 4000000000.
    return Value(static_cast<double>(r));
}

template <class WholeOp, class RealOp>
Value arithmetic(const Value& a, const Value& b, WholeOp whole, RealOp real)
{
    if (is_whole(a.kind()) && is_whole(b.kind())) {
        const bool long_operand = a.kind() == Kind::Long || b.kind() == Kind::Long;
        // Whole kinds convert exactly. Sums, differences and products of two 32-bit values always
        // fit in int64, so the whole operation itself cannot overflow.
        return whole_result(whole(static_cast<std::int64_t>(a.to_number()), static_cast<std::int64_t>(b.to_number())),
                            long_operand);
    }
    // Any Double or String operand takes this path, so "5" - 1 gives Double 4, not Integer.
    return Value(checked(real(a.to_number(), b.to_number())));
}

}  // namespace

double Value::to_number() const
{
    switch (kind()) {
    case Kind::Empty: return 0;
    // True is kTrue (-1), so True + 1 gives Integer 0.
    case Kind::Boolean: return std::get<bool>(data_) ? kTrue : kFalse;
    case Kind::Integer: return std::get<std::int16_t>(data_);
    case Kind::Long: return std::get<std::int32_t>(data_);
    case Kind::Double: return std::get<double>(data_);
    case Kind::String: return number_from_text(std::get<std::string>(data_));
    }
    return 0;
}

std::string Value::to_text() const
{
    switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Boolean: return std::get<bool>(data_) ? "True" : "False";
    case Kind::Integer: return std::to_string(std::get<std::int16_t>(data_));
    case Kind::Long: return std::to_string(std::get<std::int32_t>(data_));
    case Kind::Double: return general_text(std::get<double>(data_));
    case Kind::String: return std::get<std::string>(data_);
    }
    return {};
}

bool Value::truthy() const
{
    // "TRUE" or "false" in any case decide here before numeric parsing; any other text goes
    // through to_number.
    if (kind() == Kind::String) {
        const std::string& s = std::get<std::string>(data_);
        if (same_text_ignoring_case(s, "True"))
            return true;
        if (same_text_ignoring_case(s, "False"))
            return false;
    }
    return to_number() != 0;
}

std::int16_t Value::to_int16() const { return forms::to_int16(to_number()); }
std::int32_t Value::to_int32() const { return forms::to_int32(to_number()); }
std::uint8_t Value::to_byte() const { return forms::to_byte(to_number()); }

int compare(const Value& a, const Value& b)
{
    // Empty counts as text only against a String. Empty against Empty, or against 0, compares
    // numerically, and Empty against "" compares as text; each of these pairs is equal.
    const bool a_text = a.kind() == Kind::String || (a.is_empty() && b.kind() == Kind::String);
    const bool b_text = b.kind() == Kind::String || (b.is_empty() && a.kind() == Kind::String);
    if (a_text && b_text) {
        // std::string::compare may return any magnitude; the next line reduces it to -1, 0 or 1.
        const int c = a.to_text().compare(b.to_text());  // char_traits<char> compares as unsigned bytes
        return (c > 0) - (c < 0);
    }
    const double x = a.to_number();
    const double y = b.to_number();
    return (x > y) - (x < y);
}

bool equals(const Value& a, const Value& b) { return compare(a, b) == 0; }

bool operator==(const Value& a, const Value& b) { return equals(a, b); }

std::weak_ordering operator<=>(const Value& a, const Value& b)
{
    const int c = compare(a, b);
    return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

Value operator+(const Value& a, const Value& b)
{
    const bool a_text = a.kind() == Kind::String;
    const bool b_text = b.kind() == Kind::String;
    // "1" + 2 is not concatenation: it goes to arithmetic and gives Double 3, while "1" + Empty
    // gives "1".
    if ((a_text && (b_text || b.is_empty())) || (b_text && a.is_empty()))
        return concat(a, b);
    return arithmetic(a, b, std::plus<>{}, std::plus<>{});
}

Value operator-(const Value& a, const Value& b) { return arithmetic(a, b, std::minus<>{}, std::minus<>{}); }

Value operator*(const Value& a, const Value& b) { return arithmetic(a, b, std::multiplies<>{}, std::multiplies<>{}); }

// Even 4 / 2 gives Double 2, never a whole kind.
Value operator/(const Value& a, const Value& b) { return Value(checked_divide(a.to_number(), b.to_number())); }

Value concat(const Value& a, const Value& b) { return Value(a.to_text() + b.to_text()); }

Value logical_not(const Value& v)
{
    switch (v.kind()) {
    // Empty and Integer take the 16-bit complement, so Not Empty is Integer -1. Every other kind
    // takes the 32-bit complement, e.g. Double 2.0 gives Long -3.
    case Kind::Boolean: return Value(!v.truthy());
    case Kind::Empty:
    case Kind::Integer: return Value(static_cast<short>(not16(v.to_int16())));
    default: return Value(static_cast<int>(~v.to_int32()));
    }
}

}  // namespace forms
