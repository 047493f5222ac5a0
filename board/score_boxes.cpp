// The score boxes: every text they receive is a score, shown with two decimals when it is short.
#include "forms/errors.h"
#include "game/program.h"

namespace pelorn {

void PelornsWindow::Text2_Change() { pad_score("Text2"); }

void PelornsWindow::Text3_Change() { pad_score("Text3"); }

void PelornsWindow::pad_score(std::string_view box)
{
    // The append changes the text once more; the handler then finds it long enough and stops.
    forms::resume_next([&] {
        forms::Control& score = ctl(box);
        if (score.text().size() <= 2) score.set_text(score.text() + ".00");
    });
}

}  // namespace pelorn
