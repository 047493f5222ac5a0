#include "forms/numtext.h"

#include "forms/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace forms {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Converts text that already has the shape [sign] digits [. digits] [E [sign] digits].
// Too small for a double gives zero; too large gives nothing, and the caller decides.
bool convert_shaped(std::string_view core, double& out)
{
    bool negative = false;
    if (!core.empty() && (core.front() == '+' || core.front() == '-')) {
        negative = core.front() == '-';
        core.remove_prefix(1);  // from_chars takes no "+", and we apply the sign ourselves
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(core.data(), core.data() + core.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way; the decimal order of the leading digit tells which way.
        const std::size_t marker = std::min(core.find_first_of("eE"), core.size());
        const std::string_view mantissa = core.substr(0, marker);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_not_of("0.");
        if (first == std::string_view::npos)
            raise(kTypeMismatch);  // zero is never out of range; fail loudly rather than guess
        long order = static_cast<long>(point) - static_cast<long>(first);
        if (first > point) ++order;  // the point itself is not a digit place
        long exponent = 0;
        if (marker < core.size()) {
            std::string_view digits = core.substr(marker + 1);
            const bool exponent_negative = !digits.empty() && digits.front() == '-';
            if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
                digits.remove_prefix(1);
            // Far beyond double's reach every exponent decides the same way, so a long one is
            // held there and the sum below cannot overflow.
            constexpr long kFar = 1L << 30;
            if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc{} ||
                exponent > kFar)
                exponent = kFar;
            if (exponent_negative)
                exponent = -exponent;
        }
        if (order + exponent > 0)
            return false;
        value = 0;
    } else if (ec != std::errc{}) {
        raise(kTypeMismatch);  // unreachable for shaped text; fail loudly rather than return junk
    }
    out = negative ? -value : value;
    return true;
}

// The digits of a finite |x| and the decimal exponent of the first one: x = d.ddd * 10^exponent.
// Without a precision the digits are the shortest that read back as x.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal decompose(double x, int precision = -1)
{
    if (!std::isfinite(x))
        raise(kOverflow);  // the old runtime had no infinities to print
    char buffer[64];
    const auto result = precision < 0
        ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal d;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c == '-')
            d.negative = true;
        else if (is_digit(c))
            d.digits += c;
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
    return d;
}

// The first `keep` digits rounded half away from zero (the digits are a magnitude). The result is
// one digit longer when the rounding carries out of the first digit; empty when nothing is kept.
std::string round_digits(std::string_view digits, int keep)
{
    if (keep < 0)
        return {};
    const std::size_t n = static_cast<std::size_t>(keep);
    std::string out(digits.substr(0, n));
    out.resize(n, '0');
    if (n < digits.size() && digits[n] >= '5') {
        std::size_t i = n;
        while (i > 0 && out[i - 1] == '9')
            out[--i] = '0';
        if (i == 0)
            out.insert(out.begin(), '1');
        else
            ++out[i - 1];
    }
    return out;
}

std::string exponent_suffix(int exponent)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "E%+03d", exponent);
    return buffer;
}

}  // namespace

double number_from_text(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);

    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && is_digit(text[i]))
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissa_digits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa_digits += digits();
    }
    if (mantissa_digits == 0)
        raise(kTypeMismatch);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            raise(kTypeMismatch);
    }
    if (i != text.size())
        raise(kTypeMismatch);

    double value = 0;
    if (!convert_shaped(text, value))
        raise(kOverflow);
    return value;
}

double leading_number(std::string_view text)
{
    // Gather the number's characters with the blanks left out, then convert the gathered text.
    std::string shaped;
    std::size_t mantissa_digits = 0;
    bool seen_point = false;
    std::size_t marker = std::string::npos;  // where the exponent marker went into `shaped`
    bool exponent_signed = false;
    std::size_t exponent_digits = 0;
    for (char c : text) {
        if (is_blank(c))
            continue;
        if (marker == std::string::npos) {
            if ((c == '+' || c == '-') && shaped.empty()) {
                shaped += c;
            } else if (is_digit(c)) {
                shaped += c;
                ++mantissa_digits;
            } else if (c == '.' && !seen_point) {
                shaped += c;
                seen_point = true;
            } else if ((c == 'e' || c == 'E') && mantissa_digits > 0) {
                marker = shaped.size();
                shaped += c;
            } else {
                break;
            }
        } else if ((c == '+' || c == '-') && !exponent_signed && exponent_digits == 0) {
            shaped += c;
            exponent_signed = true;
        } else if (is_digit(c)) {
            shaped += c;
            ++exponent_digits;
        } else {
            break;
        }
    }
    if (mantissa_digits == 0)
        return 0;
    if (marker != std::string::npos && exponent_digits == 0)
        shaped.resize(marker);

    double value = 0;
    if (convert_shaped(shaped, value))
        return value;
    // This reading never fails, so a number beyond double is held at the largest finite one.
    const double largest = std::numeric_limits<double>::max();
    return shaped.front() == '-' ? -largest : largest;
}

std::string general_text(double x)
{
    if (x == 0)
        return "0";  // also for -0, which the old runtime never showed
    // Rounding to 15 digits first, so a carry ("999999999999999.9") picks the right form.
    Decimal d = decompose(x, 14);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);

    std::string out = d.negative ? "-" : "";
    const int e = d.exponent;
    const int count = static_cast<int>(d.digits.size());
    if (e >= 15 || e < -4) {
        out += d.digits.front();
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += exponent_suffix(e);
    } else if (e < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += d.digits;
    } else if (count <= e + 1) {
        out += d.digits;
        out.append(static_cast<std::size_t>(e + 1 - count), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(e + 1));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(e + 1));
    }
    return out;
}

std::string short_signed_text(double x)
{
    std::string text = general_text(x);
    const bool negative = text.front() == '-';
    const std::size_t digits = negative ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0)
        text.erase(digits, 1);
    return negative ? text : " " + text;
}

// The fixed and scientific forms round the shortest decimal that reads back as x, not its exact
// binary value: 2.675 is stored a hair below 2.675 yet is shown, and rounded, as 2.675 -> "2.68".
std::string format_fixed(double x)
{
    constexpr int kDecimals = 2;
    const Decimal d = decompose(x);
    std::string digits = round_digits(d.digits, d.exponent + kDecimals + 1);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (digits.size() < kDecimals + 1)
        digits.insert(0, kDecimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - kDecimals, 1, '.');
    return d.negative && !zero ? "-" + digits : digits;
}

std::string format_scientific(double x)
{
    const Decimal d = decompose(x);
    std::string digits = round_digits(d.digits, 3);
    int exponent = d.exponent;
    if (digits.size() > 3) {
        digits.pop_back();
        ++exponent;
    }
    const bool zero = digits == "000";
    std::string out = d.negative && !zero ? "-" : "";
    out += digits.front();
    out += '.';
    out.append(digits, 1);
    return out + exponent_suffix(zero ? 0 : exponent);
}

std::string format_scientific(std::string_view text) { return format_scientific(number_from_text(text)); }

double round2(double x)
{
    // From 2^52 up every double is whole, and scaling could overflow.
    if (!(std::abs(x) < 0x1p52))
        return x;
    return std::nearbyint(x * 100) / 100;  // the default rounding mode rounds halves to even
}

}  // namespace forms
