// The chips' colours by kind, in the toolkit's blue-green-red order.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pelorn {

inline constexpr std::uint32_t kChipRed = 0xFF;
inline constexpr std::uint32_t kChipBlue = 0xFF0000;
inline constexpr std::uint32_t kChipCrownedRed = 0x80FF;
inline constexpr std::uint32_t kChipCrownedBlue = 0xFFC0C0;
inline constexpr std::uint32_t kChipNumberColour = 0xFFFFFF;

// The back colour of a chip of this kind; none for a text that is no kind.
inline std::optional<std::uint32_t> chip_colour(std::string_view kind)
{
    if (kind == "r") return kChipRed;
    if (kind == "b") return kChipBlue;
    if (kind == "rd") return kChipCrownedRed;
    if (kind == "bd") return kChipCrownedBlue;
    return std::nullopt;
}

}  // namespace pelorn
