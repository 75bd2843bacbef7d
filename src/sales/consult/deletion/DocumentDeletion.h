// "Excluir" of "Exclusão de Orçamento/Pedidos": a saved budget or order goes
// for good with its items, instalments and commission rows, and an order
// gives back to stock what its save took out. Nothing may have happened
// downstream: a service or delivery order, a payment or an issued boleto or
// duplicata refuses it. The whole deletion and its audit lines are one
// transaction; the checks run again inside it with the instalments locked,
// so a payment taken meanwhile on another seat still refuses.
//
//   DocumentDeletion d(ctx);
//   QString why = d.refusal(codigo);            // before the question
//   if (why.isEmpty() && confirmed) why = d.remove(codigo);
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDateTime>
#include <QString>

namespace kit::db {
class Transaction;
}

namespace sales::consult {

inline const QString kPossuiOrdemServico =
    QStringLiteral("Possui Ordem de Serviço para Este Pedido, não Pode ser Excluido");
inline const QString kExistePagamento = QStringLiteral("Existe pagamento para este pedido, não pode ser excluido");
inline const QString kDocumentoCobranca =
    QStringLiteral("Emitido documento de cobrança deste pedido, não pode ser excluido");
// A deletion the database refuses: the text, then why (kit::ui::writeOrTell).
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");
inline const QString kConfirmaExclusaoDocumento =
    QStringLiteral("Tem certeza que deseja excluir este Orçamento/Pedio?");

class DocumentDeletion {
public:
    explicit DocumentDeletion(const registers::Context& ctx) : ctx_(ctx) {}

    // The first of the three refusals that applies, empty when none does.
    QString refusal(int codigo);
    // Deletes document `codigo` with its audit lines in one transaction.
    // Returns the refusal that came up since the question (nothing is then
    // changed), empty once deleted. A database failure throws, nothing
    // changed.
    QString remove(int codigo, const QDateTime& when = QDateTime::currentDateTime());

private:
    QString checks(kit::db::Transaction& tr, int codigo, bool lockInstalments);
    registers::Context ctx_;
};

}  // namespace sales::consult
