/*
 * Changes the elements of a loaded skin by name: text, fonts, state flags, pictures, links and
 * spinner parts. Each operation looks its element up through FindButton, and a name that is not
 * found changes nothing. Setters that alter the look end in PaintAndShow or CheckButton, which
 * paint into the composition and flush; others just store values for a later paint. Fitting main
 * areas to their texts can be put off between HoldTextFitting and FitHeldTexts, and methods that
 * read a main area in between settle that element's fit first.
 */
#include <algorithm>

#include "skin/PictureOps.h"
#include "skin/PictureScale.h"
#include "skin/Skin.h"
#include "skin/SkinText.h"

namespace vornex {
namespace {

constexpr int kSpinButtonsWidth = 16;

// Size and style are replaced every time; just the colour can be left alone. A caller that wants
// to change one of them must pass the current value of the other, or it falls back to the
// FontChoice default.
void ApplyFont(SkinFont& font, const FontChoice& choice) {
    font.Size = choice.Size;
    font.Style = choice.Style;
    if (choice.Color >= 0) font.Color = static_cast<SkinColor>(choice.Color);
}

}  // namespace

// Replaces whatever parts the element had before. Toggles with the same group of zero or more
// exclude one another in CheckButton; a negative group leaves the toggle independent.
void Skin::MakeToggle(std::string_view name, int group) {
    if (SkinElement* button = FindButton(name)) button->Parts = ToggleParts{group};
}

void Skin::MakeToggles(std::span<const std::string_view> names, int group) {
    for (std::string_view name : names)
        MakeToggle(name, group);
}

// An element that is already a swatch keeps its parts, and so its colour, when this is called
// again.
void Skin::MakeSwatch(std::string_view name) {
    SkinElement* button = FindButton(name);
    if (button && !std::holds_alternative<SwatchParts>(button->Parts))
        button->Parts = SwatchParts{};
}

// The colour is stored for swatches alone; any other element found is just repainted.
void Skin::SetButtonColor(std::string_view name, SkinColor color) {
    if (SkinElement* button = FindButton(name)) {
        if (auto* swatch = std::get_if<SwatchParts>(&button->Parts)) swatch->Color = color;
        PaintAndShow(*button);
    }
}

// The text comes as an argument because SetButtonText stores it in the element after this call, so
// button.Text may still be the old one here.
void Skin::FitMainArea(SkinElement& button, const QString& text) {
    // Drops an earlier held fit first. Otherwise the early returns below would leave it for
    // FitHeldTexts, which would then overwrite the area set here with one measured from an old
    // text.
    heldFits_.erase(&button);
    if (!button.FitHotArea) {
        button.MainArea.rect = button.OriginalRect;
        return;
    }
    if (text.isEmpty()) {
        button.MainArea.rect = {};  // nothing to hit
        return;
    }
    TextFit fit{text, FontFor(button), button.TextRect, button.Align, button.Wrap};
    if (fitsHeld_) {
        heldFits_.emplace(&button, std::move(fit));
        return;
    }
    button.MainArea.rect = FittedArea(button, fit);
}

SkinRect Skin::FittedArea(const SkinElement& button, const TextFit& fit) const {
    const SkinRect& original = button.OriginalRect;
    SkinRect box = MeasureTextBox(TextFont(fit.font), fit.text, fit.textRect,
                                  {TextPlacement::Element, fit.align, fit.wrap});
    // Text that sticks out on the left or right makes the whole original rectangle the area; above
    // and below it is merely cut. With an original of 10..110 by 20..40, a text box of 30..90 by
    // 18..42 gives 30..90 by 20..40, while one of 5..115 gives the original back.
    if (box.left < original.left || box.right > original.right) return original;
    box.top = std::max(box.top, original.top);
    box.bottom = std::min(box.bottom, original.bottom);
    return box;
}

// Until FitHeldTexts runs, an element with a held fit keeps its previous main area. This is a
// flag, not a counter: the first FitHeldTexts ends the hold however often it was asked for.
void Skin::HoldTextFitting() {
    fitsHeld_ = true;
}

void Skin::FitHeldTexts() {
    fitsHeld_ = false;
    for (const auto& [button, fit] : heldFits_)
        button->MainArea.rect = FittedArea(*button, fit);
    heldFits_.clear();
}

// Brings one main area up to date for a caller about to read it, while the hold goes on for the
// others. The entry is removed so that FitHeldTexts does not measure it again.
void Skin::SettleHeldFit(SkinElement& button) {
    const auto held = heldFits_.find(&button);
    if (held == heldFits_.end()) return;
    button.MainArea.rect = FittedArea(button, held->second);
    heldFits_.erase(held);
}

void Skin::SetButtonText(std::string_view name, const QString& text) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    // Runs even when the text is unchanged, since SetTextFonts may have changed the font, the
    // rectangle, the wrapping or the fitting that the area depends on.
    FitMainArea(*button, text);
    if (text == button->Text) return;
    button->Text = text;
    PaintAndShow(*button);
}

