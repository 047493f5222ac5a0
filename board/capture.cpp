#include "board/capture.h"

#include "game/program.h"

namespace pelorn {

std::int16_t CaptureModule::find_captures(std::int16_t&) { return 0; }
void CaptureModule::list_side_chips(std::int16_t&) {}
std::uint8_t CaptureModule::count_captures(std::int16_t) { return 0; }
void CaptureModule::register_names(forms::Registry&) {}

}  // namespace pelorn
