// The bands that frame every page and every room of the customer layouts:
// the page header (company, document kind, number, dates, page), the page
// footer (the company's or the seller's branch address) and the room footer
// (the room's total and its quantities by kind), with the rules band of the
// vsn and lum orders.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

#include <QStringList>

namespace printing::layouts::customer {

class PageHeader : public BandPart {
public:
    explicit PageHeader(CustomerFrame& frame);

private:
    void beforePrint();
    CustomerFrame& f_;
};

class PageFooter : public BandPart {
public:
    explicit PageFooter(CustomerFrame& frame);

private:
    void beforePrint();
    CustomerFrame& f_;
};

// The room's footer; built after the item lines, as it prints after them.
class RoomFooter : public BandPart {
public:
    explicit RoomFooter(CustomerFrame& frame);

private:
    void beforePrint();
    // The room's quantities by kind as the footer prints them.
    RunningValues roomKinds() const;
    CustomerFrame& f_;
};

// The vsn and lum orders' band of rules (QRBand6), after each room's header:
// an empty text for the firms these layouts serve; switched off in lum.
class RulesBand : public BandPart {
public:
    explicit RulesBand(CustomerFrame& frame);
};

// The footer texts of the company (or of the seller's branch, CONTROLE 25).
// Form A: one line (the dot-matrix budget); forms B and C are
// addressFooter(); D and E the brenol layouts'; F and G the vsn layouts'.
QString footerFormA(const SalesPrintContext& c);
QString footerFormDE(const SalesPrintContext& c);
QString footerFormFG(const SalesPrintContext& c);

// "Digitador: " (or "Orçamentista: ") and the document's kind, as the page
// header writes them.
QString keyingUserCaption(Member m, const SalesPrintContext& c);

}  // namespace printing::layouts::customer
