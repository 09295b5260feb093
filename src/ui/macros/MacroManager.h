#pragma once

#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"
#include "profiles/ActionRecord.h"
#include "ui/macros/ChoiceMenu.h"
#include "ui/macros/KeyRecorder.h"
#include "ui/macros/MacroRecording.h"
#include "ui/macros/NumberBox.h"
#include "ui/macros/SequenceMenu.h"
#include "ui/macros/SequenceRows.h"

class QLineEdit;

namespace vornex {

namespace test {
class MacroManagerProbe;
}

class AppCore;
class MacroModel;
class SkinMessageBox;
class Skin;
struct SkinElement;
struct WindowServices;

// The macro manager: the macro list, new, delete, record, the key sequence,
// delays, repeat, import and export, on a skin of `host` (the manager dialog,
// or the main window with the Macro page's skin). Its controls are children
// of the host.
class MacroManager : public QObject {
    Q_OBJECT
  public:
    enum class Place { Dialog, Page };

    MacroManager(QWidget& host, const WindowServices& services, Place place);
    ~MacroManager() override;

    // Shows the macro named by `record`, or the first, on `skin`.
    void Open(Skin& skin, const ButtonAssignment& record);
    // The manager's own elements (not OK and Cancel).
    void HandleElement(SkinElement& button);
    // On the Macro page: OK saves, Cancel reverts to the library file.
    void HandlePageElement(Skin& skin, SkinElement& button);
    // Stores the sequence shown as the selected macro's; `save` writes the library.
    bool Commit(bool save);
    // OK or Cancel: recording ends, capture stops, the controls are enabled.
    void Close();
    // The Macro page is left: recording ends as Stop does, the controls hide.
    void Leave();
    // `byKey`: started from a menu the keyboard opened (Escape then ends it).
    void SetRecording(bool on, bool act, bool byKey = false);

    [[nodiscard]] Skin* ShownSkin() const { return skin_; }
    [[nodiscard]] MacroModel& Macros() const;
    [[nodiscard]] SequenceRows& Rows() { return rows_; }
    [[nodiscard]] KeyboardCapture& Capture() { return keys_.Capture(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // name entry keys

  private:
    friend class test::MacroManagerProbe;

    void SetUpSkin();
    void PlaceOn(std::string_view element, QWidget* control);
    void ShowMacroList();
    void SelectMacroIndex(int index);
    void UpdateNewElement();
    void RefreshPopup();
    void MacroChosen(const QAction& item);
    void RefreshDisplay(bool full);
    void ShowDelayGroup();
    void SetEnabled(bool enabled, bool includeLists);
    void EnableMacroSettings(bool enabled);

    void NewMacro();
    void DeleteMacro();
    void StartRecordClicked();
    void SetDelayGroup(std::string_view element, bool checked);
    void NameKeyPressed(int key);
    void KeyTyped(const VirtualKeyRow& key, bool press);
    void ImportLibrary();
    void Revert();

    QWidget& host_;
    AppCore& core_;
    SkinMessageBox& messageBox_;
    bool embedded_;
    Skin* skin_ = nullptr;

    QListWidget* macroList_;
    SequenceListWidget* sequence_;
    QLineEdit* name_;
    NumberBox* times_;
    NumberBox* fixedDelay_;
    std::vector<QPointer<QWidget>> controls_;  // deleted with the manager
    SequenceRows rows_;
    MacroRecording recording_;
    SequenceMenu sequenceMenu_;
    ChoiceMenu popup_;
    KeyRecorder keys_;
};

}  // namespace vornex
