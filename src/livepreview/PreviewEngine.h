#pragma once
#include <functional>
#include <memory>
#include <string>

class wxWindow;

// What the engine tells the live preview.
struct TPreviewEvents {
    // A page handed over by Show() is loaded.
    std::function<void()> loaded;
    // A click in the page on the element of mark `mark` (see LivePreviewText.h).
    std::function<void(long mark)> clicked;
    // A click on a link to `address` (already resolved against the base).
    std::function<void(const std::string& address)> link;
};

// The web engine of the live preview: one page at a time, loaded from text
// with a base address, that keeps its scroll position across loads, never
// navigates away and opens no windows.
class TPreviewEngine {
public:
    virtual ~TPreviewEngine() = default;
    // The engine's window, a child of the parent it was made with.
    virtual wxWindow* Window() = 0;
    // Loads `html` with `baseAddress` (empty: none), at the scroll position
    // of the page shown before, then reveals the element of `revealMark`
    // (-1: none).
    virtual void Show(const std::string& html, const std::string& baseAddress, long revealMark) = 0;
    // Scrolls the element of `mark` into view when it is out of view.
    virtual void Reveal(long mark) = 0;
    // Between Show() and its loaded event.
    virtual bool Loading() const = 0;
    // Whether any page has loaded since the engine was made (its first
    // blank page counts). An engine that never loads one cannot show pages:
    // the Windows control without its HTML library, as under Wine, is made
    // but shows nothing and reports nothing.
    virtual bool EverLoaded() const = 0;
};

// The system's web engine in a window under `parent`; nullptr when this
// build or this system has none. `problem` then says what could not be
// loaded (a missing module or library), or is empty when there is simply no
// engine.
std::unique_ptr<TPreviewEngine> MakePreviewEngine(wxWindow* parent, TPreviewEvents events, std::string& problem);
