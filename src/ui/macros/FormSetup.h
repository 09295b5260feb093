#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/keyboard/KeyboardCapture.h"
#include "profiles/ActionRecord.h"
#include "skin/DropDownMenu.h"
#include "ui/macros/EditorMode.h"
#include "ui/macros/NumberBox.h"
#include "ui/macros/SequenceRows.h"
#include "ui/window/MainWindow.h"

namespace vornex {

class MacroModel;
class TSkin;
struct TSkinButton;

inline constexpr int kEditorOk = 1;
inline constexpr int kEditorCancel = 2;
// The most events a macro holds; recording stops one earlier with delays on.
inline constexpr int kMaxSequenceRows = 40;

// The button and macro editor: a borderless skinned dialog that edits one
// button assignment (the working record) as a hot key, fire click, fire key,
// macro (the macro manager) or macro choice. The Macro page runs the macro
// manager embedded: its own skin sends the element events here and four twin
// controls on the main form stand in for the dialog's.
class TFormSetup : public QDialog {
    Q_OBJECT
  public:
    TFormSetup(QWidget& mainForm, const WindowServices& services);
    ~TFormSetup() override;

    // Runs the dialog modally on `record` with the skin `skinFile`: kEditorOk
    // and `record` replaced, or kEditorCancel and `record` unchanged.
    int EditButtonAssignment(std::string_view skinFile, EditorMode mode, ButtonAssignment& record);
    // The macro manager on the Macro page's skin; returns at once.
    void OpenEmbeddedMacroManager(TSkin& pageSkin);
    // The Macro page is left: recording ends, capture stops, the twins hide.
    void LeaveEmbedded();
    // Every click of an element of the editor's skin.
    void HandleElement(TSkin& skin, TSkinButton& button);

    bool CommitWorkingRecord(bool save);
    void RefreshEditorDisplay(bool full);
    void SetEditorEnabled(bool enabled, bool includeLists);
    void CloseEditor(int result);

    // The recorder.
    void SetKeyboardCapture(bool on, bool remember);
    bool HandleRecorderKey(unsigned vk, std::uint8_t flags);
    // Keys typed now are the recorder's or the key box's and reach no control.
    [[nodiscard]] bool TakesKeys() const;
    void SetRecording(bool on, bool act);

    void reject() override;  // Escape or closing the window: Cancel

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // name entry keys
    void showEvent(QShowEvent* event) override;

  public:
    // --- state, for the pages and tests ---
    [[nodiscard]] EditorMode Mode() const { return mode_; }
    [[nodiscard]] bool Embedded() const { return embedded_; }
    [[nodiscard]] bool Recording() const { return recording_; }
    [[nodiscard]] TSkin* Skin() const { return skin_; }
    [[nodiscard]] MacroModel& Macros() const;
    [[nodiscard]] SequenceRows& Rows() { return rows_; }
    [[nodiscard]] QListWidget& MacroList() { return *macroList_; }
    [[nodiscard]] QLineEdit& KeyBox() { return *keyBox_; }
    [[nodiscard]] int KeyBoxKey() const { return keyBoxKey_; }
    [[nodiscard]] NumberBox& TimesBox() { return *(embedded_ ? twinTimes_ : times_); }
    [[nodiscard]] NumberBox& SpeedBox() { return *speed_; }
    [[nodiscard]] NumberBox& FixedDelayBox() {
        return *(embedded_ ? twinFixedDelay_ : fixedDelay_);
    }
    [[nodiscard]] QLineEdit& NameEdit() { return *(embedded_ ? twinName_ : name_); }
    [[nodiscard]] QMenu& Popup() { return popup_; }
    [[nodiscard]] QMenu& SequenceMenu() { return sequenceMenu_; }
    [[nodiscard]] KeyboardCapture& Capture() { return capture_; }

  private:
    // Opening and the macro list.
    int Open(EditorMode mode, bool embedded, const ButtonAssignment& record);
    void HideControls();
    void SetUpMacroManager();
    void SetUpMode();
    void RebuildPopup(bool reload);
    void ShowMacroList();
    void SelectMacroIndex(int index);
    void UpdateNewElement();
    void PopupItemClicked(QAction* item);
    void DropPopup(TSkinButton& button);
    void PlaceOn(std::string_view element, QWidget* control);
    void SetNumberRanges();
    void EnableMacroSettings(bool enabled);
    void ConnectNumberBoxes();
    void DestroyOwnSkin();

    // Mode 3 and 4 elements, name entry, import and export.
    void HandleMacroElement(TSkinButton& button);
    void HandleSelectElement(TSkinButton& button);
    void NewMacro();
    void DeleteMacro();
    void StartRecordClicked();
    void SetDelayGroup(std::string_view element, bool checked);
    void ShowDelayGroup();
    void SetRepeatByte(int which);
    void NameKeyPressed(QLineEdit& edit, int key);
    void ImportLibrary();
    void ExportLibrary();
    void CancelEmbedded();
    void RefreshMacroDisplay(bool full);
    bool CommitMacro(bool save);

    // Modes 0, 1 and 2.
    void SetUpKeyModes();
    void HandleKeyModeElement(TSkinButton& button);
    void RefreshHotKey();
    void RefreshRepeatedStroke(bool fireClick);
    bool CommitHotKey();
    bool CommitRepeatedStroke(bool fireClick);
    void ShowKeyBoxKey(int index);
    [[nodiscard]] bool KeyBoxHasFocus() const;

    // The key-sequence list's menu.
    void BuildSequenceMenu();
    void SequenceMouseDown(SequenceListWidget& list, Qt::MouseButton button, QPoint globalPos);
    void SequenceMenuClicked(QAction* item);

    QWidget& mainForm_;
    AppCore& core_;
    const InterfaceTexts& texts_;
    std::filesystem::path skinsFolder_;
    TFormHint& messageBox_;
    EditorMode mode_ = EditorMode::MacroManager;
    bool embedded_ = false;
    TSkin* skin_ = nullptr;
    std::unique_ptr<TSkin> ownSkin_;
    int popupChoice_ = 0;
    int keyBoxKey_ = 0;  // the key box's tag: the KeyIndex it shows
    bool recording_ = false;
    int insertPosition_ = -1;
    struct LastKey {
        unsigned vk = 0;
        std::uint8_t flags = 0;
    } lastKey_;
    bool firstShow_ = true;

    // The dialog's controls and their twins on the main form.
    QListWidget* macroList_;
    SequenceListWidget* sequence_;
    QLineEdit* name_;
    NumberBox* speed_;
    NumberBox* times_;
    NumberBox* fixedDelay_;
    QLineEdit* keyBox_;
    SequenceListWidget* twinSequence_;
    QLineEdit* twinName_;
    NumberBox* twinTimes_;
    NumberBox* twinFixedDelay_;
    SequenceRows rows_;
    QMenu popup_;
    QMenu sequenceMenu_;
    DropDownItemSize popupSize_;
    KeyboardCapture capture_;
};

// The one editor of the program, owned by the main form.
[[nodiscard]] TFormSetup& MacroEditorOf(const PageContext& context);

}  // namespace vornex
