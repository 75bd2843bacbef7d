// The base of the budget and order layouts (TF_Impedido, TF_Impevenda): the
// document as SalesPrintContext took it, the user's rooms and items of the
// current pass, the room's running subtotal and the small helpers their bands
// are built and filled with. Each layout keeps only its own bands.
#pragma once

#include "printing/layouts/SalesPrintContext.h"

#include "kit/report/Report.h"
#include "kit/text/Money.h"

#include <functional>

namespace kit::db {
class Transaction;
}

namespace printing::layouts {

class SalesLayout : public kit::report::Report {
public:
    // The bands both layouts have: page header, title (the client), room
    // heading, item row, room footer, closing block, page footer.
    kit::report::Band* QRBand1 = nullptr;
    kit::report::Band* QRBand3 = nullptr;
    kit::report::Band* QRBand4 = nullptr;
    kit::report::Band* QRSubDetail1 = nullptr;
    kit::report::Band* QRSubDetail2 = nullptr;
    kit::report::Band* QRBand5 = nullptr;
    kit::report::Band* QRBand2 = nullptr;

protected:
    explicit SalesLayout(SalesPrintContext context) : c_(std::move(context)) {}

    using Label = kit::report::Label;
    // A named label on a band.
    Label* label(kit::report::Band* b, const QString& name, const QRectF& r, const QString& caption, const QFont& font);
    // The current item's text (empty when null) and number.
    QString item(const char* field) const;
    double itemNumber(const char* field) const;

    // Pre-printed paper (CONTROLE position 14): the page header and footer
    // print no colour, logo, company name or address, and the header is as
    // tall as the parameter record's NVIAS, whatever stands lower.
    void preprintedPaper();
    // The header logo from the program's folder, or none when it is missing.
    void loadLogo();

    // The pieces the layouts share. The page footer with the company's
    // address memo (mmEndereco), `width` wide; the word "O R Ç A M E N T O"
    // down the left margin; the page footer of the sheets, the company's
    // one-line address centred (the label is "lbRodape").
    void addAddressFooter(double width);
    Label* addVerticalCaption();
    Label* addCompanyLineFooter(const QColor& color, double pt);
    // The page header's logo picture and company name at the left, and its
    // framed document box at the right: the typist line, the kind, the
    // number and the validity, beside "Data", "Dt.Imp.", "Hora:" and "Pag.:".
    struct DocumentBox {
        Label *typist, *kind, *number, *validity, *date;
    };
    void addLogoAndName();
    DocumentBox addDocumentBox();

    // The user's work rows, read once for every pass: `read` runs in the
    // sales form's work transaction when `inFormsWork` and the layout has it
    // (the sheets that print rows the command has not committed), in a read
    // of the layout's own otherwise.
    void readWorkRowsOnce(bool inFormsWork, const std::function<void(kit::db::Transaction&)>& read);
    // The room's text (X_HIST_AMBIENTE rows) into `memo`, hidden and emptied
    // when the room has none; returns the lines it prints in, wrapped at the
    // memo's width (0: none). The caller places what stands under it.
    static int showRoomText(kit::report::Memo& memo, const QVector<QVariantMap>& texts, const QString& room);

    SalesPrintContext c_;
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMovitemp;
    kit::text::Money subTotalAmbiente_;
    // The work tables stay as the dispatch wrote them for the whole print, so
    // the layout reads its rows on the first pass only and every later pass
    // walks the same rows from the start (its subtotals begin anew).
    bool workRowsRead_ = false;
    QVector<QVariantMap> workRooms_;
    QVector<QVariantMap> workItems_;

    // The page header's logo and company name, the page footer's address.
    kit::report::Image* QRImage1 = nullptr;
    Label* lbEmpresa = nullptr;
    kit::report::Memo* mmEndereco = nullptr;
};

}  // namespace printing::layouts
