#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/result/Result.h"
#include "skin/AreaPicture.h"
#include "skin/SkinData.h"
#include "skin/SkinElement.h"
#include "skin/SkinKeyboard.h"
#include "skin/SkinOptions.h"
#include "skin/SkinPointer.h"
#include "skin/SkinTypes.h"

namespace vornex {

class RatioWatch;
class SkinView;

// One skinned area of a window: the state pictures of a skin definition file,
// its elements, and one child widget of the owner that shows the composition.
// Elements are addressed by name; every by-name operation acts on the first
// element of that name and ignores unknown names. All calls belong to the GUI
// thread.
class Skin {
  public:
    // Prefer CreateSkin; `data` is what LoadSkinData read.
    Skin(SkinData data, QWidget* owner, SkinEventHandler handler, int left, int top);
    ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Unless (left, top, right, bottom) is empty, fixes the owner at the skin's size
    // (tiling compositors then float it) and centres it over that rectangle; cuts it to
    // the mask picture's shape (pixels other than `transparent`); an unreadable mask
    // restores the rectangle. On Wayland the shaped owner is also a translucent
    // window whose pixels outside the mask stay clear: call this before it is
    // first shown. An owner window without a title takes its parent's.
    void PlaceWindow(int left, int top, int right, int bottom, SkinColor transparent);

    // --- elements by name ---
    [[nodiscard]] SkinElement* FindButton(std::string_view name) const;
    void MakeToggle(std::string_view name, int group);  // no paint
    void MakeToggles(std::span<const std::string_view> names, int group);
    void MakeSwatch(std::string_view name);  // no paint
    // Only a swatch shows the colour.
    void SetButtonColor(std::string_view name, SkinColor color);
    // Paints only when the text changes.
    void SetButtonText(std::string_view name, const QString& text);
    // The same font in every look.
    void SetTextFont(std::string_view name, const QString& text, FontChoice font,
                     const TextOptions& options = {});
    void SetTextFonts(std::string_view name, const QString& text, const FontChoices& fonts,
                      const TextOptions& options = {});
    void SetButtonEnabled(std::string_view name, bool enabled);
    void SetButtonsEnabled(std::span<const std::string_view> names, bool enabled);
    // Hiding leaves the element's last image in the composition.
    void SetButtonVisible(std::string_view name, bool visible);
    // Labels and pictures that do nothing when clicked stay out of the Tab order.
    void SetButtonTakesFocus(std::string_view name, bool takesFocus);
    // Tells assistive technology what the elements are where their kind does not.
    void SetButtonRoles(std::span<const std::string_view> names, ElementRole role);
    [[nodiscard]] bool IsButtonChecked(std::string_view name) const;
    // Checking an element of a group (Group >= 0) unchecks the others of that group.
    void SetButtonChecked(std::string_view name, bool checked);
    void SetButtonsChecked(std::span<const std::string_view> names, bool checked);
    // Copies the element's area from the given files into the state pictures, for
    // good.
    void SetButtonPictures(std::string_view name, const std::filesystem::path& folder,
                           const ButtonPictureFiles& files, PictureOrigin origin);
    // The element repaints the partner's area (and its text when shown) in its
    // own state. No paint.
    void LinkButton(std::string_view name, std::string_view partnerName, PartnerDisplay display);
    // A spinner: text area, and up and down halves in the right 16 pixels. No paint.
    void InitSpin(std::string_view name, const SpinOptions& options);
    // Clamped into range; the text is the number when the spinner shows numbers.
    void SetSpinValue(std::string_view name, int value, const QString& text);
    // A slider over the element. No paint.
    void InitSlider(std::string_view name, const SliderOptions& options);
    void SetSliderPosition(std::string_view name, int position);

    // --- text fitting ---
    // From now until FitHeldTexts, a text set on an element whose hot area
    // follows its text leaves that area as it was, and the fit waits: measuring
    // loads the fonts, which a window never shown has no need of. An operation
    // that reads the element's area fits it at once.
    void HoldTextFitting();
    // Each held text is fitted as it would have been when it was set, in the
    // skin's font family of now; texts set from now on are fitted at once.
    void FitHeldTexts();

    // --- painting ---
    void Flush(bool force);  // shows the composition when dirty or forced
    void PaintAll();
    void BringToFront();
    // The font family of all texts of the skin (the main window's font).
    void SetFontFamily(const QString& family);

    // --- pictures, held only while the skin is on screen ---
    // Frees the state pictures, the composition and the shown copy (the view
    // keeps its size and shows white); elements keep their state, and painting
    // waits for RestorePictures. The small slider thumbs stay.
    void ReleasePictures();
    // Reads the state pictures again, copies in every SetButtonPictures area
    // again, repaints every element and shows the result; then the state
    // pictures keep only what the visible elements and their partners paint
    // from. Nothing happens while they are held; a picture that can no longer
    // be decoded leaves them released.
    Status RestorePictures();

    // --- pointer input ---
    [[nodiscard]] SkinPointer& Pointer() { return pointer_; }
    // As if the pointer had left: every hover and press look goes, a drag ends.
    void ResetPointer() { pointer_.Reset(); }

    // --- keyboard input ---
    [[nodiscard]] SkinKeyboard& Keyboard() { return keyboard_; }
    [[nodiscard]] const SkinKeyboard& Keyboard() const { return keyboard_; }

