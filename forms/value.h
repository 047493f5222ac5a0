// The variant value of the old runtime: keeps the type of what was assigned and converts on use.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace forms {

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;
inline std::int16_t flag(bool b) { return b ? kTrue : kFalse; }
inline std::int16_t not16(std::int16_t x) { return static_cast<std::int16_t>(~x); }

class Value {
public:
    enum class Kind { Empty, Boolean, Integer, Long, Double, String };

    // Implicit on purpose: game code writes `v = 5`, `v == "Offline"`, `v + 1`.
    Value() = default;
    Value(bool b) : data_(b) {}
    Value(short i) : data_(std::int16_t{i}) {}
    Value(int i) : data_(std::int32_t{i}) {}
    // Wider or unsigned integers stay whole while they fit in 32 bits, else become Double.
    template <std::integral T>
    Value(T i)
    {
        if (std::in_range<std::int32_t>(i))
            data_ = static_cast<std::int32_t>(i);
        else
            data_ = static_cast<double>(i);
    }
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s ? s : "")) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    // Any other pointer would silently become a Boolean.
    Value(const void*) = delete;

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool is_empty() const { return kind() == Kind::Empty; }

    // Empty -> 0, True -> -1; text must be a number or kTypeMismatch is raised.
    double to_number() const;
    // Empty -> "", "True"/"False", numbers in the general form.
    std::string to_text() const;
    // The test of an If: non-zero is true; the texts "True"/"False" count as such.
    bool truthy() const;
    std::int16_t to_int16() const;
    std::int32_t to_int32() const;
    std::uint8_t to_byte() const;

    friend bool operator==(const Value& a, const Value& b);
    friend std::weak_ordering operator<=>(const Value& a, const Value& b);

    friend Value operator+(const Value& a, const Value& b);
    friend Value operator-(const Value& a, const Value& b);
    friend Value operator*(const Value& a, const Value& b);
    friend Value operator/(const Value& a, const Value& b);

private:
    // The order matches Kind.
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, std::string> data_;
};

// The old comparison rules: Empty is 0 against numbers and "" against text; text against a
// number (or Boolean) is converted, raising kTypeMismatch when it is not numeric; text against
// text is exact, byte by byte.
bool equals(const Value& a, const Value& b);
int compare(const Value& a, const Value& b);

// The "&" operator: both sides as text.
Value concat(const Value& a, const Value& b);

// "Not": the bitwise complement of the whole number; a Boolean stays a Boolean.
Value logical_not(const Value& v);

}  // namespace forms
