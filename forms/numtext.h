// Number <-> text conversions with the old runtime's rules, independent of the C locale.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The strict conversion used when text is coerced to a number: blanks, sign, digits with one
// ".", optional exponent, blanks. Anything else raises kTypeMismatch; beyond double, kOverflow.
double number_from_text(std::string_view text);

// The forgiving conversion: reads as much of a number as the text starts with, ignoring blanks
// and tabs wherever they stand. Never fails; 0 when nothing was read.
double leading_number(std::string_view text);

// Up to 15 significant digits, exponent form ("1E+15", "9.9E-09") outside 1E-4 <= |x| < 1E15.
std::string general_text(double x);

// The general form with a blank where a positive sign would go and no "0" before the point.
std::string short_signed_text(double x);

// "Fixed": two decimals, no grouping, halves away from zero.
std::string format_fixed(double x);

// "Scientific": "1.23E+03", halves away from zero.
std::string format_scientific(double x);
std::string format_scientific(std::string_view text);

// Two decimals, halves to even.
double round2(double x);

}  // namespace forms
