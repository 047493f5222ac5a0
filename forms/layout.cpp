/*
 * Gives fixed names for control kinds, events, message box buttons, icons and results, sorts
 * control kinds into lightweight, container and code-only groups, and estimates text size without
 * a display. Runtime::measure_text uses that estimate unless a runtime overrides it.
 */
#include "forms/layout.h"

#include <cmath>

#include "forms/events.h"
#include "forms/runtime.h"

namespace forms {

const char* kind_name(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::Image: return "Image";
    case ControlKind::Shape: return "Shape";
    case ControlKind::Frame: return "Frame";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::Timer: return "Timer";
    case ControlKind::Menu: return "Menu";
    case ControlKind::Socket: return "Socket";
    case ControlKind::HelpViewer: return "HelpViewer";
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to
    // ControlKind.
    return "?";
}

bool is_lightweight(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Shape;
}

bool is_container(ControlKind kind) { return kind == ControlKind::Frame || kind == ControlKind::PictureBox; }

bool is_invisible_kind(ControlKind kind)
{
    // A kind can be in none of the three groups: TextBox, ListBox and the buttons are windowed,
    // drawn and not containers.
    return kind == ControlKind::Timer || kind == ControlKind::Socket || kind == ControlKind::HelpViewer ||
           kind == ControlKind::Menu;
}

const char* event_name(Event e)
{
    switch (e) {
    case Event::Load: return "Load";
    case Event::QueryUnload: return "QueryUnload";
    case Event::Unload: return "Unload";
    case Event::LostFocus: return "LostFocus";
    case Event::GotFocus: return "GotFocus";
    case Event::Click: return "Click";
    case Event::MouseDown: return "MouseDown";
    case Event::MouseUp: return "MouseUp";
    case Event::MouseMove: return "MouseMove";
    case Event::KeyDown: return "KeyDown";
    case Event::KeyPress: return "KeyPress";
    case Event::KeyUp: return "KeyUp";
    case Event::Change: return "Change";
    case Event::Timer: return "Timer";
    }
    return "?";
}

const char* buttons_name(MsgButtons b)
{
    switch (b) {
    case MsgButtons::OK: return "OK";
    case MsgButtons::OKCancel: return "OKCancel";
    case MsgButtons::YesNo: return "YesNo";
    case MsgButtons::YesNoCancel: return "YesNoCancel";
    }
    return "?";
}

const char* icon_name(MsgIcon i)
{
    switch (i) {
    // Icon names are upper case, unlike the mixed-case button and result names.
    case MsgIcon::None: return "NONE";
    case MsgIcon::Critical: return "CRITICAL";
    case MsgIcon::Question: return "QUESTION";
    case MsgIcon::Exclamation: return "EXCLAMATION";
    case MsgIcon::Information: return "INFORMATION";
    }
    return "?";
}

// Takes a plain int, so any integer is accepted; anything but 1, 2, 6 or 7 gives "?".
const char* result_name(int result)
{
    switch (result) {
    case kMsgOK: return "OK";
    case kMsgCancel: return "Cancel";
    case kMsgYes: return "Yes";
    case kMsgNo: return "No";
    }
    return "?";
}

}  // namespace forms

namespace forms {

TextExtent approximate_text_extent(const FontSpec& font, std::string_view text)
{
    constexpr int kTwipsPerPoint = 20, kTwipsPerPixel = 15;
    // Rounds to the nearest pixel, with halves away from zero, and back to twips: 100 twips is
    // 6.67 px, then 7 px, then 105 twips.
    const auto whole_pixels = [](double twips) {
        return static_cast<int>(std::lround(twips / kTwipsPerPixel)) * kTwipsPerPixel;
    };
    // A zero or negative size falls back to the FontSpec default of 8.25.
    const double size = font.size > 0 ? font.size : 8.25;
    const double char_width = size * kTwipsPerPoint * (font.bold ? 0.6 : 0.55);
    // Width is rounded once for the whole text, not per character. For 8.25 pt, not bold, "Hello"
    // gives 90.75 * 5 = 453.75 twips, which is 30.25 px, then 30 px, so 450 twips wide. The height
    // is 198 twips, which is 13.2 px, then 13 px, so 195 twips. Empty text has width 0.
    return {whole_pixels(char_width * static_cast<double>(text.size())), whole_pixels(size * kTwipsPerPoint * 1.2)};
}

}  // namespace forms
