// The receipt of a payable ("R E C I B O") that the supplier signs: the
// company's name and address, the title's full value in figures and in
// words, what it refers to, the supplier's name under the signature line and
// the date of the payment (today when the title has none).
#pragma once

#include "finance/payables/Title.h"
#include "kit/report/Report.h"

#include <QString>

namespace kit::db {
class Transaction;
}

namespace finance::payables {

inline const QString kReciboSemTitulo = QStringLiteral("Selecione uma Conta para emitir o Recibo.");

struct ReceiptCompany {
    QString nome, endereco, cnpj, bairro, cidade, estado;
};

// The first row of the company record.
ReceiptCompany readReceiptCompany(kit::db::Transaction& tr);

// "Recebi (emos) de <company>, <address>, CNPJ <cnpj>, <district>, <city> -
// <state>, o valor de R$ 1500,00 ( <words> ), referente a <history>."
QString receiptText(const ReceiptCompany& c, const Money& value, const QString& history);
// "05 de Março de 2024": the payment date, or `today` without one.
QString receiptDate(const QDate& paid, const QDate& today);

class RelRecibo : public kit::report::Report {
public:
    // `logoFile`: the company's logo beside the program; none when missing.
    RelRecibo(const ReceiptCompany& company, const Title& t, const QDate& today, const QString& logoFile);
    // The logo from the company record's picture instead (the newer payables
    // screen); bytes that are no picture leave it out.
    void setLogoData(const QByteArray& bytes);

private:
    kit::report::Image* logo_ = nullptr;
};

}  // namespace finance::payables
