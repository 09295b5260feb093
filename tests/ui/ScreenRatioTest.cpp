// The main window on high-density screens. ctest runs these tests also at
// QT_SCALE_FACTOR 2 and 1.5 and on a pair of screens of ratios 1 and 2 (see
// CMakeLists.txt); what a ratio cannot show is skipped there.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "UiFixture.h"
#include "skin/PictureScale.h"
#include "skin/Skin.h"
#include "skin/SkinView.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/Pages.h"

namespace vornex {
namespace {

using test::UiFixture;

QRect UnitRect(const SkinRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

class ScreenRatioTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ui.PlugIn()); }
    [[nodiscard]] qreal Ratio() { return ui.Window().devicePixelRatioF(); }

    UiFixture ui;
};

TEST_F(ScreenRatioTest, SkinsComposeAtTheScreensDensityInTheSkinsUnits) {
    MainWindow& window = ui.Window();
    const int scale = Ratio() > 1 ? 2 : 1;
    for (Skin* skin : {&ui.MainSkin(), &ui.PageSkin(window.CurrentPage())}) {
        const QImage& composition = skin->Composition();
        EXPECT_EQ(ScaleOf(composition), scale) << "at a ratio of " << Ratio();
        EXPECT_EQ(skin->View()->size() * scale, composition.size());
    }
    EXPECT_EQ(window.size(), ui.MainSkin().View()->size()) << "the window keeps the skin's units";
}

// At 2 the skinned text is drawn at device pixels: the window is not its own
// half-size copy magnified, which a 1x picture shown at 2 is.
TEST_F(ScreenRatioTest, TextIsDrawnAtTheScreensPixels) {
    if (Ratio() != 2) GTEST_SKIP() << "shows at a ratio of 2 only";
    MainWindow& window = ui.Window();
    const QImage grab = window.grab().toImage();
    ASSERT_EQ(grab.size(), window.size() * 2);
    const QImage magnified = grab.scaled(grab.size() / 2).scaled(grab.size());
    for (const std::string_view tab : skinnames::kPageTabs) {
        const SkinElement* element = ui.MainSkin().FindButton(tab);
        ASSERT_NE(element, nullptr) << tab;
        const QRect area = ScaledRect(UnitRect(element->MainArea.rect), 2);
        EXPECT_NE(grab.copy(area), magnified.copy(area)) << tab << " is a magnified 1x caption";
    }
}

// Clicks are in the window's units at any ratio: each tab switches to its page.
TEST_F(ScreenRatioTest, TabClicksLandOnTheirTabs) {
    MainWindow& window = ui.Window();
    for (const int page : {kSensitivityPage, kMacroPage, kLightingPage, kHelpPage, kButtonsPage}) {
        ui.ClickMain(skinnames::kPageTabs[page]);
        EXPECT_EQ(window.CurrentPage(), page) << "at a ratio of " << Ratio();
    }
}

// The window's shape is cut in units: only the rounded corners are off it.
TEST_F(ScreenRatioTest, TheMaskStaysInTheWindowsUnits) {
    MainWindow& window = ui.Window();
    const QRegion mask = window.mask();
    const QRect size = window.rect();
    EXPECT_EQ(mask.boundingRect(), size);
    EXPECT_FALSE(mask.contains(size.topLeft()));
    EXPECT_FALSE(mask.contains(size.bottomRight()));
    EXPECT_TRUE(mask.contains(size.center()));
    EXPECT_TRUE(mask.contains(QPoint(size.center().x(), size.bottom())));
}

// A window moved to a screen of another ratio repaints at that ratio.
TEST_F(ScreenRatioTest, AWindowMovedToAScreenOfAnotherRatioRepaintsAtIt) {
    QScreen* plain = nullptr;
    QScreen* dense = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == 1 && !plain) plain = screen;
        if (screen->devicePixelRatio() == 2 && !dense) dense = screen;
    }
    if (!plain || !dense) GTEST_SKIP() << "shows on a pair of screens of ratios 1 and 2 only";
    MainWindow& window = ui.Window();
    for (QScreen* screen : {plain, dense, plain}) {
        window.move(screen->geometry().center() - window.rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.screen() == screen; }, 2000))
            << screen->name().toStdString();
        window.repaint();
        const int scale = screen == dense ? 2 : 1;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return ScaleOf(ui.MainSkin().Composition()) == scale; }, 2000))
            << screen->name().toStdString();
        const QImage grab = window.grab().toImage();
        EXPECT_EQ(grab.size(), window.size() * scale);
    }
    ui.ClickMain(skinnames::kPageTabs[kHelpPage]);
    EXPECT_EQ(window.CurrentPage(), kHelpPage);
}

}  // namespace
}  // namespace vornex
