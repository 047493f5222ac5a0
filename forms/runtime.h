// What a runtime (the Qt one, or the headless one of the tests) does for the platform layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/layout.h"

namespace forms {

class Control;
class Form;

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum MsgResult : int { kMsgOK = 1, kMsgCancel = 2, kMsgYes = 6, kMsgNo = 7 };

struct MessageBoxRequest {
    std::string text;       // CR LF breaks a line; blanks are kept
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string title;      // already defaulted to the program's title
};

const char* buttons_name(MsgButtons b);
const char* icon_name(MsgIcon i);
const char* result_name(int result);

enum class WindowChange { Shown, ShownModal, Hidden, Unloaded };

// The room a one-line text takes, in twips.
struct TextExtent {
    int width = 0;
    int height = 0;
};

// Without a display to measure on: every character as wide as 11/20 of the font's size (3/5 in
// bold), a line 6/5 of it high, each rounded to whole pixels of 15 twips.
TextExtent approximate_text_extent(const FontSpec& font, std::string_view text);

// The TCP socket control's transport.
class SocketBackend {
public:
    virtual ~SocketBackend() = default;
    virtual void listen(int port) = 0;
    virtual void connect(const std::string& host, int port) = 0;
    // Raises a run-time error when no peer is connected.
    virtual void send(const std::string& bytes) = 0;
    virtual void close() = 0;
    virtual std::string local_ip() const = 0;
    virtual std::string local_host_name() const = 0;
};

class Runtime {
public:
    virtual ~Runtime() = default;

    // Milliseconds since the program started (virtual in the headless runtime).
    virtual std::int64_t now_ms() const = 0;

    // A timer was created, enabled, disabled or given a new interval; or it is going away.
    virtual void timer_changed(Control& timer) = 0;
    virtual void timer_removed(Control& timer) = 0;

    // Runs a nested loop until `finished` holds. Timers keep firing inside it.
    virtual void run_modal_loop(const std::function<bool()>& finished) = 0;

    // Shows a message box in a nested loop and returns the button pressed (MsgResult).
    virtual int message_box(const MessageBoxRequest& request) = 0;

    virtual void window_changed(Form& form, WindowChange change) = 0;

    // Called once when the program ends, before the stack unwinds.
    virtual void program_ending() = 0;

    // Opens a help file at a context without blocking; a missing file never stops the program.
    virtual void show_help(const std::string& file, int context) = 0;

    virtual std::unique_ptr<SocketBackend> make_socket() = 0;

    // The folder of the program's executable.
    virtual std::string program_folder() const = 0;

    // The size of a text in a font, for labels that size themselves to their caption.
    virtual TextExtent measure_text(const FontSpec& font, std::string_view text) const
    {
        return approximate_text_extent(font, text);
    }

    // The colour that &H8000000F stands for.
    virtual std::uint32_t button_face_color() const { return 0xF0F0F0; }
};

}  // namespace forms
