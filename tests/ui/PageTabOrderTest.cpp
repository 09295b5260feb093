// What Tab reaches on each page of the main window: only what acts, the Qt
// boxes placed on a page among its skin elements in reading order, each named.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <map>

#include "UiFixture.h"
#include "core/AppCore.h"
#include "macros/MacroLibraryFile.h"
#include "macros/MacroModel.h"
#include "macros/MacroRecord.h"
#include "profiles/ActionRecord.h"
#include "profiles/KeyCodes.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"

namespace vornex {
namespace {

using test::UiFixture;

class PageTabOrderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }

    // What has the focus: a skin element's name, or a placed widget's
    // accessible name in brackets.
    std::string FocusedStop(Skin& page) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return "(none)";
        for (Skin* skin : {&ui.MainSkin(), &page}) {
            if (focus != skin->View()) continue;
            const SkinElement* element = skin->Keyboard().Focused();
            return (skin == &page ? "" : "frame:") + (element ? element->Name : std::string());
        }
        const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(focus);
        return "[" + (spoken ? spoken->text(QAccessible::Name).toStdString() : "?") + "]";
    }

    // The stops of page `index` as `key` visits them: the run of stops off the
    // frame, between a frame element and the next.
    std::vector<std::string> PageStops(int index, Qt::Key key = Qt::Key_Tab) {
        ui.Window().SelectPage(index);
        Skin& page = ui.PageSkin(index);
        std::vector<std::string> stops;
        bool seenFrame = false;
        for (int i = 0; i < 200; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &ui.Window(), key);
            const std::string stop = FocusedStop(page);
            const bool onFrame = stop.starts_with("frame:");
            if (onFrame && !stops.empty()) return stops;
            if (!onFrame && seenFrame) stops.push_back(stop);
            seenFrame = seenFrame || onFrame;
        }
        ADD_FAILURE() << "Tab never left page " << index;
        return stops;
    }

    void WriteOneMacro() {
        MacroLibrary library;
        library.SetCount(1);
        ButtonAssignment macro = StockMacroRecord();
        SetMacroName(macro, u"M0");
        AppendEvent(macro.action.events, kKeyA, true);
        AppendEvent(macro.action.events, kKeyA, false);
        library.Slot(0) = macro;
        ASSERT_TRUE(WriteMacroLibraryFile(ui.Core().Macros().DefaultLibraryPath(), library));
    }

    UiFixture ui;
};

// Every stop acts; what only shows (the current colour, labels, pictures) is
// passed over, and the Qt widgets placed on a page sit among its elements
// under the words the skin paints beside them. The Macro page is shown with one macro, so its
// editing elements are enabled.
TEST_F(PageTabOrderTest, EachPageStopsOnlyAtWhatActsInReadingOrder) {
    ASSERT_NO_FATAL_FAILURE(WriteOneMacro());
    const std::map<int, std::vector<std::string>> expected = {
        {kButtonsPage, {"Btn1", "Btn2", "Btn3", "Btn4", "Btn5", "Btn6", "Btn7"}},
        // Down the DPI panel, then down the panel of the rate and the pointer.
        {kSensitivityPage,
         {"DPICheck1",
          "Mode1",
          "DPI1",
          "DPICheck2",
          "Mode2",
          "DPI2",
          "DPICheck3",
          "Mode3",
          "DPI3",
          "DPICheck4",
          "Mode4",
          "DPI4",
          "DPICheck5",
          "Mode5",
          "DPI5",
          "DPICheck6",
          "Mode6",
          "DPI6",
          "125Hz",
          "250Hz",
          "500Hz",
          "1000Hz",
          "Enhance pointer precision",
          "Slider Pointer Speed",
          "Spin Pointer Speed",
          "Slider Double Click Speed",
          "Spin Double Click Speed",
          "Scroll speed",
          "Spin scroll speed",
          "Radio scrollspeed_ON_OFF",
          "Radio one page"}},
        {kMacroPage,
         {"Macro_Select", "BUTTON_New", "BUTTON_Delete", "[Key sequence]", "BUTTON_Delay_ON_OFF",
          "BUTTON_Delay_ON", "BUTTON_Delay_OFF", "BUTTON_Delay_ON_FIXED", "[Fixed delay in ms]",
          "BUTTON_Start_Record", "ImPort", "Export", "OK", "Cancel"}},
        // The levels, then the colours to choose from, then the picker.
        {kLightingPage,
         {"Mode1",
          "DPIColor1",
          "Mode2",
          "DPIColor2",
          "Mode3",
          "DPIColor3",
          "Mode4",
          "DPIColor4",
          "Mode5",
          "DPIColor5",
          "Mode6",
          "DPIColor6",
          "Standard Color",
          "Custom Color",
          "[0][0]",
          "[0][1]",
          "[0][2]",
          "[0][3]",
          "[0][4]",
          "[0][5]",
          "[0][6]",
          "[1][0]",
          "[1][1]",
          "[1][2]",
          "[1][3]",
          "[1][4]",
          "[1][5]",
          "[1][6]",
          "[2][0]",
          "[2][1]",
          "[2][2]",
          "[2][3]",
          "[2][4]",
          "[2][5]",
          "[2][6]",
          "[3][0]",
          "[3][1]",
          "[3][2]",
          "[3][3]",
          "[3][4]",
          "[3][5]",
          "[3][6]",
          "[4][0]",
          "[4][1]",
          "[4][2]",
          "[4][3]",
          "[4][4]",
          "UserDef1",
          "UserDef2",
          "UserDef3",
          "UserDef4",
          "UserDef5",
          "UserDef6",
          "UserDef7",
          "UserDef8",
          "UserDef9",
          "AppendToUser",
          "[Colour: hue and saturation]",
          "[Colour: brightness]"}},
        {kHelpPage, {"Online", "WWW"}},
    };
    for (const auto& [page, stops] : expected)
        EXPECT_EQ(PageStops(page), stops) << page;
}

}  // namespace
}  // namespace vornex
