// "Relatório de Despesas": the layout of the payables report. Each line
// shows the amount due, paid and their difference with the running totals
// of its group; a partial payment prints in red; "Rel. Zebrado" shades every
// other line; a group ends with its totals, the report with the grand ones.
#pragma once

#include "reports/finance/payables/PayablesReport.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

namespace reports::payables {

class TF_Relctap1 : public kit::report::Report {
public:
    TF_Relctap1(const PayablesOptions& o, const PayablesListing& listing, const QString& company);

private:
    void QuickRep1BeforePrint();
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void relTotalizacaoBeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);

    PayablesOptions o_;
    kit::report::VariantRows rows_;
    kit::report::Band* QRSubDetail1 = nullptr;
    kit::report::Label* QRLabel7 = nullptr;   // amount due
    kit::report::Label* QRLabel26 = nullptr;  // running due
    kit::report::Label* QRLabel8 = nullptr;   // amount paid
    kit::report::DataText* QRDBText5 = nullptr;
    kit::report::Label* QRLabel27 = nullptr;  // running paid
    kit::report::Label* QRLabel16 = nullptr;  // difference
    kit::report::Label* QRLabel2 = nullptr;   // running subtotal
    kit::report::Label* QRLabel19 = nullptr;  // TIPO
    kit::report::Label* QRLabel29 = nullptr;  // form of payment
    kit::report::Label* groupDue_ = nullptr;
    kit::report::Label* groupPaid_ = nullptr;
    kit::report::Label* groupDiff_ = nullptr;
    kit::report::Label* grandDue_ = nullptr;
    kit::report::Label* grandPaid_ = nullptr;
    kit::report::Label* grandDiff_ = nullptr;

    kit::text::Money grandDue;
    kit::text::Money grandPaid;
    kit::text::Money grandDiff;
    kit::text::Money subtotal;
    kit::text::Money groupDue;
    kit::text::Money groupPaid;
    kit::text::Money groupDiff;
    kit::text::Money RealEdit1;  // running due of the group
    kit::text::Money RealEdit2;  // running paid of the group
};

}  // namespace reports::payables
