// The setup dialog: category, mode of play and first mover for each new game.
#include "ui/builder.h"
#include "ui/layouts.h"

namespace ui {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kDarkPanel = 0x000040;
constexpr std::uint32_t kTeal = 0xC0C000;     // headings and their frames
constexpr std::uint32_t kHeading = 0x80C0FF;
constexpr std::uint32_t kChoice = 0x004080;   // option buttons
constexpr std::uint32_t kDarkButton = 0x404040;

constexpr int kTile = 960;   // one 64 x 64 decoration tile

Entry tile(int index, int left, int top)
{
    return image("Image2", left, top, kTile, kTile).at(index).picture("dialog-tile");
}

// A choice of the visible rows: white bold text on brown.
Entry choice(std::string name, int index, std::string caption, int l, int t, int w, int h)
{
    return option(std::move(name), std::move(caption), l, t, w, h)
        .at(index).back(kChoice).fore(kWhite).size(9.75, true);
}

// A category option that nobody can reach: hidden inside Picture1.
Entry hidden_category(int index, std::string caption, int left, int top)
{
    return option("optLevel", std::move(caption), left, top, 3225, 405)
        .in("Picture1").at(index).size(8.25, true).hidden();
}

Entry heading(int index, std::string caption, int l, int t, int w, int h)
{
    return label("Label5", std::move(caption), l, t, w, h).at(index).back(kTeal).size(8.25, true);
}

}  // namespace

