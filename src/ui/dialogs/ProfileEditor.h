#pragma once

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

class QLineEdit;
class QWidget;

namespace vornex {

class Skin;
struct SkinElement;
struct ProfileRecord;

namespace test {
class ProfileEditorProbe;
}

inline constexpr int kProfileEditorOk = 1;
inline constexpr int kProfileEditorCancel = 2;

// The borderless modal dialog in which the user names a profile and gives it
// the path of a game's executable. Its skin lives while it is shown.
class ProfileEditor : public QDialog {
  public:
    // Centred over `mainForm`, whose font it takes; `skinsFolder` holds its skin.
    ProfileEditor(QWidget* mainForm, std::filesystem::path skinsFolder);
    ~ProfileEditor() override;
    ProfileEditor(const ProfileEditor&) = delete;
    ProfileEditor& operator=(const ProfileEditor&) = delete;

    // Shows the skin `skinFile` with the boxes filled with `name` and `path`
    // (empty for none): kProfileEditorOk for "OK", kProfileEditorCancel for
    // "Cancel", "Exit", any other close, or a skin that cannot be made (then
    // nothing is shown).
    int ShowProfileEditor(std::string_view skinFile, const std::optional<QString>& name,
                          const std::optional<QString>& path);

    [[nodiscard]] QLineEdit* NameEdit() const { return nameEdit_; }
    [[nodiscard]] QLineEdit* PathEdit() const { return pathEdit_; }

    void reject() override;  // closing by other means counts as cancel

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter that no box took is OK.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class test::ProfileEditorProbe;

    void ProfileEditorHandler(Skin* skin, SkinElement* button);
    void ChooseExecutable();

    QPointer<QWidget> mainForm_;
    std::filesystem::path skinsFolder_;
    std::unique_ptr<Skin> skin_;
    QLineEdit* nameEdit_;
    QLineEdit* pathEdit_;
};

// The main window's Create (`edit` false: empty boxes) and Edit commands on
// `record`: the profile editor dialog, centred over `mainForm`; OK stores the
// name and game path in the record only.
void EditSelectedProfile(QWidget& mainForm, const std::filesystem::path& skinsFolder,
                         ProfileRecord& record, bool edit);

}  // namespace vornex
