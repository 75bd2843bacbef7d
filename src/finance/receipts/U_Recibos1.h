// The printed receipt: the company's heading (or its logo), "Nº" and the
// number, "RECIBO", the amount in figures and in words, who paid, what for,
// the place and date line and the issuer's signature. It prints the receipt
// as stored, so a reprint shows exactly what was issued.
#pragma once

#include "finance/receipts/Receipt.h"
#include "kit/report/Report.h"

#include <QByteArray>
#include <optional>

namespace finance::receipts {

// What the heading takes from the company record and the parameter record.
struct ReceiptHeading {
    QString nome1, endereco, bairro, cidade, estado, telefone;
    QByteArray logo;
    bool printLogo = false;          // CONTROLE position 7: the logo instead of the three lines
    std::optional<int> blankHeader;  // CONTROLE position 14: pre-printed paper, PARAM.NVIAS tall
};

ReceiptHeading readReceiptHeading(kit::db::Transaction& tr);

class TF_Recibos1 : public kit::report::Report {
public:
    TF_Recibos1(const Receipt& r, const ReceiptHeading& h);
};

}  // namespace finance::receipts
