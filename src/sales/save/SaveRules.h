// The arithmetic of the sales save, without database or widgets: the
// architect's share (RT) of each item and the total that carries it, the
// document totals with freight or IPI, the seller commission reduced by the
// discount band, and the texts the save writes (history, folder names).
// Every division is guarded: an RT of 100 %, a sales total of 0 or a plan
// that sums to 0 gives a share of 0, never a failure in the middle of a save.
#pragma once

#include "sales/discount/DiscountBands.h"

#include "kit/text/Money.h"

#include <QString>

namespace sales::save {

using kit::text::Money;
using sales::DiscountBands;

// The switches of the parameter record the item pass reads.
struct RtSwitches {
    bool clNotAdded = false;       // PARAM.CL "1": the RT is computed, not added to the value
    bool rtOnResale = false;       // PARAM.RT "X": resale items take part
    bool indSer = false;           // PARAM.IND_SER "1"
    bool additionOffRt = false;    // CONTROLE 27 is "F": the addition stays out of the RT base
    bool noRtOnLabour = false;     // CONTROLE1 19
    bool additionPercent = false;  // CONTROLE1 31: a raw material's addition is a percentage
    bool areaTwoDecimals = false;  // CONTROLE 9: the working area has two decimals (else three)
};

// One item as the scratch row holds it.
struct SaveItem {
    QString kind;  // LINHA: "1" raw material, "2" resale, "3" service, "4" labour
    QString un;    // UN
    double qty = 0, length = 0, width = 0, area = 0;
    Money price;            // PRECO_UNIT
    Money addition;         // TOTAL_PRAZO
    Money total;            // TOTAL_VISTA as stored
    double groupIndex = 0;  // SERVICO.INDICE of the item's group
};

struct ItemRt {
    bool takesPart = false;
    Money rt;     // the item's RT share r
    Money total;  // the new TOTAL_VISTA (priced again even out of the RT)
};

// The RT factor f of a document: (100 − RT%) / 100, or RT% itself when the
// RT is not added (CL "1"); a firm's RT table may replace it.
double rtFactor(double rtPercent, bool clNotAdded);

// The item's share and new total.
ItemRt itemRt(const SaveItem& it, double f, const RtSwitches& s);

struct CommissionResult {
    Money commission;            // RealEdit8
    double discountPercent = 0;  // RealEdit9
};

// The commission from the base d (the sum of the items' rates), the sales
// total V and the discount D, as the save reduces it: the architect's index
// first, then the value net of discount, then the band of the discount. The
// save's bands differ from the form's below LIMITE_C1 (REDUTOR_1 applies
// there too), but the discount meets the limits the same way, exactly: 70,00
// of 1.000,00 is on a limit of 7, not past it.
// `rtTableDeduction` is the amount a firm's RT table takes off (0 elsewhere).
CommissionResult commissionByBand(Money d, Money sales, Money discount, double rtPercent, bool cash,
                                  const DiscountBands& b, Money rtTableDeduction = {});

// part × amount / whole, to the cent; 0 when whole is 0.
Money shareOf(Money amount, Money part, Money whole);
// amount × percent / 100 to the cent.
Money percentOf(Money amount, double percent);

// The history text of a save (empty: a new order writes none).
struct HistoryFacts {
    QString mode;  // VendaModo
    bool order = false;
    QString number, date, client, name;
    QString origin;  // NumeroOrigem
};
QString historyText(const HistoryFacts& h);

// The folder name of an order: number, "_" and the first 20 characters of
// the client's name, with separators, ".." and the characters a file
// system refuses taken out.
QString orderFolderName(int order, const QString& clientName);

}  // namespace sales::save
