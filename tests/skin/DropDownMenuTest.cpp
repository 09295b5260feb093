#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "SkinFixture.h"
#include "skin/DropDownMenu.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex {
namespace {

using test::SkinFixture;

TEST(MeasureDropDownItem, TakesTheSharedSizeExceptForSeparatorHeights) {
    const DropDownItemSize size{101, kDropDownItemHeight};
    EXPECT_EQ(MeasureDropDownItem(false, QSize(300, 25), size), QSize(101, 19));
    EXPECT_EQ(MeasureDropDownItem(true, QSize(300, 7), size), QSize(101, 7));
}

class DropDownMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        skin = fixture.Create();
        ASSERT_TRUE(skin);
        fixture.owner->setGeometry(100, 100, 200, 100);
        fixture.owner->show();
        one = menu.addAction("One");
        separator = menu.addSeparator();
        two = sub->addAction("Two");
        menu.addMenu(sub);
        // Prepared twice, as a page that refills its menu does: still one call per choice.
        PrepareDropDownMenu(menu, size, [this](QAction* a) { chosen.push_back(a->text()); });
        EXPECT_TRUE(
            PrepareDropDownMenu(menu, size, [this](QAction* a) { chosen.push_back(a->text()); }));
    }

    // Opens the menu under `element` and, while it is open, records its layout and
    // clicks "One".
    void OpenAndChoose(std::string_view element) {
        QTimer::singleShot(0, &menu, [this] {
            itemSize = menu.actionGeometry(one).size();
            separatorHeight = menu.actionGeometry(separator).height();
            subItemHeight = sub->actionGeometry(two).height();
            menuPos = menu.pos();
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(one).center());
        });
        QTimer fallback;
        fallback.setSingleShot(true);
        fallback.callOnTimeout([this] { menu.close(); });
        fallback.start(2000);
        PopupUnderButton(menu, *skin, *skin->FindButton(element), size);
    }

    SkinFixture fixture{{"Wide,10,10,120,20", "Narrow,10,40,60,20"}};
    std::unique_ptr<Skin> skin;
    QMenu menu;
    QMenu* sub = new QMenu("More", &menu);
    QAction* one = nullptr;
    QAction* separator = nullptr;
    QAction* two = nullptr;
    DropDownItemSize size;
    std::vector<QString> chosen;
    QSize itemSize;
    int separatorHeight = 0;
    int subItemHeight = 0;
    QPoint menuPos;
};

TEST_F(DropDownMenuTest, OpensUnderTheElementWithItemsAsWideAsItAllows) {
    QMenu reference;  // a lone separator would collapse, so it sits between items
    reference.addAction("x");
    QAction* referenceSeparator = reference.addSeparator();
    reference.addAction("y");
    const int platformSeparator = reference.actionGeometry(referenceSeparator).height();
    OpenAndChoose("Wide");
    EXPECT_EQ(size.width, 101);
    EXPECT_EQ(size.height, 19);
    EXPECT_EQ(itemSize, QSize(101 + kDropDownCheckColumn, 19));
    EXPECT_EQ(subItemHeight, 19);
    EXPECT_EQ(separatorHeight, platformSeparator);
    EXPECT_EQ(menuPos, skin->View()->mapToGlobal(QPoint(11, 30)));
    EXPECT_EQ(chosen, std::vector<QString>{"One"});
}

TEST_F(DropDownMenuTest, EachOpeningUsesTheWidthOfItsOwnElement) {
    OpenAndChoose("Wide");
    OpenAndChoose("Narrow");
    EXPECT_EQ(size.width, 41);
    EXPECT_EQ(itemSize.width(), 41 + kDropDownCheckColumn);
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(DropDownMenuTest, ResettingAfterTheMenuLeavesNoHoverLook) {
    skin->Pointer().Track(20, 20, false, true);
    ASSERT_TRUE(skin->FindButton("Wide")->MainArea.Hover);
    OpenAndChoose("Wide");
    skin->ResetPointer();
    EXPECT_FALSE(skin->FindButton("Wide")->MainArea.Hover);
    EXPECT_EQ(test::SkinProbe::Shown(*skin->View()).pixelColor(20, 20), test::kNormalColor);
}

}  // namespace
}  // namespace vornex
