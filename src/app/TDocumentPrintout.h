#pragma once
#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/print.h>

#include "app/core/PrintLayout.h"

// The printed listing of a document: one header line in Arial 11 pt, an
// empty line, then every line of the text in Courier New 10 pt, wrapped,
// tabbed and paged by LayoutPrintPages. The pages are laid out on the DC the
// printout is given, in the units of that DC after the page is mapped to
// screen size, so that point sizes print as they look on the screen.
class TDocumentPrintout : public wxPrintout {
public:
    TDocumentPrintout(std::string header, std::string text);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // The pages as laid out on the DC of the last print run.
    const std::vector<TPrintPage>& Pages() const { return pages_; }

private:
    void MapPage();
    void LayOut();

    std::string header_;
    std::string text_;
    wxFont headerFont_;
    wxFont bodyFont_;
    wxRect area_; // where the text goes, in logical units
    std::vector<TPrintPage> pages_;
    bool laidOut_ = false;
};
