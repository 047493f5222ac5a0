// The splash window shown for three seconds at launch.
#include "ui/builder.h"
#include "ui/layouts.h"

namespace ui {

forms::Layout splash_layout()
{
    forms::Layout lay;
    lay.caption = "Form1";
    lay.width = 6510;
    lay.height = 4290;
    lay.back_color = 0xFFFFFF;
    lay.picture = "splash";   // covered by Image5

    lay.controls = {
        timer("Timer1", 3000, true),
        label("Label4", "Ver 1", 2715, 2340, 1485, 675)
            .font("Arial Black", 24, true).centred().transparent().autosize(),
        label("Label3", "Arithmetic draughts", 4410, 3960, 2025, 225).back(0xC0C0C0).size(8.25, true),
        label("Label2", "PELORN", 930, 1140, 4755, 1350).font("Arial Black", 48, true).centred().transparent(),
        // The same title, offset down-left beneath Label2, reads as its shadow.
        label("Label1", "PELORN", 885, 1170, 4755, 1350)
            .font("Arial Black", 48, true).fore(0xC0).centred().transparent(),
        image("Image5", 0, 0, 6510, 4275).picture("cover"),
        image("Image1", 450, 270, 1185, 1005),
    };
    return lay;
}

}  // namespace ui
