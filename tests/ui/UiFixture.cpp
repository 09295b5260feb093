#include "UiFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "skin/Skin.h"
#include "skin/SkinMessage.h"
#include "skin/SkinView.h"

namespace vornex::test {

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

void UiFixture::PlugIn() {
    ASSERT_TRUE(OffscreenProgram::PlugIn());
    if (form->isVisible()) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
}

void UiFixture::Unplug() {
    ASSERT_TRUE(OffscreenProgram::Unplug());
}

void UiFixture::ClickMain(std::string_view name) {
    ClickElement(MainSkin(), name);
}

void UiFixture::ClickPage(int page, std::string_view name) {
    ClickElement(PageSkin(page), name);
}

}  // namespace vornex::test
