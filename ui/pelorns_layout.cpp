// The main window as created: board, scores, clocks, history, panels, the hidden work controls,
// menus and timers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/builder.h"
#include "ui/layouts.h"

namespace ui {

namespace {

using forms::ControlKind;
using forms::ControlSpec;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF;
constexpr std::uint32_t kBlack = 0;

// One dark square: its board number (1–64), its operation word, and the rectangle of the chip
// label that sits on it.
struct DarkSquare {
    int square;
    const char* op;   // the image's Tag
    int chip_left, chip_top, chip_width, chip_height;
};

// Each dark square's operation and where its chip label sits; the positions are irregular,
// so they are listed rather than computed.
constexpr std::array<DarkSquare, 32> kDarkSquares{{
    {2, "add", 1530, 7440, 960, 840},   {4, "sub", 3720, 7440, 960, 840},   {6, "div", 5940, 7470, 900, 840},
    {8, "mul", 8130, 7470, 930, 840},   {9, "sub", 480, 6480, 900, 840},    {11, "add", 2640, 6450, 930, 840},
    {13, "mul", 4830, 6480, 930, 810},  {15, "div", 7020, 6480, 900, 840},  {18, "div", 1590, 5490, 930, 870},
    {20, "mul", 3750, 5430, 930, 840},  {22, "add", 5910, 5430, 960, 840},  {24, "sub", 8130, 5460, 930, 870},
    {25, "mul", 480, 4440, 930, 840},   {27, "div", 2670, 4440, 900, 840},  {29, "sub", 4830, 4440, 900, 840},
    {31, "add", 7080, 4440, 900, 840},  {34, "add", 1530, 3480, 930, 810},  {36, "sub", 3720, 3450, 930, 840},
    {38, "div", 5910, 3450, 930, 840},  {40, "mul", 8130, 3420, 900, 840},  {41, "sub", 450, 2460, 930, 840},
    {43, "add", 2640, 2460, 930, 840},  {45, "mul", 4830, 2430, 930, 840},  {47, "div", 7020, 2430, 930, 870},
    {50, "div", 1560, 1440, 930, 840},  {52, "mul", 3750, 1440, 930, 810},  {54, "add", 5940, 1440, 930, 840},
    {56, "sub", 8130, 1470, 930, 840},  {57, "mul", 450, 420, 930, 840},    {59, "div", 2640, 420, 930, 840},
    {61, "sub", 4830, 420, 930, 840},   {63, "add", 7050, 420, 930, 840},
}};

// Linear search through the 32 entries. It returns a pointer into the static table, or nullptr for
// light squares and for numbers outside the board, such as 0.
const DarkSquare* dark_square(int square)
{
    for (const auto& d : kDarkSquares)
        if (d.square == square) return &d;
    return nullptr;
}

// Any word other than add, sub or mul falls through to "Divide", including "div".
std::string op_word(std::string_view op)
{
    if (op == "add") return "Add";
    if (op == "sub") return "Subtract";
    if (op == "mul") return "Multiply";
    return "Divide";
}

struct Rect {
    int left, top, width, height;
};

// Squares are numbered from the bottom-left corner, eight to a row. Rows climb by 1005 and columns
// step right by 1095. For example, square 10 gives row 1 and column 1, so left = 390 + 1095 = 1485
// and top = 7395 − 1005 = 6390. Square 64 gives left 8055 and top 360.
Rect square_rect(int square)
{
    const int row = (square - 1) / 8;
    const int column = (square - 1) % 8;
    Rect r{390 + 1095 * column, 7395 - 1005 * row, 1065, 975};
    // Hand-placed squares that do not sit on the grid.
    switch (square) {
    // Square 7 replaces all four values; the other cases below change only one coordinate.
    case 7: r = {6960, 7380, 1080, 1020}; break;
    case 8: r.top = 7410; break;
    case 24: r.top = 5400; break;
    case 31: r.left = 6990; break;
    case 32: r.left = 8100; break;
    default: break;
    }
    return r;
}

// Builds the "imgA" image for one square at the index of that square. Dark squares get their
// operation as Tag, a tooltip with their zero-based row and column, and a matching picture. Square
// 2, for example, is row 0 and column 1, so it gets the tooltip "(0,1) Add" and the picture
// "tile-add". Light squares get the tag "blank".
Entry square_image(int square)
{
    const Rect r = square_rect(square);
    Entry s = image("imgA", r.left, r.top, r.width, r.height).at(square);
    if (square != 16) s.hidden();   // start-up shows the rest
    if (const DarkSquare* d = dark_square(square)) {
        const int row = (square - 1) / 8;
        const int column = (square - 1) % 8;
        s.tag(d->op)
            .tooltip("(" + std::to_string(row) + "," + std::to_string(column) + ") " + op_word(d->op))
            .picture(std::string("tile-") + d->op);
    } else {
        s.tag("blank").picture("tile-blank");
    }
    return s;
}

// Builds "Chip" label number index, for index 0 to 64. Dark squares use the chip rectangle from
// the table. Index 0 and the light squares go into Picture3 at 0,0.
Entry chip_label(int index)
{
    const DarkSquare* d = index >= 1 ? dark_square(index) : nullptr;
    Entry s = d ? label("Chip", "", d->chip_left, d->chip_top, d->chip_width, d->chip_height)
               : label("Chip", "", 0, 0, 480, 285);
    // Chips that can never be on the board are parked out of sight in Picture3.
    if (!d) s.in("Picture3");
    s.at(index).font("Arial", 15.75, true).centred().single_border().fore(kWhite).hidden();
    // Dark squares 1–24 start as red chips, with tag "r" and back colour 0xFF. Dark squares 41–64
    // start blue, with tag "b". The middle rows get a single space and no back colour. For
    // example, index 2 is red at (1530, 7440), index 27 gets " ", and light index 3 is parked with
    // "r".
    if (d && index <= 24) s.tag("r").back(0xFF);
    else if (d && index >= 41) s.tag("b").back(0xFF0000);
    else if (d) s.tag(" ");
    // The parked labels carry the red kind all run; the computer's candidate probes read it there.
    else s.tag("r");
    return s;
}

// Only these kinds receive a tab index automatically. Labels, images, shapes, frames, timers and
// menus never do.
bool focusable(ControlKind k)
{
    return k == ControlKind::TextBox || k == ControlKind::ListBox || k == ControlKind::CommandButton ||
           k == ControlKind::OptionButton || k == ControlKind::CheckBox || k == ControlKind::PictureBox;
}

// Controls whose place in the tab order the keyboard keys rely on get fixed indexes; the
// rest follow in layout order on the free numbers, so that Text6 stays first.
void number_tab_order(std::vector<ControlSpec>& controls)
{
    // First pass: every index that was already set counts as taken, wherever its control sits in
    // the list.
    std::set<int> taken;
    for (const auto& c : controls)
        if (c.tab_index >= 0) taken.insert(c.tab_index);
    // Second pass, in list order. Each focusable control without an index takes the lowest free
    // number. Here List2 takes 1, and the numbers run on to 28 at Text2. 29 to 32 are held by
    // Text4, Text5, p11 and p1, so Text3 gets 33.
    int next = 0;
    for (auto& c : controls) {
        if (!focusable(c.kind) || c.tab_index >= 0) continue;
        while (taken.count(next)) ++next;
        c.tab_index = next;
        taken.insert(next);
    }
}

}  // namespace

// Controls go into lay.controls in the order they are added, and that order sets their stacking
// within each group. Tab numbering runs only after every control is in place.
forms::Layout pelorns_layout()
{
    forms::Layout lay;
    lay.caption = "BFS";
    lay.width = 14820;
    lay.height = 10860;
    lay.back_color = 0x404040;
    auto& c = lay.controls;
    // The add lambda turns each Entry into a ControlSpec through Entry's conversion operator, then
    // appends it.
    auto add = [&c](const ControlSpec& s) { c.push_back(s); };

    // Menus.
    add(menu("mnuFile", "&File"));
    // A third argument names the parent menu: "New" holds "Start" and "Human VS Human", and the
    // remaining items hang under "File" or "Help".
    add(menu("mnuItmNew", "&New ", "mnuFile"));
    add(menu("mnuItmNewServer", "Start", "mnuItmNew"));
    add(menu("mnuItmNewOff", "Human VS Human ...", "mnuItmNew").hidden());
    add(menu("mnuItmEndGame", "End Game", "mnuFile").hidden());
    add(menu("mnuItmQuit", "Quit Game", "mnuFile"));
    // A separator line between the Quit and Exit items.
    add(menu("blank", "-", "mnuFile").separator());
    add(menu("mnuItmExit", "E&xit", "mnuFile"));
    add(menu("hlp", "Help").hidden());
    add(menu("con", "Show Controls", "hlp"));
    add(menu("hh", "Help       F1", "hlp"));

    // Windowed controls of the window, top-most first: the history list covers the work
    // controls placed under it.
    add(list_box("List2", 9480, 2280, 4725, 3180).back(kWhite).size(8.25, true));
    add(text_box("txtTime", "20", 10710, 5520, 405, 390)
            .fore(kWhite).back(0x80).size(13.5, true).centred().locked().no_border());
    add(text_box("Text8", ":", 11130, 5520, 135, 390).fore(kWhite).back(0x80).size(12, true).locked().no_border());
    add(text_box("tsec", "00", 11280, 5520, 495, 390)
            .fore(kWhite).back(0x80).size(13.5, true).centred().locked().no_border());
    add(text_box("Text7", "01:00", 9600, 5970, 2475, 555)
            .back(0xFFFF00).font("Arial", 24, true).centred().locked().no_border());
    add(button("Command16", "Stop", 12210, 6030, 1065, 495));
    add(list_box("List4", 360, 8970, 2625, 1740).size(9.75, true));
    // Frames already start with a single border, so this call repeats what frame() did.
    add(frame("Frame1", "Scores", 4770, 9210, 3375, 1215).size(9.75, true).single_border());
    // The pause panel's caption is kept but not drawn: the frame has no border.
    add(frame("Frame4", "Frame4", 3000, 3360, 3765, 1605).back(0x404040).no_border().hidden());
    add(frame("Frame3", "", 2400, 2490, 4875, 3375).back(0x404080).single_border().hidden());
    add(picture_box("Picture5", 10260, 3180, 2175, 1815).back(0x808080));
    add(picture_box("Picture1", 12540, 2580, 1575, 1155));
    add(picture_box("Picture4", 11760, 2400, 1095, 495));
    add(picture_box("Picture2", 11220, 2850, 375, 375));
    add(picture_box("Picture3", 11670, 3210, 1485, 285).hidden());
    add(list_box("List1", 10410, 3120, 3375, 840).hidden());
    add(list_box("List5", 12390, 3000, 1155, 2205));
    add(list_box("List6", 12660, 2730, 885, 2205));
    add(list_box("List7", 9690, 2580, 675, 2205));
    add(list_box("List8", 12120, 2910, 1845, 1620));
    add(list_box("List9", 3120, 8970, 705, 1815).hidden());
    add(list_box("List10", 3870, 8940, 735, 1815).hidden());
    add(text_box("Text9", "0", 11430, 4950, 765, 345));
    add(button("Command11", "eatb", 12390, 2700, 945, 675));
    add(button("Command12", "eatr", 12990, 3030, 735, 405));
    add(button("Command10", "minmax move", 12270, 4620, 885, 705));
    add(button("Command15", "alphabeta", 13200, 4590, 885, 705));
    add(button("Command8", "Command8", 13020, 3960, 555, 585));
    add(button("Command3", "rev", 12900, 2820, 825, 405));
    add(button("helpp", "Help", 12030, 2820, 795, 405));

    // Score panel.
    add(text_box("Text2", "0.00", 1740, 180, 1455, 435).in("Frame1").fore(0xFF0000).font("Arial Black", 12).locked());
    add(text_box("Text3", "0.00", 1740, 660, 1455, 435).in("Frame1").fore(0xC0).font("Arial Black", 12).locked());
    add(label("Label4", "Blue", 180, 210, 1515, 375).in("Frame1").fore(0xC00000).back(kBlack).size(13.5).centred());
    add(label("Label3", "Red", 180, 690, 1515, 375).in("Frame1").fore(0xC0).back(kBlack).size(13.5).centred());
    add(image("Image3", 0, 0, 7440, 7350).in("Frame1").picture("texture"));

    // Pause panel.
    add(label("Label18", "PRESS ALT + C to continue", 60, 1320, 2865, 285)
            .in("Frame4").fore(kYellow).size(8.25, true).transparent());
    add(label("Label17", "CONTINUE", 480, 420, 2835, 555)
            .in("Frame4").fore(kWhite).font("Arial Black", 21.75, true).transparent().hidden());

    // Game-over panel.
    add(label("Label13", "GAME OVER", 0, 0, 4875, 375)
            .in("Frame3").fore(0xFFFF80).back(0xC0).font("Arial Black", 12, true).centred());
    add(label("BLU", "..............", 1080, 870, 840, 285)
            .in("Frame3").fore(kWhite).font("Arial", 12, true).transparent().autosize());
    add(label("RD", "..............", 1080, 1560, 840, 285)
            .in("Frame3").fore(kWhite).font("Arial", 12, true).transparent().autosize());
    add(label("WINN", "..............", 690, 2430, 1470, 300)
            .in("Frame3").fore(0xFFFF80).font("Arial", 11.25, true).transparent().autosize());

    // Work buttons and labels of Picture5.
    add(button("Command4", "computer red", 60, 60, 855, 435).in("Picture5"));
    add(button("Command9", "computer blue", 930, 60, 855, 435).in("Picture5"));
    add(button("Command13", "CPU movess", 1110, 450, 885, 585).in("Picture5"));
    add(button("Command5", "count Chips", 30, 1200, 795, 465).in("Picture5"));
    add(button("CommandP", "&Pause", 120, 1440, 885, 345).in("Picture5"));
    add(button("Command7", "&continue", 1020, 1440, 885, 345).in("Picture5").disabled());
    add(button("trap", "Trap1", 1800, 90, 885, 345).in("Picture5"));
    add(button("trap2", "Trap2", 1830, 630, 885, 345).in("Picture5"));
    add(label("Label12", "", 60, 480, 3315, 555).in("Picture5"));
    add(label("commm", "blue", 1560, 1080, 615, 285).in("Picture5"));

    // Keyboard boxes and jump-line parts of Picture1.
    add(text_box("Text6", "", 90, 0, 765, 375).in("Picture1").tab(0));
    add(text_box("Text1", "", 900, 0, 765, 375).in("Picture1").tab(112));
    add(text_box("Text4", "", 60, 480, 765, 375).in("Picture1").tab(29));
    add(text_box("p1", "", 840, 480, 765, 375).in("Picture1").tab(32));
    add(text_box("Text5", "", 60, 870, 765, 375).in("Picture1").tab(30));
    add(text_box("p11", "", 840, 870, 765, 375).in("Picture1").tab(31));
    add(button("Command1", "Command1", 210, 1890, 735, 465).in("Picture1"));
    add(button("Command2", "Command1", 240, 960, 345, 255).in("Picture1"));
    add(label("Label11", "Label11", 120, 1860, 1635, 225).in("Picture1"));
    add(label("Label7", "Label7", 150, 2310, 480, 195).in("Picture1").autosize());
    add(label("Label10", "Label7", 240, 960, 495, 225).in("Picture1"));

    // Census list of Picture4.
    add(list_box("List3", 690, 270, 1245, 1035).in("Picture4"));
    add(button("Command6", "Command6", 870, 1020, 825, 705).in("Picture4"));

    // Chat panel, clipped away by Picture2's small area.
    add(frame("Frame2", "Connection Information", 0, 570, 3375, 1125).in("Picture2").single_border());
    add(text_box("txtSend", "", 0, 1530, 3375, 1005).in("Picture2"));
    add(button("cmdSend", "Send", 0, 2130, 3375, 405).in("Picture2").disabled());
    add(label("Label1", "Chat", 1440, 30, 585, 255).in("Picture2").fore(kWhite).back(0x80));
    add(shape("Shape3", 60, 180, 3375, 345).in("Picture2"));
    add(label("Label8", "Server  : ", 150, 390, 3075, 195).in("Frame2"));
    add(label("Label9", "Client   : ", 150, 690, 3075, 195).in("Frame2"));

    // Lightweight controls of the window, top-most first. The hints are drawn above List2.
    add(label("Label16", "TAKE CHIP FIRST", 10260, 3090, 3195, 1275)
            .fore(0xFFFF80).font("Arial Black", 20.25, true).centred().transparent().hidden().overlay());
    add(label("Label14", "TRAP", 10200, 4920, 3195, 555)
            .fore(0xFFC0FF).font("Arial Black", 20.25, true).centred().transparent().hidden().overlay());
    add(image("Image5", 210, 240, 8910, 8235).picture("cover").hidden());
    add(label("player1", "PLAYER 1", 1260, 7380, 1995, 375)
            .fore(kWhite).size(9.75, true).centred().transparent().hidden());
    add(label("player2", "PLAYER 2", 990, 720, 1995, 285)
            .fore(kWhite).size(9.75, true).centred().transparent().hidden());
    // Adds 65 chip labels, indexes 0 to 64. They come before the square images, so under the
    // top-most-first rule the chips draw above the board.
    for (int i = 0; i <= 64; ++i) add(chip_label(i));
    add(label("chp", "", 870, 9510, 975, 855)
            .fore(kWhite).back(0xFF0000).size(13.5, true).single_border().centred().hidden());
    // Both selectors start at the spot chp occupies under the board, and they differ only in
    // outline colour.
    add(shape("selector1", 870, 9510, 1005, 945).border(kYellow).hidden());
    add(shape("selector2", 870, 9510, 1005, 945).border(kWhite).hidden());
    // The path markers: outlines five pixels wide.
    constexpr std::array<std::uint32_t, 4> kMarkerBorders{kWhite, kWhite, 0xFFFF00, kWhite};
    // Four "cpukain" outlines at indexes 0 to 3, all hidden. Only the third uses 0xFFFF00; the
    // others use white.
    for (int i = 0; i < 4; ++i)
        add(shape("cpukain", 870, 9510, 1005, 945).at(i).border(kMarkerBorders[static_cast<std::size_t>(i)], 5).hidden());
    // Builds one image per square, 1 to 64. Each picks up its position, tag and picture through
    // square_image.
    for (int sq = 1; sq <= 64; ++sq) add(square_image(sq));

    // Column numbers under the board, then row numbers at its left edge.
    constexpr std::array<int, 8> kColumnLefts{510, 1620, 2700, 3780, 4890, 5970, 7080, 8160};
    // Column labels are "Coord" indexes 1 to 8, captioned 0 to 7 from left to right. The first
    // sits 60 higher than the others.
    for (int i = 0; i < 8; ++i)
        add(label("Coord", std::to_string(i), kColumnLefts[static_cast<std::size_t>(i)], i == 0 ? 8490 : 8550, 975, 255)
                .at(i + 1).fore(kWhite).size(8.25, true).transparent().centred().hidden());
    // Row tops decrease, so row 0 is at the bottom, matching the row numbering in square_rect.
    // These labels take "Coord" indexes 9 to 16.
    constexpr std::array<int, 8> kRowTops{7890, 6870, 5790, 4770, 3720, 2670, 1740, 750};
    for (int i = 0; i < 8; ++i)
        add(label("Coord", std::to_string(i), 60, kRowTops[static_cast<std::size_t>(i)], 255, 315)
                .at(i + 9).fore(kWhite).size(8.25, true).transparent().hidden());

    add(label("Label20", ".", 11100, 1020, 90, 300).fore(kYellow).size(12, true).transparent().autosize());
    add(label("Label6", "HISTORY MOVES", 9540, 1860, 2745, 315).fore(kWhite).size(12, true).transparent());
    // Sits at the same top as txtTime, Text8 and tsec, on the same back colour, to the left of the
    // clock.
    add(label("Label2", "Timer :", 9600, 5520, 1125, 405).fore(kWhite).back(0x80).size(13.5, true).centred());
    add(label("Label21", "POSSIBLE MOVES", 360, 8730, 2235, 315).fore(kWhite).size(9.75, true).transparent());
    // Text in the window's own colour: present but not seen.
    add(label("COLL", "Label11", 180, 9510, 495, 375).fore(0x404040).transparent());
    add(label("Label19", "Label19", 11670, 4950, 615, 225));
    add(label("Label15", "Label15", 9930, 4800, 1155, 525));
    add(image("Image1", 10020, 2490, 1005, 1005));
    add(image("Image2", 10680, 2550, 1065, 975).picture("dark-texture"));
    add(label("Label5", "Priority Moves", 11310, 3000, 1515, 255).fore(kWhite).back(0x80).hidden());
    add(shape("Shape2", 10260, 2970, 3375, 345).hidden());
    // Added last among the lightweight controls, so the full-board texture lies beneath everything
    // drawn before it.
    add(image("Image6", 300, 240, 8910, 8250).picture("texture"));

    // Components without a face.
    add(socket("NET"));
    add(help_viewer("dlgHelp"));

    // Timers: interval in milliseconds, and whether each runs from creation.
    // tb is created first so that, firing together, tr leaves red to move.
    add(timer("tb", 500, true));
    // Both turn timers run from creation at the same 500 ms interval.
    add(timer("tr", 500, true));
    add(timer("Timer9", 100, true));
    // Timer3 and tmove are the only timers placed inside a container, Picture5.
    add(timer("Timer3", 10, false).in("Picture5"));
    add(timer("timer_turn", 1000, false));
    add(timer("Timer1", 1000, false));
    add(timer("Timer2", 1000, false));
    add(timer("Timer5", 1000, false));
    add(timer("Timer8", 100, false));
    add(timer("Timer12", 500, false));
    add(timer("revcol", 10, false));
    add(timer("sell", 500, false));
    add(timer("blink", 0, false));
    add(timer("tmove", 10, false).in("Picture5"));
    add(timer("Timer4", 500, false));
    add(timer("Timer6", 1, false));
    add(timer("Timer7", 500, false));
    add(timer("Timer10", 1000, false));
    add(timer("Timer11", 10, false));

    // This must stay after the last add, so that it sees every fixed index before handing out the
    // free ones.
    number_tab_order(c);
    return lay;
}

}  // namespace ui
