// Window layouts as data: what a form creates each time it is loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {

enum class ControlKind {
    Label,
    TextBox,
    ListBox,
    CommandButton,
    OptionButton,
    CheckBox,
    Image,
    Shape,
    Frame,
    PictureBox,
    Timer,
    Menu,
    Socket,
    HelpViewer,
};

const char* kind_name(ControlKind kind);

// Labels, images and shapes are painted on their container beneath every windowed control.
bool is_lightweight(ControlKind kind);
bool is_container(ControlKind kind);
// Kinds that exist only in code: nothing is drawn for them.
bool is_invisible_kind(ControlKind kind);

// The system's "button face" colour, accepted wherever a colour is.
inline constexpr std::uint32_t kButtonFace = 0x8000000F;

struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Align { Left, Right, Center };

struct ControlSpec {
    std::string name;
    ControlKind kind = ControlKind::Label;
    int index = -1;                 // element of a control array when >= 0
    std::string container;          // "" for the window itself; a frame, picture box or (menus) parent menu
    std::string caption;            // Caption, or Text for a text box
    int left = 0, top = 0, width = 0, height = 0;   // twips, relative to the container
    std::optional<std::uint32_t> back_color;        // &HBBGGRR or kButtonFace
    std::optional<std::uint32_t> fore_color;
    std::optional<std::uint32_t> border_color;
    int border_width = 1;           // pixels, shapes
    int border_style = 0;           // 0 none, 1 single
    bool transparent = false;       // BackStyle transparent
    bool auto_size = false;
    Align alignment = Align::Left;
    FontSpec font;
    bool visible = true;
    bool enabled = true;
    int tab_index = -1;
    bool tab_stop = true;
    std::string tag;
    std::string tooltip;
    int interval = 0;               // timers, milliseconds
    bool locked = false;
    int max_length = 0;
    int value = 0;                  // option button (0/1) and check box (0/1)
    std::string picture;            // name of a picture in the art
    bool overlay = false;           // a label drawn above the windowed controls of its container
    bool separator = false;         // menu item
    std::vector<std::string> items; // list box
};

struct Layout {
    std::string caption;
    int width = 0, height = 0;      // client area in twips
    std::uint32_t back_color = kButtonFace;
    std::string picture;            // background picture
    FontSpec font;
    // Whether the frame has a close box; without one only the program's own code closes it.
    bool control_box = true;
    // Controls of each container from the top of the stacking order down.
    std::vector<ControlSpec> controls;
};

}  // namespace forms
