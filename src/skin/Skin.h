#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"
#include "skin/AreaPicture.h"
#include "skin/SkinButton.h"
#include "skin/SkinData.h"
#include "skin/SkinTypes.h"

namespace vornex {

class SkinView;

// Size, colour and style of one font as a page asks for it; a negative colour
// keeps the font's current one.
struct FontChoice {
    int Size = 10;
    int Color = -1;
    FontStyle Style = FontStyle::Regular;
};

// The fonts of the three looks of an element's text.
struct FontChoices {
    FontChoice normal{};
    FontChoice over{};
    FontChoice down{};
};

// How an element shows its text.
struct TextOptions {
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    bool disable = false;  // the element takes no input (a label)
    SkinRect textRect{};   // empty: keep the current one
    // The main area shrinks to the drawn text (none for an empty text).
    bool fitHotArea = false;
};

// The files whose element area becomes the element's state pictures; an empty
// or missing disable file takes the normal file again.
struct ButtonPictureFiles {
    std::string_view normal{};
    std::string_view over{};
    std::string_view down{};
    std::string_view disable{};
};

// Which corner of the files is copied to the element's area.
enum class PictureOrigin {
    FileCorner,   // the files' top-left corner
    OwnPosition,  // the element's own position in the files
};

// Whether a linked partner is still shown (with its text in the element's state).
enum class PartnerDisplay { Hidden, Shown };

// What a spinner's text area shows.
enum class SpinDisplay { Number, Text };

struct SpinOptions {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    SpinDisplay display = SpinDisplay::Number;
    QString text{};  // shown with SpinDisplay::Text
};

// The thumb of a slider: the standard one (up or left), the flipped one
// (down or right), or none, where the track fills up to the value.
enum class SliderThumb { Standard, Flipped, None };

struct SliderOptions {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    bool reversed = false;  // the value grows towards the track's start
    SliderThumb thumb = SliderThumb::Standard;
};

// How long the pointer may have left a skin before its hover look goes out.
inline constexpr int kHoverTimerMs = 100;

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

    // Centres the owner over (left, top, right, bottom) at the skin's size, unless
    // that rectangle is empty, and cuts the owner to the mask picture's shape
    // (pixels other than `transparent`); an unreadable mask restores the rectangle.
    void PlaceWindow(int left, int top, int right, int bottom, SkinColor transparent);

    // --- elements by name ---
    [[nodiscard]] SkinElement* FindButton(std::string_view name) const;
    void MakeToggle(std::string_view name, int group);  // no paint
    void MakeToggles(std::span<const std::string_view> names, int group);
    void MakeSwatch(std::string_view name);  // no paint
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

    // --- painting ---
    void PaintButton(SkinElement& button);  // into the composition only
    void Flush(bool force);                 // shows the composition when dirty or forced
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
    [[nodiscard]] bool PicturesHeld() const { return picturesHeld_; }

    // --- pointer input ---
    // One pointer event at picture coordinates (x, y); `primaryDown` is the
    // primary button's state, `screenPos` the cursor's screen position.
    void PointerEvent(int x, int y, bool primaryDown, QPoint screenPos);
    // As if the pointer had left: every hover and press look goes, a drag ends.
    void ResetPointer();
    // One pointer step; `active` tells whether the owner window is in front.
    void Track(int x, int y, bool down, bool active);

    // --- state, read only ---
    // The whole state pictures; null once RestorePictures kept only areas.
    [[nodiscard]] const QImage& NormalPicture() const { return normal_.Whole(); }
    [[nodiscard]] const QImage& OverPicture() const { return over_.Whole(); }
    [[nodiscard]] const QImage& DownPicture() const { return down_.Whole(); }
    [[nodiscard]] const QImage& DisablePicture() const { return disable_.Whole(); }
    [[nodiscard]] const QImage& ThumbPicture(int index) const { return thumbs_[index]; }
    [[nodiscard]] SkinColor ThumbKeyColor(int index) const { return thumbKeys_[index]; }
    [[nodiscard]] QWidget* Owner() const { return owner_; }
    // The child widget of the owner that shows the composition.
    [[nodiscard]] SkinView* View() const;
    [[nodiscard]] const std::vector<std::unique_ptr<SkinElement>>& Buttons() const {
        return buttons_;
    }
    [[nodiscard]] SkinElement* CapturedButton() const { return capturedButton_; }
    [[nodiscard]] bool Dragging() const { return dragging_; }
    // Last cursor position, in screen coordinates, of a window drag.
    [[nodiscard]] QPoint DragOrigin() const { return dragOrigin_; }
    [[nodiscard]] bool Dirty() const { return dirty_; }
    [[nodiscard]] const std::filesystem::path& MaskFile() const { return maskFile_; }
    [[nodiscard]] const QImage& Composition() const { return composition_; }
    [[nodiscard]] bool HoverTimerActive() const { return hoverTimer_.isActive(); }
    [[nodiscard]] const SkinEventHandler& EventHandler() const { return eventHandler_; }