void Skin::SetTextFont(std::string_view name, const QString& text, FontChoice font,
                       const TextOptions& options) {
    SetTextFonts(name, text, {font, font, font}, options);
}

void Skin::SetTextFonts(std::string_view name, const QString& text, const FontChoices& fonts,
                        const TextOptions& options) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    button->Align = options.align;
    ApplyFont(button->NormalFont, fonts.normal);
    ApplyFont(button->OverFont, fonts.over);
    ApplyFont(button->DownFont, fonts.down);
    // A text that takes no input is no control: no Tab stop, read as a label.
    if (options.disable) {
        // This switch works one way: leaving `disable` false does not enable an element that was
        // disabled earlier.
        button->Enabled = false;
        button->TakesFocus = false;
    }
    button->Wrap = options.wrap;
    if (!options.textRect.IsEmpty()) button->TextRect = options.textRect;
    button->FitHotArea = options.fitHotArea;
    // Must stay last: the fit made in there reads the fonts, alignment, wrapping, rectangle and
    // FitHotArea stored above.
    SetButtonText(name, text);
}

void Skin::SetButtonEnabled(std::string_view name, bool enabled) {
    SkinElement* button = FindButton(name);
    if (!button || button->Enabled == enabled) return;
    button->Enabled = enabled;
    PaintAndShow(*button);
}

void Skin::SetButtonsEnabled(std::span<const std::string_view> names, bool enabled) {
    for (std::string_view name : names)
        SetButtonEnabled(name, enabled);
}

void Skin::SetButtonVisible(std::string_view name, bool visible) {
    SkinElement* button = FindButton(name);
    if (!button || button->Visible == visible) return;
    button->Visible = visible;
    // When the pictures hold areas only, that of an element hidden until now may be missing from
    // them, so they are read again instead of painting from what is held.
    if (visible && areasOnly_) {
        ReadPicturesAgain();  // repaints it too
        return;
    }
    PaintAndShow(*button);
}

void Skin::SetButtonTakesFocus(std::string_view name, bool takesFocus) {
    if (SkinElement* button = FindButton(name)) button->TakesFocus = takesFocus;
}

void Skin::SetButtonRoles(std::span<const std::string_view> names, ElementRole role) {
    for (std::string_view name : names)
        if (SkinElement* button = FindButton(name)) button->Role = role;
}

bool Skin::IsButtonChecked(std::string_view name) const {
    const SkinElement* button = FindButton(name);
    return button && button->Checked;
}

void Skin::SetButtonChecked(std::string_view name, bool checked) {
    if (SkinElement* button = FindButton(name)) CheckButton(*button, checked);
}

// Checked and MainArea.Pressed change together here. Checking one element of a group unchecks the
// others, so checking B while A is on paints B down and A up; the single Flush at the end comes
// after both.
void Skin::CheckButton(SkinElement& button, bool checked) {
    if (button.Checked == checked) return;
    button.Checked = checked;
    button.MainArea.Pressed = checked;
    PaintButton(button);
    const int group = button.Group();
    if (group >= 0) {
        for (const auto& other : buttons_) {
            if (other.get() == &button || other->Group() != group || !other->Checked) continue;
            other->Checked = false;
            other->MainArea.Pressed = false;
            PaintButton(*other);
        }
    }
    Flush(false);
}

// Names of one group are worked through in order, so when checking them the last one found stays
// checked.
void Skin::SetButtonsChecked(std::span<const std::string_view> names, bool checked) {
    for (std::string_view name : names)
        SetButtonChecked(name, checked);
}

void Skin::SetButtonPictures(std::string_view name, const std::filesystem::path& folder,
                             const ButtonPictureFiles& files, PictureOrigin origin) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    SettleHeldFit(*button);
    const SkinRect area = button->MainArea.rect;
    const QPoint corner =
        origin == PictureOrigin::OwnPosition ? QPoint(area.left, area.top) : QPoint(0, 0);
    // The edit takes its own copies of the file names, because the views in `files` need not
    // outlive this call.
    PictureEdit edit{folder,
                     {std::string(files.normal), std::string(files.over), std::string(files.down),
                      std::string(files.disable)},
                     corner,
                     area};
    // Applied at once just when there are pictures to change, but recorded in either case, so an
    // edit made before the pictures are held is not lost.
    if (picturesHeld_) ApplyPictureEdit(edit);
    pictureEdits_.push_back(std::move(edit));
    PaintAndShow(*button);
}

