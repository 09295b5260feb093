#include "UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "core/SimulatedSetup.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"
#include "support/RunTool.h"

namespace vornex::test {
namespace {

void LinkProgramData(const std::filesystem::path& folder) {
    const std::filesystem::path shipped = ProgramFolder();
    std::filesystem::create_directory_symlink(shipped / "skins", folder / "skins");
    for (const char* file : {"config-set.ini", "Icon.ico", "IconUnplug.ico"}) {
        std::filesystem::copy_file(shipped / file, folder / file);
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

void WhenModal(std::function<void(QWidget* modal)> act) {
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline->hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (modal) act(modal);
    });
    timer->start();
}

void AnswerSkinMessage(bool ok) {
    WhenModal([ok](QWidget* modal) {
        auto* box = dynamic_cast<TFormHint*>(modal);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->MessageSkin(), nullptr);
        ClickElement(*box->MessageSkin(), ok ? "BUTTON_OK" : "BUTTON_CANCEL");
    });
}

void ChooseFile(const std::filesystem::path& file) {
    WhenModal([file](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (file.empty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(dialog)->accept();  // validates as the dialog does
    });
}

void ClickElement(TSkin& skin, std::string_view name) {
    const TSkinButton* button = skin.FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    const SkinRect& area = button->MainArea.rect;
    const QPoint centre((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    // A user's click activates the window first; a closed dialog leaves it inactive here.
    QWidget* window = skin.View()->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    QTest::mouseClick(skin.View(), Qt::LeftButton, {}, centre);
}

UiFixture::UiFixture(StartMode mode) {
    LinkProgramData(folder.path());
    auto core = std::make_unique<AppCore>(folder.path(), SimulatedBackends(receiver));
    receiver.SetIdentity(core->Config().vid, core->Config().pid);
    form = std::make_unique<MainForm>(
        std::move(core),
        ShellOptions{mode, folder.path(), QString::fromStdString(folder.path().string())});
}

UiFixture::~UiFixture() {
    form.reset();
}

void UiFixture::PlugIn() {
    const int before = receiver.CommandCount();
    receiver.Plug();
    ASSERT_TRUE(WaitUntil([&] { return Core().Connected() && !Core().Busy(); }));
    ASSERT_GT(receiver.CommandCount(), before);
    if (form->isVisible()) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
}

void UiFixture::Unplug() {
    receiver.Unplug();
    ASSERT_TRUE(WaitUntil([&] { return !Core().Connected(); }));
}

void UiFixture::ClickMain(std::string_view name) {
    ClickElement(MainSkin(), name);
}

void UiFixture::ClickPage(int page, std::string_view name) {
    ClickElement(PageSkin(page), name);
}

std::vector<std::string> UiFixture::TakeSentCommands() {
    std::vector<std::string> sent;
    for (const std::string& line : receiver.Trace()) {
        if (line.starts_with("out 05 ")) sent.push_back(line.substr(7));
    }
    receiver.ClearTrace();
    return sent;
}

}  // namespace vornex::test
