// The live preview's engine on wxWebView (WebKitGTK on Linux, the system's
// engine on Windows).
#include "livepreview/PreviewEngineModule.h"

#include <cstdlib>

#include <wx/log.h>
#include <wx/webview.h>

#include "livepreview/core/LivePreviewText.h"

namespace {

// Runs in the page at the end of each load, before it is first drawn: puts
// the scroll position back, reveals the caret's element and reports scrolls
// and clicks. Links do not navigate: they are reported, so that they open in
// the user's browser; a link to a place in the page scrolls there.
const char* const kPageScript = R"JS(
(function () {
  if (window.top !== window) return;
  var keepX = %X%, keepY = %Y%, revealMark = %K%, scrolled = false;
  function post(m) {
    var h = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quillet;
    if (h) h.postMessage(m);
    else if (window.quillet && window.quillet.postMessage) window.quillet.postMessage(m);
  }
  function reveal(k) {
    var e = document.querySelector('[%ATTR%="' + k + '"]');
    if (!e) return;
    var r = e.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) return;
    if (r.bottom <= 0 || r.top >= innerHeight || r.right <= 0 || r.left >= innerWidth)
      e.scrollIntoView({block: 'center', inline: 'nearest'});
  }
  window.__quilletReveal = reveal;
  function restore() {
    if (!scrolled && (scrollX !== keepX || scrollY !== keepY)) window.scrollTo(keepX, keepY);
    if (revealMark >= 0) reveal(revealMark);
  }
  restore();
  // Pictures without sizes lengthen the page as they arrive.
  addEventListener('load', function () { restore(); revealMark = -1; });
  // Once the reader scrolls, the page stays where they put it.
  ['wheel', 'keydown', 'mousedown', 'touchstart'].forEach(function (t) {
    addEventListener(t, function () { scrolled = true; }, true);
  });
  var due = false;
  addEventListener('scroll', function () {
    if (due) return;
    due = true;
    requestAnimationFrame(function () {
      due = false;
      post('s ' + Math.round(scrollX) + ' ' + Math.round(scrollY));
    });
  });
  document.addEventListener('click', function (ev) {
    if (ev.button !== 0 || !ev.target || !ev.target.closest) return;
    var a = ev.target.closest('a[href]');
    if (a) {
      ev.preventDefault();
      var h = a.getAttribute('href');
      if (h.charAt(0) === '#') {
        var id = decodeURIComponent(h.slice(1));
        var t = document.getElementById(id) || document.getElementsByName(id)[0];
        if (t) t.scrollIntoView();
        return;
      }
      post('l ' + a.href);
      return;
    }
    var m = ev.target.closest('[%ATTR%]');
    if (m) post('c ' + m.getAttribute('%ATTR%'));
  }, true);
})();
)JS";

std::string Replace(std::string s, const std::string& what, const std::string& with)
{
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

wxString FromBytes(const std::string& s)
{
    wxString w = wxString::FromUTF8(s.data(), s.size());
    if (w.empty() && !s.empty()) w = wxString(s.data(), wxConvISO8859_1, s.size());
    return w;
}

class TWebPreviewEngine : public TPreviewEngine {
public:
    TWebPreviewEngine(wxWebView* web, TPreviewEvents events) : web_(web), events_(std::move(events))
    {
        web_->SetName("webLivePreview");
        web_->EnableContextMenu(false);
        web_->EnableAccessToDevTools(false);
        web_->AddScriptMessageHandler("quillet");
        web_->Bind(wxEVT_WEBVIEW_NAVIGATING, &TWebPreviewEngine::Navigating, this);
        web_->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent&) { /* no window is opened */ });
        web_->Bind(wxEVT_WEBVIEW_LOADED, &TWebPreviewEngine::Loaded, this);
        web_->Bind(wxEVT_WEBVIEW_ERROR, [this](wxWebViewEvent& e) {
            if (loading_ && Ours(e.GetURL())) loading_ = false;
        });
        web_->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &TWebPreviewEngine::Message, this);
    }
    ~TWebPreviewEngine() override { web_->Destroy(); }

    wxWindow* Window() override { return web_; }

    void Show(const std::string& html, const std::string& baseAddress, long revealMark) override
    {
        std::string script = kPageScript;
        script = Replace(script, "%X%", std::to_string(scrollX_));
        script = Replace(script, "%Y%", std::to_string(scrollY_));
        script = Replace(script, "%K%", std::to_string(revealMark));
        script = Replace(script, "%ATTR%", kSourceMarkAttribute);
        web_->RemoveAllUserScripts();
        web_->AddUserScript(wxString::FromUTF8(script), wxWEBVIEW_INJECT_AT_DOCUMENT_END);
        base_ = baseAddress;
        loading_ = true;
        navigationAllowed_ = true;
        web_->SetPage(FromBytes(html), wxString::FromUTF8(baseAddress));
    }

    void Reveal(long mark) override
    {
        if (mark < 0) return;
        web_->RunScriptAsync("window.__quilletReveal && window.__quilletReveal(" + std::to_string(mark) + ");");
    }

    bool Loading() const override { return loading_; }
    bool EverLoaded() const override { return everLoaded_; }

private:
    // The address the engine reports for the page that Show() handed over.
    bool Ours(const wxString& url) const
    {
        const std::string u = url.utf8_string();
        return base_.empty() ? (u.empty() || u == "about:blank") : u == base_;
    }

    // Only the load that Show() starts may navigate: links are reported by
    // the page script, and a page that sends itself elsewhere, a form sent
    // and a frame of another address stay where they are.
    void Navigating(wxWebViewEvent& e)
    {
        if (navigationAllowed_ && Ours(e.GetURL())) {
            navigationAllowed_ = false;
            return;
        }
        e.Veto();
    }

    void Loaded(wxWebViewEvent& e)
    {
        everLoaded_ = true;
        if (!loading_ || !Ours(e.GetURL())) return;
        loading_ = false;
        navigationAllowed_ = false;
        if (events_.loaded) events_.loaded();
    }

    void Message(wxWebViewEvent& e)
    {
        const std::string m = e.GetString().utf8_string();
        if (m.size() < 2 || m[1] != ' ') return;
        const std::string rest = m.substr(2);
        if (m[0] == 's') {
            char* end = nullptr;
            scrollX_ = std::strtol(rest.c_str(), &end, 10);
            scrollY_ = std::strtol(end, nullptr, 10);
        } else if (m[0] == 'c' && events_.clicked) {
            events_.clicked(std::strtol(rest.c_str(), nullptr, 10));
        } else if (m[0] == 'l' && events_.link) {
            events_.link(rest);
        }
    }

    wxWebView* web_;
    TPreviewEvents events_;
    std::string base_;
    bool loading_ = false;
    bool navigationAllowed_ = false;
    bool everLoaded_ = false;
    long scrollX_ = 0, scrollY_ = 0;
};

} // namespace

std::unique_ptr<TPreviewEngine> MakeWebPreviewEngine(wxWindow* parent, TPreviewEvents events)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) return nullptr;
    // Made in two steps, so that an engine the system cannot start (the
    // Windows control without its HTML library, as under Wine) is noticed
    // here, without the library's own error box.
    wxWebView* web = wxWebView::New(wxWebViewBackendDefault);
    if (!web) return nullptr;
    bool created;
    {
        wxLogNull quiet;
        created = web->Create(parent, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, wxDefaultSize, 0,
                              "webLivePreview");
    }
    if (!created) {
        if (web->GetHandle())
            web->Destroy();
        else
            delete web;
        return nullptr;
    }
    return std::make_unique<TWebPreviewEngine>(web, std::move(events));
}
