#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

#include "core/PaletteModel.h"
#include "support/TempFolder.h"
#include "support/WriteLimit.h"

namespace vornex {
namespace {

// A colour kept is saved by the palette itself and signalled; a file that
// cannot be written keeps the colour for this run and says why.
TEST(PaletteModelTest, AKeptColourIsSavedAndSignalled) {
    test::TempFolder folder;
    PaletteModel palette(folder / "palette.txt");
    std::vector<int> changed;
    std::vector<std::string> failures;
    QObject::connect(&palette, &PaletteModel::slotChanged,
                     [&](int slot) { changed.push_back(slot); });
    QObject::connect(&palette, &PaletteModel::saveFailed,
                     [&](const QString& message) { failures.push_back(message.toStdString()); });

    ASSERT_TRUE(palette.SetSlot(2, 0x123456).Ok());
    EXPECT_EQ(changed, std::vector<int>{2});
    PaletteModel reread(folder / "palette.txt");
    ASSERT_TRUE(reread.Load().Ok());
    EXPECT_EQ(reread.Colors().Color(2), 0x123456u);

    EXPECT_TRUE(palette.SetSlot(16, 1).Ok()) << "past the sixteen: nothing";
    EXPECT_EQ(changed.size(), 1u);
    {
        const test::WriteLimit full(0);
        EXPECT_FALSE(palette.SetSlot(3, 0x654321).Ok());
    }
    EXPECT_EQ(changed, (std::vector<int>{2, 3}));
    EXPECT_EQ(palette.Colors().Color(3), 0x654321u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind((folder / "palette.txt").string() + ": ", 0), 0u) << failures[0];
}

}  // namespace
}  // namespace vornex
