// The small pause window with a continue button; nothing in the game shows it.
#include "ui/builder.h"
#include "ui/layouts.h"

namespace ui {

forms::Layout pause_layout()
{
    forms::Layout lay;
    lay.caption = "Form1";
    lay.width = 3150;
    lay.height = 690;
    lay.back_color = 0x404040;

    lay.controls = {
        label("j", "&CONTINUE", 90, 90, 2865, 495).back(0x404040).fore(0xFF).size(24, true),
        // Outside the client area: only its access key reaches it.
        button("Command1", "&p", 3750, 1770, 345, 345).tab(0),
    };
    return lay;
}

}  // namespace ui
