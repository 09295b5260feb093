/*
 * Turns Qt key events into virtual keys with flags and offers them to the handlers, which decide
 * whether the event is swallowed. SetKeyboardCapture installs or removes the capture, while
 * wanted_ keeps the remembered choice apart from installed_, the present state. Losing activation
 * removes the capture without touching wanted_, so regaining it can restore the choice. Outside
 * Windows the capture is this object's event filter on the application.
 */
#include "platform/keyboard/KeyboardCapture.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace vornex {
namespace {

// Num Lock as the key itself tells: a keypad digit or point arrives as one.
bool KeypadDigitOrPoint(const QKeyEvent& event) {
    // Top-row digits pass too, which does no harm: the key table consults this answer only for
    // keypad keys that have a navigation counterpart.
    const int key = event.key();
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period || key == Qt::Key_Comma;
}

#ifdef Q_OS_WIN
constexpr unsigned kScanExtended = 0x100;
constexpr unsigned kScanRightShift = 0x36;

// The native key is already the desktop's; only the modifiers come without sides.
std::optional<NativeVirtualKey> NativeKeyOf(const QKeyEvent& event) {
    const unsigned scan = event.nativeScanCode();
    const bool extended = (scan & kScanExtended) != 0;
    unsigned vk = event.nativeVirtualKey();
    // Shift's sides differ by scan code, those of Ctrl and Alt by the extended bit: vk 17 with the
    // bit set becomes 163, right Ctrl, and without it 162.
    if (vk == 16) vk = (scan & 0xFF) == kScanRightShift ? 161 : 160;
    if (vk == 17) vk = extended ? 163 : 162;
    if (vk == 18) vk = extended ? 165 : 164;
    if (vk == 0) return std::nullopt;
    return NativeVirtualKey{vk, extended};
}
#else
std::optional<NativeVirtualKey> NativeKeyOf(const QKeyEvent& event) {
    const unsigned scan = event.nativeScanCode();
    // A smaller code would wrap around in the unsigned subtraction. Scan code 87 gives input code
    // 79, which is virtual key 97 when the event carries a digit and 35 otherwise.
    if (scan < kXkbKeycodeOffset) return std::nullopt;
    return VirtualKeyOfInputCode(scan - kXkbKeycodeOffset, KeypadDigitOrPoint(event));
}
#endif

}  // namespace

std::optional<CapturedKey> CapturedKeyOf(const QKeyEvent& event) {
    const std::optional<NativeVirtualKey> key = NativeKeyOf(event);
    if (!key) return std::nullopt;
    std::uint8_t flags = key->extended ? kKeyFlagExtended : 0;
    // The flags combine: releasing an extended key gives 0x01 | 0x80 = 0x81.
    if (event.type() == QEvent::KeyRelease) flags |= kKeyFlagUp;
    return CapturedKey{key->vk, flags};
}

KeyboardCapture::KeyboardCapture(Handlers handlers) : handlers_(std::move(handlers)) {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &KeyboardCapture::ApplicationStateChanged);
    }
}

KeyboardCapture::~KeyboardCapture() {
    if (installed_) Remove();
}

void KeyboardCapture::SetKeyboardCapture(bool on, bool remember) {
    // Runs on every call, even when the capture stays as it was.
    if (handlers_.switched) handlers_.switched();
    if (remember) wanted_ = on;
    // Without an application object there is nothing to install on, but wanted_ has already been
    // stored.
    if (!QCoreApplication::instance()) return;
    if (on && !installed_) {
        Install();
    } else if (!on && installed_) {
        Remove();
    }
}

#ifndef Q_OS_WIN
void KeyboardCapture::Install() {
    QCoreApplication::instance()->installEventFilter(this);
    installed_ = true;
}

void KeyboardCapture::Remove() {
    // The application object may be gone before this one, hence the test.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    installed_ = false;
}
#endif

void KeyboardCapture::ApplicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        SetKeyboardCapture(wanted_, false);
    } else {
        // Passing false for remember keeps wanted_ intact for the next activation.
        SetKeyboardCapture(false, false);
    }
}

bool KeyboardCapture::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    // Repeats skip the key handler and are swallowed exactly when takesKeys says so.
    if (keyEvent.isAutoRepeat()) return handlers_.takesKeys && handlers_.takesKeys();
    const std::optional<CapturedKey> key = CapturedKeyOf(keyEvent);
    // A key without a virtual key still reaches the handler, which decides
    // whether it is swallowed.
    const CapturedKey captured = key.value_or(
        CapturedKey{0, static_cast<std::uint8_t>(type == QEvent::KeyRelease ? kKeyFlagUp : 0)});
    return handlers_.key && handlers_.key(captured.vk, captured.flags);
}

}  // namespace vornex
