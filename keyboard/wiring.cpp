// Keyboard play's handlers on the main window, and their names for the scenario driver.
#include <functional>

#include "game/program.h"

namespace pelorn {

void PelornsWindow::wire_keyboard()
{
    using forms::Event;
    using forms::EventArgs;
    using KeyHandler = void (PelornsWindow::*)(std::int16_t&, std::int16_t&);
    static constexpr std::pair<const char*, KeyHandler> kKeyBoxes[] = {
        {"Text6", &PelornsWindow::Text6_KeyDown}, {"Text1", &PelornsWindow::Text1_KeyDown},
        {"p1", &PelornsWindow::p1_KeyDown},       {"p11", &PelornsWindow::p11_KeyDown},
        {"Text4", &PelornsWindow::Text4_KeyDown}, {"Text5", &PelornsWindow::Text5_KeyDown},
    };

    auto& r = prog.registry();
    for (const auto& [box, handler] : kKeyBoxes) {
        on(box, Event::KeyDown, [this, handler](EventArgs& e) { (this->*handler)(e.key_code, e.shift); });
        // The pause takes the focus to its button; continue brings it back to this box.
        on(box, Event::GotFocus, [this, box = std::string(box)](EventArgs&) {
            if (!paused()) key_box_ = box;
        });
        r.procedure(std::string(box) + "_KeyDown",
                    std::function<void(std::int16_t, std::int16_t)>(
                        [this, handler](std::int16_t key_code, std::int16_t shift) { (this->*handler)(key_code, shift); }));
    }
    on("sell", Event::Timer, [this](EventArgs&) { sell_Timer(); });
    r.procedure("sell_Timer", std::function<void()>([this] { sell_Timer(); }));
}

}  // namespace pelorn
