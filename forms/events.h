#pragma once

#include <cstdint>
#include <functional>

namespace forms {

enum class Event {
    Load,
    QueryUnload,
    Unload,
    LostFocus,
    GotFocus,
    Click,
    MouseDown,
    MouseUp,
    MouseMove,
    KeyDown,
    KeyPress,
    KeyUp,
    Change,
    Timer,
};

const char* event_name(Event e);

// Arguments of every event. Handlers may write the by-reference ones (Cancel above all).
struct EventArgs {
    int index = -1;                 // element of a control array
    std::int16_t key_code = 0;
    std::int16_t key_ascii = 0;
    std::int16_t shift = 0;         // Shift 1, Ctrl 2, Alt 4
    std::int16_t button = 0;        // left 1, right 2, middle 4
    double x = 0, y = 0;            // twips within the control
    std::int16_t cancel = 0;
    std::int16_t unload_mode = 0;
};

using Handler = std::function<void(EventArgs&)>;

// Modifier bits and the virtual key codes the game uses.
inline constexpr std::int16_t kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;
namespace vk {
inline constexpr std::int16_t Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11,
                              Menu = 0x12, Escape = 0x1B, Space = 0x20, Left = 0x25, Up = 0x26,
                              Right = 0x27, Down = 0x28, F1 = 0x70;
}

// The key code of the key that types this character (letters give their upper-case code).
std::int16_t key_code_of(char ch);

}  // namespace forms
