#pragma once

namespace vornex {

class Skin;
struct SkinElement;

// One page of the main window: a skin stacked at the page position and the
// code that shows the selected profile on it and handles its elements.
class Page {
  public:
    Page() = default;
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
};

}  // namespace vornex
