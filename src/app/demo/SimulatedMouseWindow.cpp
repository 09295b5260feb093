/*
 * Builds a small window that plays the part of the user's hand on the simulated mouse. Its buttons
 * call the receiver directly, and whatever follows in the program arrives through the simulated
 * device. The plug button's text flows the other way, from the receiver's plugChanged signal, so
 * it is right whoever plugs or unplugs. The receiver is held by reference and must outlive the
 * window.
 */
#include "app/demo/SimulatedMouseWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "sim/SimReceiver.h"

namespace vornex {
namespace {

constexpr int kDpiLevels = 6;
// On the tooltip's scale this is 230 * 1.8 / 255, about 1.62 V.
constexpr int kFullBatteryReading = 230;

}  // namespace

SimulatedMouseWindow::SimulatedMouseWindow(SimReceiver& receiver, QWidget* parent)
    : QWidget(parent, Qt::Window), receiver_(receiver) {
    setWindowTitle(QStringLiteral("Simulated mouse"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("The mouse and receiver of this demo.")));

    plug_ = new QPushButton(this);
    connect(plug_, &QPushButton::clicked, this, &SimulatedMouseWindow::TogglePlug);
    // The demo plugs the receiver in after this window is made.
    connect(&receiver_, &SimReceiver::plugChanged, this, &SimulatedMouseWindow::UpdatePlugText);
    layout->addWidget(plug_);

    auto* dpi = new QPushButton(QStringLiteral("Press the DPI button"), this);
    connect(dpi, &QPushButton::clicked, this, &SimulatedMouseWindow::PressDpiButton);
    layout->addWidget(dpi);

    auto* batteryRow = new QHBoxLayout;
    battery_ = new QSpinBox(this);
    battery_->setRange(0, 255);
    battery_->setValue(kFullBatteryReading);
    battery_->setToolTip(QStringLiteral("Raw battery reading, 255 = 1.8 V"));
    auto* sendBattery = new QPushButton(QStringLiteral("Send battery reading"), this);
    // The spin box is limited to 0 to 255, so the cast to one byte loses nothing.
    connect(sendBattery, &QPushButton::clicked, this,
            [this] { receiver_.SendBattery(static_cast<std::uint8_t>(battery_->value())); });
    batteryRow->addWidget(battery_);
    batteryRow->addWidget(sendBattery);
    layout->addLayout(batteryRow);

    auto* rate = new QPushButton(QStringLiteral("Send the report-rate release"), this);
    connect(rate, &QPushButton::clicked, this, [this] { receiver_.SendRateRelease(); });
    layout->addWidget(rate);

    auto* open = new QPushButton(QStringLiteral("Open the configuration window"), this);
    // Signal to signal: the window knows nothing of the shell, and its creator decides what the
    // request opens.
    connect(open, &QPushButton::clicked, this, &SimulatedMouseWindow::configWindowRequested);
    layout->addWidget(open);

    // The button was made without a text, and plugChanged has not reached it yet.
    UpdatePlugText();
}

// Sets no text itself; that is left to the plugChanged connection.
void SimulatedMouseWindow::TogglePlug() {
    if (receiver_.PluggedIn()) {
        receiver_.Unplug();
    } else {
        receiver_.Plug();
    }
}

// Sends the current level first and steps afterwards, wrapping within 0 to 5: after level 5, (5 +
// 1) % 6 gives 0.
void SimulatedMouseWindow::PressDpiButton() {
    receiver_.SendDpiChanged(static_cast<std::uint8_t>(nextDpiLevel_));
    nextDpiLevel_ = (nextDpiLevel_ + 1) % kDpiLevels;
}

void SimulatedMouseWindow::UpdatePlugText() {
    plug_->setText(receiver_.PluggedIn() ? QStringLiteral("Unplug the receiver")
                                         : QStringLiteral("Plug the receiver in"));
}

}  // namespace vornex
