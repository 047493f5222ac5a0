// Integer conversions, checked arithmetic and text helpers with the old runtime's rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

// Round half to even; kOverflow outside the type's range or for NaN.
std::int16_t to_int16(double x);
std::int32_t to_int32(double x);
std::uint8_t to_byte(double x);

// The old "Int": the largest whole number not above x.
double int_floor(double x);

// Remainder with the dividend's sign; kDivisionByZero for b == 0.
std::int32_t mod32(std::int32_t a, std::int32_t b);

// kDivisionByZero for b == 0, kOverflow when the quotient is not finite.
double checked_divide(double a, double b);
// kOverflow for an infinite or NaN result of + - *.
double checked(double x);

// 16-bit arithmetic raising kOverflow instead of wrapping.
std::int16_t add16(std::int16_t a, std::int16_t b);
std::int16_t sub16(std::int16_t a, std::int16_t b);
std::int16_t mul16(std::int16_t a, std::int16_t b);

// Text helpers: positions are 1-based, lengths below zero raise kInvalidProcedureCall.
std::string left(std::string_view s, long n);
std::string right(std::string_view s, long n);
std::string mid(std::string_view s, long start, long n);
// Without a length: to the end of the text.
std::string mid(std::string_view s, long start);
// 1-based position of needle in hay, 0 when absent.
long instr(std::string_view hay, std::string_view needle);
// Trimming removes blanks only, not tabs or line breaks.
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
std::string trim(std::string_view s);
// ASCII letters only: the result must not depend on the C locale.
std::string ucase(std::string_view s);
// Every occurrence of `from`, left to right, without rescanning the replacement.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);

}  // namespace forms
