// Paying payable titles: one title from an account, optionally with received
// cheques handed over; several marked titles at once; the reversal of a
// payment; and the own post-dated cheque issued for a payment. Each is one
// transaction that locks and reads the titles (and the cheques) again and
// writes them only as the window read them, then commits; any refusal or
// failure leaves nothing written. The audit lines follow the commit.
//
// The settlement windows of two generations share these rules: the newer one
// ("Financeiro > Pagamentos") checks the cash day and keeps the instalment
// label in the postings; the older one (from the payables entry) marks the
// cheques it uses in PRED as well and may write the cheque number into the
// titles of a batch.
#pragma once

#include "finance/ledger/Posting.h"
#include "finance/payables/Title.h"
#include "registers/pattern/RegisterContext.h"

#include <QList>

namespace finance::payables {

inline const QString kInformarConta = QStringLiteral("É necessario informar a conta...");
inline const QString kInformarData = QStringLiteral("É necessario informar a data...");
inline const QString kInformarPeriodo = QStringLiteral("É necessario informar período...");
inline const QString kValorZero = QStringLiteral("O Valor a ser baixado não pode ser 0.00");
inline const QString kConfirmaBaixa = QStringLiteral("Confirma a Baixa?");
inline const QString kConfirmaEstorno = QStringLiteral("Confirma o Estorno?");
inline const QString kEstornoZero = QStringLiteral("O Valor do Estorno não pode ser = 0.00");
inline const QString kEstornoMaior = QStringLiteral("O Valor do Estorno NÃO pode ser Superior ao Valor Baixado");
inline const QString kHistVariosTitulos = QStringLiteral("Referente liquidação de vários titulos");
inline const QString kHistEstorno = QStringLiteral("ESTORNO DE LANÇAMENTO");
inline const QString kParcBatch = QStringLiteral("999");

enum class Window {
    Newer,  // TF_Bpagar01
    Older,  // TF_Bpagar
};

struct Payment {
    TitleAsRead title;
    QString conta;  // the chosen account; empty when none
    QDate date;     // "Dt. Pgto:"; invalid when empty
    Money amount;   // "Vlr. Pgto:"
    QString nCheque;
    bool periodGiven = true;  // both dates of the list's period typed
    QList<int> cheques;       // received cheques handed over
};

struct Batch {
    QList<TitleAsRead> marked;  // in list order
    QString firstPlcon;         // of the first title of the list, marked or not
    QString conta;
    QDate date;
    QString nCheque;
    bool periodGiven = true;
};

struct Reversal {
    TitleAsRead title;
    QString conta;
    QDate date;
    Money amount;  // "Vlr. Estorno:"
    QString nCheque;
};

struct PreCheque {
    QString conta;
    QString emitente;  // the current title's supplier
    QDate date;        // the payment date: the cheque's issue date
    QDate dtven;       // "Vencimento:"
    Money valor;
    QString documento;
    // Issued by a payment itself (the newer dialog's "Número Cheque"), not
    // apart: its reversal takes it away.
    bool ofPayment = false;
    int titulo = 0;  // the payable it pays (CODCONTASP), when ofPayment
};

struct TitleHistories {
    QString hist;
    QString hist1;
};
// The histories a title's payment writes in the cash book and in the debit
// journal.
TitleHistories cashBookHistories(const Title& t);
TitleHistories journalHistories(const Title& t);

// One own post-dated cheque (PRED, "0" issued) in the caller's transaction,
// its key; an unknown account, or a cheque without its due date, is refused.
int writePreCheque(kit::db::Transaction& tr, const PreCheque& c);

// The audit lines of a payment, a batch and a reversal.
QString paymentAuditLine(const QString& head, const Title& t, const QDate& date);

class Settlement {
public:
    Settlement(registers::Context ctx, Window window);

    // "Confirma": the current title.
    Outcome pay(const Payment& p);
    // "Baixar Vários Títulos (marcados)".
    Outcome payMarked(const Batch& b);
    // "Confirma" of the reversal panel.
    Outcome reverse(const Reversal& r);
    // "OK" of "Cheque Pré:": one PRED row; settles nothing.
    Outcome issuePreCheque(const PreCheque& c);

    Window window() const { return window_; }

private:
    bool newer() const { return window_ == Window::Newer; }
    // Runs the checks before a question (cash day, title, inputs) in a
    // short read; false after showing the refusal.
    bool passes(const std::function<void(kit::db::Transaction&)>& checks);
    void audit(const QString& action);
    // A title's posting as both windows write it: its chart code, document
    // and own cheque; the newer window keeps the instalment label and checks
    // the cash day.
    ledger::Posting titlePosting(const Title& t, const QString& conta, const QDate& date, const Money& amount,
                                 const QString& nCheque) const;

    registers::Context ctx_;
    Window window_;
};

}  // namespace finance::payables