forms::Layout frmlevel_layout()
{
    forms::Layout lay;
    lay.caption = "Level";
    lay.width = 5100;
    lay.height = 3615;
    lay.back_color = 0xFFFFC0;
    // No close box: closing it would leave a game set up halfway; OK and Cancel close it.
    lay.control_box = false;

    lay.controls = {
        // On the dialog itself. Frame1 lies over the whole client area and so over everything
        // else here: the colour pictures, the Help button and the server box stay covered.
        frame("Frame1", "", 0, -30, 5115, 4155).back(kDarkPanel).tab(1),
        text_box("txtIP", "", 1920, 2970, 1215, 345).size(8.25, true).hidden().tab(12),
        picture_box("Picture1", 390, 3750, 255, 105).tab(7),
        picture_box("blue", 1050, 2490, 1035, 915).back(0xFF0000).tab(17),
        picture_box("red", 2520, 1440, 1035, 915).back(0xFF).tab(18),
        help_viewer("dlgHelp"),
        button("helpp", "Help", 3450, 600, 705, 435).tab(0),
        check_box("chkSetTime", "Set Time", 600, 2790, 1275, 375)
            .back(0x808000).fore(0xFFFF80).size(9.75, true).hidden().value(1).tab(15),
        tile(9, 1260, 0),
        tile(8, 960, 0),
        tile(7, 0, 60),
        label("lblIP", "Server :", 1140, 3030, 705, 225).size(8.25, true).hidden(),
        timer("Timer2", 200, false),

        // Inside Frame1: what the user sees.
        frame("Frame3", "Mode of Game", 120, 420, 4905, 885).in("Frame1").back(kTeal).size(8.25, true).tab(30),
        button("Command3", "Randomfor 1st Move", 1890, 2370, 1125, 645)
            .in("Frame1").back(0xC0C0C0).size(8.25, true).tab(29),
        // Form_Load disables it; a category click enables it again.
        frame("Frame2", "Frame2", 3960, 3330, 945, 705).in("Frame1").back(kDarkPanel).tab(21),
        button("cmdCancel", "C&ancel", 2580, 3090, 1275, 495).in("Frame1").back(kDarkButton).size(8.25, true).tab(6),
        button("cmdOk", "&Ok", 1170, 3090, 1275, 495).in("Frame1").back(kDarkButton).size(8.25, true).disabled().tab(5),
        choice("optLevel", 4, "Integer", 3540, 1680, 1275, 315).in("Frame1").disabled().tab(4),
        choice("optLevel", 2, "Fraction", 2220, 1680, 1305, 315).in("Frame1").disabled().tab(3),
        // Below the visible area: reached from the keyboard only.
        button("Command2", "Command2", 2790, 3750, 645, 195).in("Frame1").tab(19),
        // Each showing starts with the whole-number category selected.
        choice("optLevel", 0, " Whole Number", 210, 1680, 2025, 315).in("Frame1").value(1).tab(2),
        heading(2, "Category of Game", 1710, 1350, 1530, 195).in("Frame1").fore(kHeading),
        tile(15, 4050, 1320).in("Frame1"),
        tile(14, 3510, 1320).in("Frame1"),
        tile(13, 2580, 1320).in("Frame1"),
        tile(12, 2310, 1320).in("Frame1"),
        tile(11, 2010, 1320).in("Frame1"),
        tile(10, 1050, 1320).in("Frame1"),
        tile(6, 120, 1320).in("Frame1"),
        heading(0, "Category Of Game", 150, 1500, 1560, 195).in("Frame1"),
        shape("Shape1", 150, 1350, 4845, 915).in("Frame1").at(0).border(kTeal),
        label("Label8", "...", 2550, 3210, 135, 195).in("Frame1").fore(kWhite).autosize(),
        label("Label2", "TIME:", 1380, 3750, 795, 345).in("Frame1").fore(kWhite).size(9.75, true).hidden(),
        label("Label1", "20 mins", 2130, 3810, 915, 315)
            .in("Frame1").back(kDarkPanel).fore(0xFFFF80).size(9.75, true).hidden(),
        image("Image1", -150, -90, 7440, 7350).in("Frame1").picture("texture"),
        timer("Timer3", 3000, false).in("Frame1"),
        timer("Timer1", 200, false).in("Frame1"),

        // Inside Frame3: the mode of play, "BFS" selected at each showing.
        choice("Option1", 2, "Alpha Beta", 3000, 300, 1545, 345).in("Frame3").disabled().tab(33),
        choice("Option1", 1, "Minimax", 1560, 300, 1455, 345).in("Frame3").disabled().tab(32),
        choice("Option1", 0, "BFS", 240, 300, 1335, 345).in("Frame3").value(1).tab(31),
        heading(1, "Mode of Game", 1710, 0, 1245, 195).in("Frame3").fore(kHeading),
        tile(5, 4080, -60).in("Frame3"),
        tile(4, 3780, -60).in("Frame3"),
        tile(3, 2820, 0).in("Frame3"),
        tile(2, 1860, -30).in("Frame3"),
        tile(0, 0, -30).in("Frame3"),
        tile(1, 900, -30).in("Frame3"),
        shape("Shape1", 0, 0, 4905, 885).in("Frame3").at(1).border(kTeal),

        // Inside Frame2: the colour choice, hidden or outside the panel's bounds.
        timer("Timer4", 100, false).in("Frame2"),
        timer("Timer5", 100, false).in("Frame2"),
        timer("Timer6", 2000, false).in("Frame2"),
        button("Command1", "Random Color", 360, 900, 1185, 555).in("Frame2").size(8.25, true).hidden().tab(34),
        text_box("Text1", "", 2640, 780, 1545, 375).in("Frame2").hidden().max_length(10).tab(35),
        text_box("Text2", "", 2340, 930, 1545, 375).in("Frame2").hidden().max_length(10).tab(36),
        label("Label3", "Player 1", 690, 30, 645, 255).in("Frame2").fore(0x80FFFF).hidden(),
        label("Label4", "Player 2", 2040, 30, 765, 255).in("Frame2").fore(0x80FFFF).hidden(),
        picture_box("p1", 690, 270, 585, 525).in("Frame2").back(0xFF).hidden().tab(37),
        picture_box("p2", 2010, 300, 615, 555).in("Frame2").back(0xFF0000).hidden().tab(38),

        // Inside Picture1 (itself outside the client area): the other four categories.
        hidden_category(3, "PELORNS the Signed Fraction", 90, 0).tab(39),
        hidden_category(1, "PELORNS the Counting Number", 0, 450).tab(40),
        hidden_category(5, "PELORNS the Scientific Notation", 60, 780).tab(41),
        hidden_category(6, "Electro PELORNS", 60, 1170).tab(42),
    };
    return lay;
}

}  // namespace ui