  private:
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

    const AreaPicture& PictureFor(const SkinElement& button, const HotArea& area) const;
    const SkinFont& FontFor(const SkinElement& button) const;
    void PaintSpin(const SkinElement& button);
    void PaintSlider(const SkinElement& button);
    void PaintPartner(const SkinElement& button);
    [[nodiscard]] QRect PaintedArea(const SkinElement& button) const;
    void DrawText(const SkinElement& textOwner, const SkinFont& font);
    void PaintAndShow(SkinElement& button);
    void CheckButton(SkinElement& button, bool checked);
    void SetSpinNumber(SkinElement& button, int value, const QString& text);
    void SetSliderValue(SkinElement& button, int position);
    void PlaceThumb(SkinElement& button);
    [[nodiscard]] QSize ThumbSize(int thumbIndex) const;
    [[nodiscard]] QFont TextFont(const SkinFont& font) const;
    void FitMainArea(SkinElement& button, const QString& text) const;

    bool UpdateArea(SkinElement& button, HotArea& area, int x, int y, bool down, bool active);
    bool UpdateButton(SkinElement& button, int x, int y, bool down, bool active);
    void DragThumb(SkinElement& button, int x, int y);
    // True when the value under the pointer differs from SliderPosition.
    [[nodiscard]] bool ValueChangesAt(const SkinElement& button, int x, int y) const;
    [[nodiscard]] int ValueAt(const SkinElement& button, int x, int y) const;
    bool TakeValueAt(SkinElement& button, int x, int y);
    bool UpdateElements(int x, int y, bool down, bool active);
    // Returns false when the skin was destroyed by a handler.
    bool FireClicks(int x, int y, bool down, bool active);
    bool ClickFires(SkinElement& button, int x, int y, bool down, bool active);
    void DragWindow(bool down, bool active);
    void HoverTimerTick();

    AreaPicture normal_;
    AreaPicture over_;
    AreaPicture down_;
    AreaPicture disable_;
    bool areasOnly_ = false;  // the state pictures keep only the elements' areas
    SkinEventHandler eventHandler_;
    std::array<QImage, kThumbCount> thumbs_;
    std::array<SkinColor, kThumbCount> thumbKeys_{};
    QTimer hoverTimer_;
    QPointer<QWidget> owner_;
    QPointer<SkinView> view_;
    std::vector<std::unique_ptr<SkinElement>> buttons_;
    SkinElement* capturedButton_ = nullptr;
    QPoint dragOrigin_;
    QPoint screenPos_;  // cursor position of the pointer event being handled
    bool dragging_ = false;
    bool dirty_ = false;
    QRect dirtyArea_;  // what PaintButton touched since the last flush
    std::filesystem::path maskFile_;
    std::filesystem::path folder_;
    SkinDefinition definition_;  // names the pictures to read again
    std::vector<PictureEdit> pictureEdits_;
    bool picturesHeld_ = true;
    QImage composition_;
    QString fontFamily_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // handlers may destroy the skin
};

// The skin of folder / fileName on `owner`, its view at (left, top) of the
// owner's client area; or why there is none: the definition file cannot be read
// or is too large, its name leaves the folder, or one of its pictures exists but
// cannot be decoded.
Result<std::unique_ptr<Skin>> CreateSkin(const std::filesystem::path& folder,
                                         std::string_view fileName, QWidget* owner,
                                         SkinEventHandler handler, int left, int top);

// Gives the pages of freed pictures back to the system: the allocator keeps
// those in the middle of its heap. Worth it once many pictures went.
void ReturnFreedPictureMemory();

// Index of the first entry of `table` equal to `name` (case-sensitive), or -1.
int IndexOfName(std::string_view name, std::span<const std::string_view> table);

}  // namespace vornex
