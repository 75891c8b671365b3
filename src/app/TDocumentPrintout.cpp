/*
 * Lays out a header and body text into pages and draws those pages on the printer's DC. LayOut
 * measures with the DC's own fonts and hands the measuring functions to LayoutPrintPages, whose
 * result stays in pages_. OnPrintPage then draws the stored runs, shifted by the corner of area_.
 * Both go through MapPage first, so measuring and drawing share the same logical units.
 */
#include "app/TDocumentPrintout.h"

#include <algorithm>
#include <utility>

#include <wx/dc.h>

#include "app/WxText.h"

namespace {

// Kept clear around the text, from the edge of the paper.
constexpr double kMarginInches = 0.5;

} // namespace

TDocumentPrintout::TDocumentPrintout(std::string header, std::string text)
    : wxPrintout("Quillet"), header_(std::move(header)), text_(std::move(text)),
      headerFont_(wxFontInfo(11).Family(wxFONTFAMILY_SWISS).FaceName("Arial")),
      bodyFont_(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE).FaceName("Courier New"))
{
}

// Needs a DC: both callers test for one before the call.
void TDocumentPrintout::MapPage()
{
    wxDC* dc = GetDC();
    // Logical units become screen pixels, so that fonts keep their size.
    MapScreenSizeToPaper();
    int ppiX = 0, ppiY = 0;
    GetPPIScreen(&ppiX, &ppiY);
    // With the fallback of 96 the half-inch margin comes to 48 units.
    if (ppiX <= 0) ppiX = 96;
    if (ppiY <= 0) ppiY = 96;
    wxRect paper = GetLogicalPaperRect();
    wxRect inner = paper;
    inner.Deflate(static_cast<int>(ppiX * kMarginInches), static_cast<int>(ppiY * kMarginInches));
    // Never outside what the printer can print.
    wxRect printable = GetLogicalPageRect();
    area_ = inner.Intersect(printable);
    // Margins that leave no printable overlap are given up, so the text still has an area to go
    // in.
    if (area_.IsEmpty()) area_ = printable.IsEmpty() ? paper : printable;
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxTRANSPARENT);
}

void TDocumentPrintout::LayOut()
{
    wxDC* dc = GetDC();
    pages_.clear();
    // laidOut_ stays false here, so a later call tries again.
    if (!dc) return;
    MapPage();

    TPrintLayoutOptions o;
    o.pageWidth = std::max(1, area_.GetWidth());
    o.pageHeight = std::max(1, area_.GetHeight());
    // Where a DC can only guess its font metrics, lines keep at least the
    // usual spacing of 1.2 times the point size.
    int ppiX = 0, ppiY = 0;
    GetPPIScreen(&ppiX, &ppiY);
    if (ppiY <= 0) ppiY = 96;
    auto lineHeight = [&](const wxFont& font) {
        dc->SetFont(font);
        // At 96 pixels per inch the 10 point body font gives 16.5, cut to 16.
        const int least = static_cast<int>(font.GetPointSize() * 1.2 * ppiY / 72.0 + 0.5);
        return std::max(dc->GetCharHeight(), least);
    };
    o.headerLineHeight = lineHeight(headerFont_);
    // Must come after the header's call: it leaves the body font selected, which the tab width
    // below is measured in.
    o.bodyLineHeight = lineHeight(bodyFont_);
    // Tab stops every eight average characters of the body font.
    o.tabWidth = std::max(1, 8 * dc->GetCharWidth());
    o.measureHeader = [this, dc](std::string_view piece) {
        dc->SetFont(headerFont_);
        return dc->GetTextExtent(Wx(std::string(piece))).GetWidth();
    };
    o.measureBody = [this, dc](std::string_view piece) {
        dc->SetFont(bodyFont_);
        return dc->GetTextExtent(Wx(std::string(piece))).GetWidth();
    };
    pages_ = LayoutPrintPages(header_, text_, o);
    laidOut_ = true;
}

void TDocumentPrintout::OnPreparePrinting() { LayOut(); }

bool TDocumentPrintout::HasPage(int page) { return page >= 1 && page <= static_cast<int>(pages_.size()); }

void TDocumentPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    if (!laidOut_) LayOut();
    // Reports one page even when there are none; HasPage still refuses it.
    const int n = std::max<int>(1, static_cast<int>(pages_.size()));
    *minPage = 1;
    *maxPage = n;
    *pageFrom = 1;
    *pageTo = n;
}

bool TDocumentPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc) return false;
    if (!laidOut_) LayOut();
    if (!HasPage(page)) return false;
    // The scale belongs to the DC, which may not be the one the layout was measured on.
    MapPage();
    // Pages count from 1, the vector from 0; HasPage has already ruled out an index outside it.
    for (const TPrintLine& line : pages_[static_cast<std::size_t>(page - 1)].lines) {
        dc->SetFont(line.header ? headerFont_ : bodyFont_);
        for (const TPrintRun& run : line.runs)
            dc->DrawText(Wx(run.text), area_.GetLeft() + run.x, area_.GetTop() + line.y);
    }
    return true;
}
