// What the service-order layouts share: the print context and the document
// rows, the user's rooms with their items (filtered by what each layout
// prints), the running figures of a pass, the page header with the logo and
// the document box, the client's name and address rules and the company
// line. Each layout builds its own bands on it.
#pragma once

#include "printing/serviceorders/ServiceOrderDocument.h"
#include "printing/serviceorders/ServiceOrderPrints.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <functional>

namespace printing::serviceorders {

class ServiceOrderLayout : public kit::report::Report {
public:
    const ServiceOrderPrintContext& context() const { return ctx_; }
    const ServiceOrderDocument& document() const { return doc_; }

    // The running figures of the pass (double precision, as the shop's
    // layouts kept them), counted as the item lines print.
    struct Figures {
        double m2 = 0;           // m² of materials (LINHA "1")
        double kg = 0;           // kilograms of materials
        double pecas = 0;        // pieces of materials
        double revenda = 0;      // QTDE x PESO of resale products (LINHA "2")
        double totalM2 = 0;      // m² of every item
        kit::text::Money valor;  // TOTAL_VISTA of every item, summed exactly
        int itemNumber = 0;      // the printed items, counted across rooms
    };
    const Figures& figures() const { return fig_; }

protected:
    ServiceOrderLayout(ServiceOrderPrintContext ctx, double width);

    using Label = kit::report::Label;
    using Band = kit::report::Band;

    // The items the layout prints besides the user's filter.
    void setItemFilter(std::function<bool(const QVariantMap&)> keep);
    // LIB = "X" when the parameter record prints only released items (CONTROLE 46).
    bool releasedOnly(const QVariantMap& item) const;

    // Start of every pass: the figures reset, the rooms and items walked anew.
    void startPass();

    // Page header: the logo box with the company name over it, the document
    // box with its caption and number, page, date, print date and time.
    // Returns the header band.
    Band* buildPageHeader(double captionPt, double numberPt, double height = 80);
    // The same header held to the document box's height (D.A.): page, date,
    // print date and time inside the box, 8 pt bold; `roomUnderNumber` keeps
    // a 7 pt line free under the number.
    Band* buildFramedPageHeader(double captionPt, double numberPt, bool roomUnderNumber);
    Label* lbCaption = nullptr;
    Label* lbNumber = nullptr;
    Label* lbEmpresa = nullptr;
    kit::report::Image* QRImage1 = nullptr;
    void loadCompanyLogo();

    // The footer's company line (centred), on a band of its own.
    Band* buildCompanyLineFooter(double height = 20);
    QString companyLine() const;

    // Rules of the client block.
    QString clientName() const;    // the register's name, or the typed one for a walk-in client
    QString orderAddress() const;  // the sales order's address and complement

    // The items' texts.
    QString item(const char* column) const;
    double itemNumber(const char* column) const;
    QString descriptionA() const;  // DESCRICAO ( DESCRICAO1 )
    QString descriptionB() const;  // DESCRICAO - DESCRICAO1
    // Counts the current item into the figures (bs1/bs2 add the resale figure).
    // `m2AsPrinted`: the lines print their m², so the sums add each as it
    // prints, to the hundredth.
    void countItem(bool resale, bool totals, bool m2AsPrinted = false);
    // The materials' pieces so far as a total prints them: a whole number,
    // or with two decimals when the lines add up to a fraction of a piece.
    QString piecesTotal() const;

    // A named label.
    Label* label(Band* b, const QString& name, const QRectF& r, const QString& caption, const QFont& font);

    // The model 1 O.S. (and its landscape copy) and the romaneio print the
    // same client lines and item lines (ServiceOrderLines.cpp).
    // A caption of the client block (bold italic) and a value beside it.
    void addCaption(Band* b, double x, double y, const QString& text);
    Label* addValue(Band* b, const char* name, double x, double y, double w);
    // The client block's first five lines: name, address, district to UF,
    // CPF and RG, phones. The O.S. takes the address from the sales order and
    // the district, city, UF and phone from the document; the romaneio reads
    // every line from the client register.
    enum class ClientSource { Document, ClientRegister };
    struct ClientLines {
        Label *nome, *endereco, *bairro, *cidade, *cep, *uf, *cpf, *rg, *telefone, *celular, *fax;
    };
    ClientLines buildClientLines(Band* b);
    void fillClientLines(const ClientLines& l, ClientSource from) const;
    // A room band (its name over the column captions) and its item lines:
    // code, description A, quantity, unit and size.
    struct ItemColumns {
        double qtyX = 440;  // where "Qtde.:" starts
        double descriptionWidth = 380;
        bool sizeByLine = false;      // the size printed for LINHA "1", else when COMPRIMENTO > 0
        bool qualityControl = false;  // MARCA and QUALICOME under "Controle de Qualidade"
    };
    struct RoomBands {
        Band* room;
        Band* line;
    };
    RoomBands addRoomAndItems(const ItemColumns& c);
    // The four (or five) production-stage lines of the O.S.
    static QString stageBlanks();

    ServiceOrderPrintContext ctx_;
    ServiceOrderDocument doc_;
    const double width_;
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMovitemp;
    Figures fig_;

private:
    std::function<bool(const QVariantMap&)> keep_;
};

}  // namespace printing::serviceorders