void Skin::ApplyPictureEdit(const PictureEdit& edit) {
    auto load = [&edit, this](const std::string& file) {
        const std::optional<std::filesystem::path> path = SkinFilePath(edit.folder, file);
        // A name that SkinFilePath refuses, such as one with a slash, gives a null image instead
        // of ending the edit, so the other states are still handled.
        const QImage unit = path ? LoadSkinPicture(*path).image : QImage();
        return ScaledPicture(edit.folder, file, unit, scale_);
    };
    auto copyInto = [&edit](const QImage& file, AreaPicture& target) {
        target.BlitFrom(file, edit.corner, edit.area);
    };
    const auto& [normalFile, overFile, downFile, disableFile] = edit.files;
    const QImage normal = load(normalFile);
    copyInto(normal, normal_);
    const QImage disable = load(disableFile);
    copyInto(disable.isNull() ? normal : disable, disable_);
    copyInto(load(overFile), over_);
    copyInto(load(downFile), down_);
}

void Skin::LinkButton(std::string_view name, std::string_view partnerName, PartnerDisplay display) {
    const bool showPartner = display == PartnerDisplay::Shown;
    SkinElement* button = FindButton(name);
    SkinElement* partner = FindButton(partnerName);
    if (!button || !partner) return;
    SettleHeldFit(*partner);
    // The area is copied at this moment, hence the settling before it; a later change of the
    // partner's main area does not reach the link. The name is kept just for a shown partner, as
    // PaintPartner draws the partner's text through it.
    button->PartnerRect = partner->MainArea.rect;
    button->PartnerName = showPartner ? partner->Name : std::string();
    partner->Visible = showPartner;
    ReadPicturesAgain();  // the partner's area may not have been kept
}

namespace {

// Values outside the range are clamped: with 1..9, 12 becomes 9 and 0 becomes 1. Should the
// minimum exceed the maximum, the maximum wins, being tested last. `text` is ignored while the
// spinner shows its number.
void SetSpinNumber(SkinElement& button, SpinParts& spin, int value, const QString& text) {
    if (value < spin.Min) value = spin.Min;
    if (value > spin.Max) value = spin.Max;
    spin.Value = value;
    button.Text = spin.ShowNumber ? QString::number(spin.Value) : text;
}

}  // namespace

void Skin::InitSpin(std::string_view name, const SpinOptions& options) {
    SkinElement* button = FindButton(name);
    if (!button) return;
    SettleHeldFit(*button);
    const SkinRect main = button->MainArea.rect;
    // Edges are inclusive, so neighbouring parts start one pixel apart. A main area of 0..100 by
    // 0..20 gives middle 10: the text takes x 0..84, both buttons x 85..100, the upper one y 0..10
    // and the lower one y 11..20.
    const int middle = main.bottom - (main.bottom - main.top) / 2;
    // A spinner made again keeps the looks of its parts.
    if (!button->Spin()) button->Parts.emplace<SpinParts>();
    SpinParts& spin = *button->Spin();
    spin.Min = options.minimum;
    spin.Max = options.maximum;
    spin.ShowNumber = options.display == SpinDisplay::Number;
    spin.TextArea.rect = {main.left, main.top, main.right - kSpinButtonsWidth, main.bottom};
    spin.UpArea.rect = {main.right - (kSpinButtonsWidth - 1), main.top, main.right, middle};
    spin.DownArea.rect = {main.right - (kSpinButtonsWidth - 1), middle + 1, main.right,
                          main.bottom};
    button->Align = TextAlign::Center;
    // Needs the range and display mode set above. Nothing is painted here, so the new parts appear
    // with the next paint of the element.
    SetSpinNumber(*button, spin, options.value, options.text);
}

// Writes the element's text directly, without FitMainArea, so the main area from which the parts
// were cut stays as it is.
void Skin::SetSpinValue(std::string_view name, int value, const QString& text) {
    SkinElement* button = FindButton(name);
    if (!button || !button->Spin()) return;
    SetSpinNumber(*button, *button->Spin(), value, text);
    PaintAndShow(*button);
}

}  // namespace vornex
