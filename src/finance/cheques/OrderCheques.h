// The cheques with which an order is paid, registered right after the order
// is saved: one for the down payment and one per instalment whose payment
// form takes cheques (a cash order: one for its total), numbered from the
// first cheque's number on. They are written into the caller's transaction,
// which keeps them pending until the cashier keeps them.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kit::db {
class Transaction;
}

namespace finance::cheques {

using kit::text::Money;

// The saved order the cheques are for, as stored.
struct OrderFacts {
    int order = 0;
    int client = 0;
    QString clientName;
    bool term = false;        // "A Prazo"
    Money downPayment;        // "Entrada:"
    QString downPaymentForm;  // its payment form (TABDESH.DESCRI)
    Money total;              // "Total Geral:"
    QDate date;               // the order's date
    struct Instalment {
        QString form;  // TABDESH.DESCRI
        QDate due;
        Money value;
    };
    QList<Instalment> plan;  // in PARCELA order
};

// What the cashier typed for the first cheque.
struct ChequeTyped {
    QString emitente;
    QString banco;   // three-digit code
    QString nBanco;  // bank name
    QString agencia;
    QString conta;
    QString firstNumber;  // "Nº Cheque"
};

inline const QString kNumeroInvalido = QStringLiteral("O Nº do Cheque deve ser um número inteiro.");

// The banks the cheque windows offer: "001 - Banco do Brasil S.A." ...
QStringList bankList();
// Characters 1-3 and 7-46 of a bank item: its code and its name.
QString bankCode(const QString& item);
QString bankName(const QString& item);

// Whether the payment form named `descri` registers its payments as cheques.
bool formTakesCheques(kit::db::Transaction& tr, const QString& descri);

// Order `order` as stored: its client, date and total ("Total Geral:" with
// the IPI or freight), "A Prazo" by its TIPO_V, and from its receivables the
// down payment with its form and the instalments with theirs. An order not
// found gives its number and nothing else.
OrderFacts storedOrderFacts(kit::db::Transaction& tr, int order);

// Writes the order's cheques; returns how many. The first number must be a
// whole number (refused with kNumeroInvalido before anything is written).
int generateOrderCheques(kit::db::Transaction& tr, const OrderFacts& order, const ChequeTyped& typed,
                         const QDate& today);

}  // namespace finance::cheques
