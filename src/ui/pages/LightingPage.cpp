/*
 * Edits the LED colour of the DPI level in use through a grid, palette swatches or a picker. A
 * click on a level goes to the profile model and returns as a change signal, while a colour choice
 * is written to the model and then redrawn directly by RefreshLighting. A picked colour goes
 * through ShowCurrentColor, which stores it and updates the level's swatch. Prepare must come
 * first, since it sets skin_ and creates the picker that Shown places.
 */
#include "ui/pages/LightingPage.h"

#include <QMessageBox>

#include "core/AppCore.h"
#include "profiles/StandardColors.h"
#include "skin/Skin.h"
#include "ui/shared/ModelPictures.h"
#include "ui/shared/PlaceControl.h"
#include "ui/shared/WindowServices.h"
#include "ui/skinnames/LightingPage.h"
#include "ui/widgets/ColorPicker.h"

namespace vornex {
namespace {

namespace names = skinnames::lighting_page;

// Toggle group numbers. They must differ, so that checking an element in one group does not
// disturb another.
constexpr int kLevelGroup = 0;
constexpr int kLevelColorGroup = 1;
constexpr int kColorKindGroup = 2;
constexpr int kGridGroup = 3;
constexpr int kUserColorGroup = 4;

// The slot must be a valid index: a negative one would turn into a huge unsigned number and read
// outside the array.
std::string_view UserColorName(int slot) {
    return names::kUserColor[static_cast<std::size_t>(slot)];
}

}  // namespace

LightingPage::LightingPage(PageHost& host) : Page(host) {
    // With follower_ as the context object, the connections end when it is destroyed. It is
    // declared last, so it goes before picker_, and no late signal finds a half-destroyed page.
    QObject::connect(&Profiles(), &ProfileModel::selectedProfileChanged, &follower_,
                     [this](ProfileModel::Change what) { FollowChange(what); });
    PaletteModel& palette = Services().core.Palette();
    QObject::connect(&palette, &PaletteModel::slotChanged, &follower_, [this] {
        if (skin_) RefreshLighting(EditedLevelIndex());
    });
    QObject::connect(&palette, &PaletteModel::saveFailed, &follower_,
                     [this](const QString& message) { ShowPaletteNotSaved(message); });
}

// Defined here because deleting the picker needs the complete ColorPicker type, which the header
// only forward-declares.
LightingPage::~LightingPage() = default;

void LightingPage::Prepare(Skin& skin) {
    skin_ = &skin;
    skin.Keyboard().SetColumnGap(kPanelGap);
    skin.MakeToggles(names::kDpiLevel, kLevelGroup);
    skin.MakeToggles(names::kDpiColor, kLevelColorGroup);
    for (const std::string_view swatch : names::kDpiColor)
        skin.MakeSwatch(swatch);
    skin.MakeToggles(std::array{names::kStandardColor, names::kCustomColor}, kColorKindGroup);
    skin.MakeToggles(names::kGridCell, kGridGroup);
    skin.MakeToggles(names::kUserColor, kUserColorGroup);
    for (const std::string_view swatch : names::kUserColor)
        skin.MakeSwatch(swatch);
    const FontChoice numbers{.Size = 8, .Color = static_cast<int>(kWhite)};
    TextOptions centred;
    centred.align = TextAlign::Center;
    centred.disable = true;
    for (const std::string_view text :
         {names::kRed, names::kGreen, names::kBlue, names::kRgbCaption})
        skin.SetTextFont(text, QString(), numbers, centred);
    skin.MakeSwatch(names::kCurrentColor);
    // It only shows the colour being edited: nothing for the keyboard to reach.
    skin.SetButtonTakesFocus(names::kCurrentColor, false);
    PaintModelPictures(skin, Services().skinsFolder);

    // Created after the skin elements are set up; the picker itself is the context, so its
    // connection ends with it.
    picker_ = std::make_unique<ColorPicker>(&Host().Surface());
    QObject::connect(picker_.get(), &ColorPicker::colorPicked, picker_.get(),
                     [this](std::uint32_t color) { ColorPickerPicked(color); });
}

ProfileModel& LightingPage::Profiles() const {
    return Services().core.Profiles();
}

// The level in use is the one edited: the page follows it wherever it was
// changed. The colours change only here, where they are shown already.
void LightingPage::FollowChange(ProfileModel::Change what) {
    switch (what) {
        case ProfileModel::Change::DpiLevel:
        case ProfileModel::Change::DpiChecks:
        case ProfileModel::Change::Whole:
            Refresh();
            break;
        default:
            break;
    }
}

void LightingPage::ShowDpiLevel() {
    const std::size_t level = Profiles().Selected().dpiLevel;
    // A level past the six (only a hand-made file brings one) checks nothing.
    if (!skin_ || level >= names::kDpiLevel.size()) return;
    // Level name and colour swatch are separate toggle groups, so both have to be checked.
    skin_->SetButtonChecked(names::kDpiLevel[level], true);
    skin_->SetButtonChecked(names::kDpiColor[level], true);
}

int LightingPage::EditedLevelIndex() const {
    return Profiles().Selected().dpiLevel;
}

// The index comes from the profile and may lie outside the table. Callers must handle nullptr, for
// which colour choices and storing are ignored.
const DpiLevelEntry* LightingPage::EditedLevel() const {
    const std::size_t level = static_cast<std::size_t>(EditedLevelIndex());
    const auto& levels = Profiles().Selected().levels;
    return level < levels.size() ? &levels[level] : nullptr;
}

void LightingPage::Refresh() {
    ShowDpiLevel();
    RefreshLighting(-1);
}

void LightingPage::Shown() {
    // Prepare must have run, as the picker is used without a check.
    PlaceControlSampled(skin_, names::kColorField, picker_->Field(), 0, 0);
    PlaceControlSampled(skin_, names::kColorBar, picker_->Bar(), 0, 0);
}

void LightingPage::Leave() {
    if (picker_) picker_->Hide();
}

void LightingPage::RefreshLighting(int level) {
    // Model signals may arrive before Prepare, when there is no skin or picker to update.
    if (!skin_) return;
    const ProfileRecord& record = Profiles().Selected();
    const std::uint32_t current = LevelColor(record, EditedLevelIndex());
    for (int j = 0; j < ProfileRecord::kLevelCount; ++j) {
        // A level of -1 repaints all the swatches, 2 only the third. An index past the table
        // matches none, and the rest of the page is still refreshed.
        if (level < 0 || level == j)
            skin_->SetButtonColor(names::kDpiColor[static_cast<std::size_t>(j)],
                                  LevelColor(record, j));
    }
    if (const DpiLevelEntry* edited = EditedLevel()) {
        const int cell = ColorGridCell(edited->colorSelector.Get());
        // A selector without a grid cell gives a negative number, which must not be used as an
        // index.
        if (cell >= 0)
            skin_->SetButtonChecked(names::kGridCell[static_cast<std::size_t>(cell)], true);
    }
    const CustomPalette& palette = Services().core.Palette().Colors();
    // Find gives the slot holding the current colour, or a negative number, in which case the loop
    // unchecks every swatch.
    const int shown = palette.Find(current);
    for (int slot = 0; slot < CustomPalette::kShownSlots; ++slot) {
        skin_->SetButtonChecked(UserColorName(slot), slot == shown);
        skin_->SetButtonColor(UserColorName(slot), palette.Color(slot));
    }
    // Disabled while no level is in use (a hand-made file's level past the six:
    // its black is no colour of the user's) and while it could not store anywhere.
    if (!EditedLevel()) {
        skin_->SetButtonEnabled(names::kAppendToUser, false);
    } else if (shown >= 0 || palette.FirstFreeSlot() >= 0) {
        skin_->SetButtonEnabled(names::kAppendToUser, true);
    }
    ShowCurrentColor(current, true);
}

void LightingPage::ShowCurrentColor(std::uint32_t color, bool fromRecord) {
    if (!skin_) return;
    skin_->SetButtonColor(names::kCurrentColor, color);
    skin_->SetButtonText(names::kRed, QString::number(RedOf(color)));
    skin_->SetButtonText(names::kGreen, QString::number(GreenOf(color)));
    skin_->SetButtonText(names::kBlue, QString::number(BlueOf(color)));
    const DpiLevelEntry* level = EditedLevel();
    // A colour from the record only moves the picker. One from the picker goes the other way, into
    // the profile and the level's swatch, and the picker is not set again.
    if (fromRecord) {
        picker_->SetColor(color);
    } else if (level) {
        Profiles().SetCustomColor(EditedLevelIndex(), color);
        skin_->SetButtonColor(names::kDpiColor[static_cast<std::size_t>(EditedLevelIndex())],
                              color);
    }
    // A negative selector marks a custom colour. It is read after the store above, so the kind
    // shown matches the new state. With no level in use, the standard kind is checked.
    const bool custom = level && level->colorSelector.Get() < 0;
    skin_->SetButtonChecked(custom ? names::kCustomColor : names::kStandardColor, true);
}

void LightingPage::ColorPickerPicked(std::uint32_t color) {
    ShowCurrentColor(color, false);
}

void LightingPage::HandleElement(Skin& /*skin*/, SkinElement& button) {
    const std::string_view name = button.Name;
    int level = IndexOfName(name, names::kDpiLevel);
    // The level's name and its colour swatch both select that level.
    if (level < 0) level = IndexOfName(name, names::kDpiColor);
    if (level >= 0) {
        Profiles().SetDpiLevel(level);
    } else if (HandleColorChoice(name)) {
        // FollowChange ignores colour changes, so the page has to be redrawn here.
        RefreshLighting(EditedLevelIndex());
    } else if (name == names::kAppendToUser) {
        AppendToUser();
    }
}

// The grid, the two kinds and the palette swatches; true when one was clicked.
bool LightingPage::HandleColorChoice(std::string_view name) {
    if (!EditedLevel()) return false;
    ProfileModel& profiles = Profiles();
    const int level = EditedLevelIndex();
    if (name == names::kStandardColor) {
        profiles.UseStandardColor(level);
    } else if (name == names::kCustomColor) {
        profiles.UseCustomColor(level);
    } else if (const int cell = IndexOfName(name, names::kGridCell); cell >= 0) {
        profiles.SetStandardColor(level, cell);
    } else if (const int slot = IndexOfName(name, names::kUserColor); slot >= 0) {
        profiles.SetCustomColor(level, Services().core.Palette().Colors().Color(slot));
        // AppendToUser looks for a checked swatch to decide which slot to overwrite.
        skin_->SetButtonChecked(name, true);
    } else {
        return false;
    }
    return true;
}

void LightingPage::AppendToUser() {
    if (!EditedLevel()) return;
    const CustomPalette& palette = Services().core.Palette().Colors();
    const std::uint32_t color = LevelColor(Profiles().Selected(), EditedLevelIndex());
    int slot = -1;
    // The first checked swatch is the target: with slot 3 checked the loop stops with 3.
    // ShowCurrentColor leaves these checks alone, so a swatch chosen before a change in the picker
    // receives the new colour.
    for (int i = 0; i < CustomPalette::kShownSlots && slot < 0; ++i) {
        if (skin_->IsButtonChecked(UserColorName(i))) slot = i;
    }
    if (slot < 0) {
        slot = palette.FirstFreeSlot();
        // With nothing checked and no free slot, the button is disabled rather than a stored
        // colour replaced.
        if (slot < 0) {
            skin_->SetButtonEnabled(names::kAppendToUser, false);
            return;
        }
        skin_->SetButtonChecked(UserColorName(slot), true);
    }
    // The palette saves it; the swatches follow its signal.
    static_cast<void>(Services().core.Palette().SetSlot(slot, static_cast<std::int32_t>(color)));
}

// The colour stays in the palette for this run either way; a user whose file
// cannot be written is told that it will be gone after a restart.
void LightingPage::ShowPaletteNotSaved(const QString& message) {
    QMessageBox::warning(&Host().Surface(), QString(), message);
}

}  // namespace vornex
