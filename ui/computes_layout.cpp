// The compute dialog: a person types the value of a capture's expression.
#include "ui/builder.h"
#include "ui/layouts.h"

namespace ui {

forms::Layout computes_layout()
{
    forms::Layout lay;
    lay.caption = "Compute";
    lay.width = 3465;
    lay.height = 2220;
    lay.back_color = 0xFF0000;
    // No close box: an accepted answer, the move clock's time-out and the end of the game close it.
    lay.control_box = false;

    lay.controls = {
        timer("Timer1", 1, false),
        button("Command7", "ok", 1710, 1080, 975, 405).size(12, true).tab(1),
        // The answer box holds the first focus.
        text_box("sagot", "", 300, 1080, 1215, 405).tab(0),
        // Label3 and Label1 lie under the answer box: the code reads them, the user never sees them.
        label("Label3", "", 330, 1170, 885, 255),
        label("Label2", "Compute", 1080, 60, 1515, 375).fore(0).size(13.5, true),
        label("Label1", "Label1", 330, 1230, 765, 255),
        label("numbers", "", 150, 480, 3165, 375).fore(0xFFFF00).centred().size(13.5, true),
        shape("Shape1", 90, 420, 3255, 1725).border(0x404080),
        image("Image1", 0, 0, 7440, 7350).picture("texture"),
    };
    return lay;
}

}  // namespace ui
