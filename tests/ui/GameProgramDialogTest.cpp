// The profile editor's file dialog for a game: programs and Windows programs
// first (a game's .exe run through a compatibility layer has no execute bit),
// then all files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "skin/Skin.h"
#include "support/ProfileEditorProbe.h"
#include "ui/dialogs/ProfileEditor.h"
#include "ui/skinnames/MainSkin.h"
#include "ui/skinnames/ProfileDialog.h"

namespace vornex {
namespace {

namespace fs = std::filesystem;
using test::UiFixture;

#ifndef Q_OS_WIN
// The names the dialog's file list shows for `folder` once it has read it.
QStringList ShownFiles(QFileDialog& dialog, const fs::path& folder) {
    // These are the object names and models inside Qt's own file dialog; a native dialog would
    // have none of them.
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(dialog.proxyModel());
    // Failures come back as a one-entry list, so the caller's comparison fails and prints the
    // reason.
    if (!view || !proxy) return {QStringLiteral("no file list")};
    auto* files = qobject_cast<QFileSystemModel*>(proxy->sourceModel());
    if (!files) return {QStringLiteral("no file model")};
    bool loaded = false;
    const QString path = QString::fromStdString(folder.string());
    // Connected before the directory is set, so the signal can't be missed. The path is compared
    // because the model may report other folders as well.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog,
                     [&loaded, path](const QString& done) { loaded = loaded || done == path; });
    dialog.setDirectory(path);
    if (!test::WaitUntil([&] { return loaded; })) return {QStringLiteral("never loaded")};
    QStringList shown;
    // Rows are read through the view's model, below its root, so the dialog's name filter has
    // already been applied.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        shown << view->model()->index(row, 0, root).data().toString();
    // Sorting makes the result independent of the view's order. It goes by character code, which
    // puts SETUP.EXE before game-bin.
    shown.sort();
    return shown;
}

TEST(GameProgramDialogTest, OffersProgramsAndWindowsProgramsFirst) {
    UiFixture ui;
    ASSERT_NO_FATAL_FAILURE(ui.PlugIn());
    const fs::path games = ui.folder.path() / "games";
    fs::create_directory(games);
    for (const char* name : {"game-bin", "game.exe", "SETUP.EXE", "notes.txt"})
        std::ofstream(games / name) << "x";
    // Only game-bin gets the execute bit. The two .exe files can then be listed only for their
    // names, and notes.txt qualifies on neither ground.
    fs::permissions(games / "game-bin", fs::perms::owner_all);

    QStringList filters;
    QString chosenFilter;
    QStringList shown;
    bool dialogOpened = false;
    // Set up before the click on Edit, since the dialog runs modally and the steps must happen
    // while it is open.
    test::WhenModal([&](QWidget* modal) {
        auto* form = dynamic_cast<ProfileEditor*>(modal);
        ASSERT_NE(form, nullptr);
        // A failed ASSERT in here leaves only the lambda, so this flag tells the test that the
        // editor really appeared.
        dialogOpened = true;
        // The same order again: the answer to the file dialog is prepared first, then Browse opens
        // it. The callback reads the filters and the list while that dialog is still up.
        test::ChooseFile(games / "game.exe", [&](QFileDialog& dialog) {
            const auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i)
                filters << combo->itemText(i);
            chosenFilter = combo->currentText();
            shown = ShownFiles(dialog, games);
        });
        test::ClickElement(*test::ProfileEditorProbe(*form).DialogSkin(),
                           skinnames::profile_dialog::kBrowse);
        // OK puts the chosen path into the profile, where the last check reads it.
        test::ClickElement(*test::ProfileEditorProbe(*form).DialogSkin(),
                           skinnames::profile_dialog::kOk);
    });
    ui.ClickMain(skinnames::main_skin::kEdit);
    ASSERT_TRUE(dialogOpened);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Programs and Windows programs (*.exe)"),
                                    QStringLiteral("All files")}));
    EXPECT_EQ(chosenFilter, filters.value(0));
    // SETUP.EXE shows that the *.exe pattern ignores case, and the absence of notes.txt that the
    // filter is in force.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("SETUP.EXE"), QStringLiteral("game-bin"),
                                  QStringLiteral("game.exe")}));
    EXPECT_EQ(GamePath(ui.Core().Profiles().Selected()), (games / "game.exe").u16string());
}
#endif

}  // namespace
}  // namespace vornex
