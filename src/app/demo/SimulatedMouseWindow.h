#pragma once

#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace vornex {

class SimReceiver;

// The demo's stand-in for the mouse in the user's hand: plug and unplug the
// receiver, press the DPI button, report a battery reading or the end of the
// temporary report rate, and get back to the configuration window where the
// desktop has no tray.
class SimulatedMouseWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SimulatedMouseWindow(SimReceiver& receiver, QWidget* parent = nullptr);

    // The level the next DPI button press reports.
    [[nodiscard]] int NextDpiLevel() const { return nextDpiLevel_; }

  signals:
    void configWindowRequested();

  private:
    void TogglePlug();
    void PressDpiButton();
    void UpdatePlugText();

    SimReceiver& receiver_;
    QPushButton* plug_ = nullptr;
    QSpinBox* battery_ = nullptr;
    int nextDpiLevel_ = 1;
};

}  // namespace vornex
