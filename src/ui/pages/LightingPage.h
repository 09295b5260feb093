#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

#include "core/ProfileModel.h"
#include "ui/pages/Page.h"

namespace vornex {

class ColorPicker;
struct DpiLevelEntry;

// The LED colour of each DPI level of the selected profile: the standard grid,
// the user's palette and the colour picker laid over the page. The level it
// edits is the one in use; the page follows the profile model when that changes.
class LightingPage : public Page {
  public:
    explicit LightingPage(PageHost& host);
    ~LightingPage() override;

    void Prepare(Skin& skin) override;
    // The level in use and all six levels' colours.
    void Refresh() override;
    void Shown() override;
    void Leave() override;
    void HandleElement(Skin& skin, SkinElement& button) override;

    // Level `level`'s swatch, or all six for -1, and everything of the level in use.
    void RefreshLighting(int level);
    // Shows `color` as the colour of the level in use; one from the picker
    // also becomes that level's custom colour.
    void ShowCurrentColor(std::uint32_t color, bool fromRecord);
    // The picker reported a colour.
    void ColorPickerPicked(std::uint32_t color);

    [[nodiscard]] ColorPicker* Picker() const { return picker_.get(); }

  private:
    [[nodiscard]] ProfileModel& Profiles() const;
    void FollowChange(ProfileModel::Change what);
    // Checks the level in use and its colour swatch.
    void ShowDpiLevel();
    [[nodiscard]] int EditedLevelIndex() const;
    // The level in use, or nullptr for a level past the six.
    [[nodiscard]] const DpiLevelEntry* EditedLevel() const;
    bool HandleColorChoice(std::string_view name);
    void AppendToUser();
    void ShowPaletteNotSaved(const QString& message);

    Skin* skin_ = nullptr;
    std::unique_ptr<ColorPicker> picker_;
    // The model's signals reach the page while it lives.
    QObject follower_;
};

}  // namespace vornex
