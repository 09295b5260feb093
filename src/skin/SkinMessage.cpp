#include "skin/SkinMessage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "skin/Skin.h"
#include "skin/SkinKeyboard.h"

namespace vornex {
namespace {

// The rectangle the box is centred over: the main window, or the screen without one.
QRect CentringBounds(const QWidget* mainWindow) {
    if (mainWindow) return mainWindow->frameGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void UseFontFamily(QWidget& form, const QString& family) {
    if (form.font().family() == family) return;
    QFont font = form.font();
    font.setFamily(family);
    form.setFont(font);  // children inherit it
}

}  // namespace

SkinMessageBox::SkinMessageBox(QWidget* mainWindow, std::filesystem::path skinsFolder)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint),
      mainWindow_(mainWindow),
      skinsFolder_(std::move(skinsFolder)) {
    setModal(true);
    // A notice closes from its own element: its skin goes once the click is handled.
    connect(this, &QDialog::finished, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!isVisible()) messageSkin_.reset();
        });
    });
}

SkinMessageBox::~SkinMessageBox() = default;

void SkinMessageBox::reject() {
    done(kMessageCancelled);
}

void SkinMessageBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && messageSkin_ && messageSkin_->FindButton("BUTTON_OK")) {
        OnElement("BUTTON_OK");
        return;
    }
    QDialog::keyPressEvent(event);
}

void SkinMessageBox::OnElement(const std::string& name) {
    if (name == "BUTTON_CANCEL" || name == "BUTTON_EXIT") {
        done(kMessageCancelled);
    } else if (name == "BUTTON_OK") {
        done(kMessageConfirmed);
    }
}

namespace {

// The box opens with its OK button focused, as a platform box does, so the
// first key acts on it and a screen reader starts there.
void FocusDefaultButton(Skin& skin) {
    if (SkinElement* ok = skin.FindButton("BUTTON_OK")) skin.Keyboard().FocusElement(*ok);
}

}  // namespace

// Builds the box's skin afresh, centred over the main window; false when it
// cannot be made (nothing is shown then).
bool PrepareSkinMessage(SkinMessageBox& form, std::string_view fileName) {
    form.messageSkin_.reset();
    Result<std::unique_ptr<Skin>> made = CreateSkin(
        form.skinsFolder_, fileName, &form,
        [&form](Skin*, SkinElement* button) { form.OnElement(button->Name); }, 0, 0);
    if (!made) {
        qWarning("message box not shown: %s", made.Reason().c_str());
        return false;
    }
    form.messageSkin_ = std::move(made).Value();
    const QString family =
        form.mainWindow_ ? form.mainWindow_->font().family() : form.font().family();
    UseFontFamily(form, family);
    form.messageSkin_->SetFontFamily(family);
    const QRect bounds = CentringBounds(form.mainWindow_.data());
    form.messageSkin_->PlaceWindow(bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                                   bounds.top() + bounds.height(), kWhite);
    FocusDefaultButton(*form.messageSkin_);
    return true;
}

int ShowSkinMessage(SkinMessageBox& form, std::string_view fileName) {
    // One box at a time: a second request while one is open is refused, not
    // allowed to take the open box's skin away.
    if (form.isVisible()) return kMessageCancelled;
    int result = kMessageCancelled;
    form.setModal(true);
    if (PrepareSkinMessage(form, fileName))
        result = form.exec() == kMessageConfirmed ? kMessageConfirmed : kMessageCancelled;
    form.messageSkin_.reset();
    return result;
}

void ShowSkinNotice(SkinMessageBox& form, std::string_view fileName) {
    if (form.isVisible() || !PrepareSkinMessage(form, fileName)) return;
    form.setModal(false);
    form.show();
    form.raise();
    form.activateWindow();
}

}  // namespace vornex
