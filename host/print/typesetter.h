// Turns layouts and the values of their variables into the rows and pages of one document.
// The template and the state must outlive it; one thread uses it.
#pragma once

#include <string>

#include "host/print/page_flow.h"
#include "host/print/page_template.h"
#include "host/print/render_state.h"

namespace tesk::host {

class Typesetter {
public:
    Typesetter(const PageTemplate& page, RenderState& state) : page_(page), state_(state) {}

    /// Adds the layout's rows to the flow. A null layout has none.
    void draw(const Layout* layout, const Variables& variables);
    /// Draws head and foot, now that the number of pages is known, and gives the bytes of the file.
    std::string finish();

private:
    void drawRow(const Row& row, const Variables& variables);
    void drawOnPage(const Layout* layout, std::size_t page);
    void drawLabel(const Label& label, std::size_t page);

    const PageTemplate& page_;
    RenderState& state_;
    PdfWriter pdf_;
    PageFlow flow_{pdf_, page_.layouts.body};
};

}  // namespace tesk::host
