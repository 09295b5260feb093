#include "UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "PageClicks.h"
#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"
#include "support/SkinProbe.h"

namespace vornex::test {

void Activate(QWidget& window) {
    if (window.isActiveWindow()) return;
    window.activateWindow();
    // The offscreen platform reports a window active before the widgets hear
    // of it, so wait for the widget's own view.
    if (QTest::qWaitFor([&window] { return window.isActiveWindow(); }, 1000)) return;
    // It sometimes leaves a window inactive after a nested modal loop.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
    ASSERT_TRUE(window.isActiveWindow());
}

namespace {

// The watchers still waiting; a test's leftovers must not act in the next test.
QObject& PendingWatchers() {
    static QObject watchers;
    return watchers;
}

}  // namespace

Awaited WhenFound(std::function<QWidget*()> find, std::function<void(QWidget*)> act,
                  std::string what) {
    auto* timer = new QTimer(&PendingWatchers());
    timer->setObjectName(QString::fromStdString(what));
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    auto found = std::make_shared<bool>(false);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, deadline, found, what = std::move(what), find = std::move(find),
                      act = std::move(act)] {
                         QWidget* widget = find();
                         if (!widget && !deadline->hasExpired()) return;
                         timer->stop();
                         // Not pending any more, even while `act` runs a nested loop.
                         timer->setParent(nullptr);
                         timer->deleteLater();
                         if (!widget) {
                             ADD_FAILURE() << "waited 5 s in vain for " << what;
                             return;
                         }
                         *found = true;
                         act(widget);
                     });
    timer->start();
    return Awaited(found);
}

void CancelWatchers() {
    for (QObject* watcher : PendingWatchers().children()) {
        ADD_FAILURE() << "the test ended still waiting for " << watcher->objectName().toStdString();
        delete watcher;
    }
}

ModalCounter::ModalCounter() {
    QApplication::instance()->installEventFilter(this);
}

ModalCounter::~ModalCounter() {
    QApplication::instance()->removeEventFilter(this);
}

bool ModalCounter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->isModal()) {
        ++opened_;
        QTimer::singleShot(0, widget, [widget] { widget->close(); });
    }
    return false;
}

Awaited WhenModal(std::function<void(QWidget* modal)> act, std::string what) {
    // A dialog open when this is set up is not the next one, until it closes.
    auto open = std::make_shared<QPointer<QWidget>>(QApplication::activeModalWidget());
    return WhenFound(
        [open]() -> QWidget* {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == *open) return nullptr;
            *open = nullptr;
            return modal;
        },
        [act = std::move(act)](QWidget* modal) {
            // A dialog that has just opened takes clicks only once it is active.
            Activate(*modal);
            act(modal);
        },
        std::move(what));
}

Awaited AnswerSkinMessage(bool ok) {
    return WhenModal(
        [ok](QWidget* modal) {
            auto* box = dynamic_cast<SkinMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            ASSERT_NE(test::SkinProbe::MessageSkin(*box), nullptr);
            ClickElement(*test::SkinProbe::MessageSkin(*box), ok ? "BUTTON_OK" : "BUTTON_CANCEL");
        },
        "a skinned message box");
}

Awaited ChooseFile(const std::filesystem::path& file, std::function<void(QFileDialog&)> look) {
    return WhenModal(
        [file, look = std::move(look)](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (look) look(*dialog);
            if (file.empty()) {
                dialog->reject();
                return;
            }
            // As a user does: go to the folder, then type the name into the focused
            // name box (selectFile leaves a focused box alone).
            dialog->setDirectory(QString::fromStdString(file.parent_path().string()));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file.filename().string()));
            static_cast<QDialog*>(dialog)->accept();  // virtual: validates as its button does
        },
        "a file dialog");
}

void ClickElement(Skin& skin, std::string_view name) {
    const SkinElement* button = skin.FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    const SkinRect& area = button->MainArea.rect;
    ClickAt(skin, QPoint((area.left + area.right) / 2, (area.top + area.bottom) / 2));
}

UiFixture::~UiFixture() {
    CancelWatchers();
}

void UiFixture::PlugIn() {
    ASSERT_TRUE(OffscreenProgram::PlugIn());
    if (Window().isVisible()) {
        ASSERT_NO_FATAL_FAILURE(Activate(Window()));
    }
}

void UiFixture::Unplug() {
    ASSERT_TRUE(OffscreenProgram::Unplug());
}

void UiFixture::ClickMain(std::string_view name) {
    ClickElement(MainSkin(), name);
    // OK, Apply and Reset ask for a download: the click is done once it ended.
    WaitForDownloads();
}

void UiFixture::WaitForDownloads() {
    AppCore& core = Core();
    WaitUntil([&core] { return !core.Busy() && core.Downloads().Waiting() == 0; });
}

void UiFixture::ClickPage(int page, std::string_view name) {
    ClickElement(PageSkin(page), name);
}

}  // namespace vornex::test