    // --- state, read only ---
    [[nodiscard]] QWidget* Owner() const { return owner_; }
    // The child widget of the owner that shows the composition.
    [[nodiscard]] SkinView* View() const;
    [[nodiscard]] const std::vector<std::unique_ptr<SkinElement>>& Buttons() const {
        return buttons_;
    }
    // In the pixels of the pictures' scale, which is its device pixel ratio.
    [[nodiscard]] const QImage& Composition() const { return composition_; }

  private:
    friend class SkinPointer;
    friend class SkinKeyboard;
    friend class test::SkinProbe;

    void NameWindow();

    // One SetButtonPictures call, made again after the pictures come back.
    struct PictureEdit {
        std::filesystem::path folder;
        std::array<std::string, 4> files;  // normal, over, down, disable
        QPoint corner;                     // of the files, copied to `area`
        SkinRect area;
    };
    void ApplyPictureEdit(const PictureEdit& edit);
    // What the state pictures must keep for the visible elements.
    [[nodiscard]] std::vector<SkinRect> PaintedFromAreas() const;
    void KeepPaintedFromAreas();
    // An element that painted from nothing kept needs the whole pictures again.
    void ReadPicturesAgain();
    void ReloadPictures();  // released and read again, with a warning when that fails
    // Takes the 1x state pictures `unit`, or their files at `wanted` (the scale
    // the window's ratio asks for) when above 1 and the skin has them; the thumbs follow.
    void UsePictures(LookPictures unit, int wanted);
    // The window now shows at `ratio`: pictures of the scale it needs replace the held ones.
    void MatchRatio(qreal ratio);

    void PaintButton(SkinElement& button);  // into the composition only
    const AreaPicture& PictureFor(const SkinElement& button, const HotArea& area) const;
    const SkinFont& FontFor(const SkinElement& button) const;
    // `textOwner`'s font for the state `button` is in.
    static const SkinFont& FontInStateOf(const SkinElement& textOwner, const SkinElement& button);
    void PaintSpin(const SkinElement& button, const SpinParts& spin);
    void PaintSlider(const SkinElement& button, const SliderParts& slider);
    void PaintPartner(const SkinElement& button);
    [[nodiscard]] QRect PaintedArea(const SkinElement& button) const;
    void DrawText(const SkinElement& textOwner, const SkinFont& font);
    void PaintAndShow(SkinElement& button);
    void CheckButton(SkinElement& button, bool checked);
    void SetSliderValue(SliderParts& slider, int position);
    void PlaceThumb(SliderParts& slider);
    [[nodiscard]] QSize ThumbSize(int thumbIndex) const;
    [[nodiscard]] QFont TextFont(const SkinFont& font) const;

    // What a text's fitted hot area depends on, as it was when the text was set.
    struct TextFit {
        QString text;
        SkinFont font;
        SkinRect textRect;
        TextAlign align = TextAlign::Left;
        bool wrap = false;
    };
    void FitMainArea(SkinElement& button, const QString& text);
    [[nodiscard]] SkinRect FittedArea(const SkinElement& button, const TextFit& fit) const;
    void SettleHeldFit(SkinElement& button);

    AreaPicture normal_;
    AreaPicture over_;
    AreaPicture down_;
    AreaPicture disable_;
    bool areasOnly_ = false;  // the state pictures keep only the elements' areas
    SkinEventHandler eventHandler_;
    std::array<QImage, kThumbCount> unitThumbs_;  // as read: their sizes place sliders
    std::array<QImage, kThumbCount> thumbs_;      // at the pictures' scale
    std::array<SkinColor, kThumbCount> thumbKeys_{};
    int scale_ = 1;        // pixels per unit of the held pictures and the composition
    int wantedScale_ = 1;  // what the window's device pixel ratio asks for
    QPointer<QWidget> owner_;
    QPointer<SkinView> view_;
    std::vector<std::unique_ptr<SkinElement>> buttons_;
    bool dirty_ = false;
    QRect dirtyArea_;  // what PaintButton touched since the last flush
    std::filesystem::path maskFile_;
    std::filesystem::path folder_;
    SkinDefinition definition_;  // names the pictures to read again
    std::vector<PictureEdit> pictureEdits_;
    bool picturesHeld_ = true;
    QImage composition_;
    QString fontFamily_;
    bool fitsHeld_ = false;
    std::unordered_map<SkinElement*, TextFit> heldFits_;
    SkinPointer pointer_{*this};
    SkinKeyboard keyboard_{*this};
    std::unique_ptr<RatioWatch> ratioWatch_;
};

// The skin of folder / fileName on `owner`, its view at (left, top) of the
// owner's client area; or why there is none: the definition file cannot be read
// or is too large, its name leaves the folder, or one of its pictures exists but
// cannot be decoded.
Result<std::unique_ptr<Skin>> CreateSkin(const std::filesystem::path& folder,
                                         std::string_view fileName, QWidget* owner,
                                         SkinEventHandler handler, int left, int top,
                                         PictureDecoding decoding = PictureDecoding::SideBySide);

// Gives the pages of freed pictures back to the system: the allocator keeps
// those in the middle of its heap. Worth it once many pictures went.
void ReturnFreedPictureMemory();

// Index of the first entry of `table` equal to `name` (case-sensitive), or -1.
int IndexOfName(std::string_view name, std::span<const std::string_view> table);

}  // namespace vornex
