#pragma once

class QWidget;

namespace vornex {

class Skin;
struct SkinElement;
struct WindowServices;

// The narrowest clear strip between two panels of a page: on a page of panels
// side by side Tab goes down one panel before the next.
inline constexpr int kPanelGap = 16;

// What a page needs of the window it is on.
class PageHost {
  public:
    // What the page and the dialogs it opens work with.
    [[nodiscard]] virtual const WindowServices& Services() const = 0;
    // The widget the page's controls and dialogs belong to.
    [[nodiscard]] virtual QWidget& Surface() = 0;
    // As if the pointer had left every skin of the window: a menu or dialog took it.
    virtual void ResetAllPointers() = 0;

  protected:
    PageHost() = default;
    ~PageHost() = default;
    PageHost(const PageHost&) = default;
    PageHost& operator=(const PageHost&) = default;
};

// One page of the main window: a skin stacked at the page position and the
// code that shows the selected profile on it and handles its elements.
class Page {
  public:
    virtual ~Page() = default;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Once, right after the page's skin was made: element kinds, fonts, pictures.
    virtual void Prepare(Skin& skin) = 0;
    // Shows the selected profile.
    virtual void Refresh() {}
    // The page came to the front.
    virtual void Shown() {}
    // Another page or profile is about to be shown, or the window closes: the
    // controls a page lays over its elements go and key capture stops.
    virtual void Leave() {}
    // The page skin's element handler.
    virtual void HandleElement(Skin& skin, SkinElement& button) = 0;

  protected:
    explicit Page(PageHost& host) : host_(host) {}

    [[nodiscard]] PageHost& Host() const { return host_; }
    [[nodiscard]] const WindowServices& Services() const { return host_.Services(); }

  private:
    PageHost& host_;
};

}  // namespace vornex
