#include "finance/cheques/ChequeRegister.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace finance::cheques {

bool isDuplicate(kit::db::Transaction& tr, const QString& banco, const QString& documento, std::optional<int> except)
{
    const QVariant v = kit::db::scalar(
        tr, QStringLiteral("select count(*) from CHEQUES where BANCO = :b and DOCUMENTO = :d and CODIGO <> :c"),
        {{QStringLiteral("b"), banco}, {QStringLiteral("d"), documento}, {QStringLiteral("c"), except.value_or(-1)}});
    return v.toInt() > 0;
}

QString chequeAuditLine(const QString& head, const ReceivedCheque& c, const QString& clientName)
{
    return head +
           QStringLiteral(
               "%1 - EMITENTE = %2-%3 - PEDIDO = %4 - BANCO = %5-%6 - AGENCIA = %7 C/C = %8 - N° CHEQUE = %9")
               .arg(kit::text::formatDate(QDate::currentDate()))
               .arg(c.client)
               .arg(clientName, c.pedido ? QString::number(*c.pedido) : QString(), c.banco, c.nBanco, c.agencia,
                    c.conta, c.documento) +
           QStringLiteral(" - VENCIMENTO = %1 - VALOR = %2")
               .arg(kit::text::formatDate(c.dtven), kit::text::money(c.valor));
}

bool saveCheque(const registers::Context& ctx, std::optional<int> codigo, const ReceivedCheque& c,
                const std::optional<QString>& postTo)
{
    kit::db::Transaction tr(ctx.database());
    const QVariantMap v{{QStringLiteral("cli"), c.client},
                        {QStringLiteral("pedido"), c.pedido ? QVariant(*c.pedido) : QVariant()},
                        {QStringLiteral("emit"), c.emitente.left(40)},
                        {QStringLiteral("banco"), c.banco.left(5)},
                        {QStringLiteral("nbanco"), c.nBanco.left(30)},
                        {QStringLiteral("ag"), c.agencia.left(5)},
                        {QStringLiteral("conta"), c.conta.left(10)},
                        {QStringLiteral("doc"), c.documento.left(10)},
                        {QStringLiteral("valor"), c.valor},
                        {QStringLiteral("hoje"), QDate::currentDate()},
                        {QStringLiteral("dtven"), c.dtven},
                        {QStringLiteral("c"), codigo.value_or(0)}};
    try {
        if (codigo) {
            // Deleted by another seat meanwhile: told, never reported saved.
            const int written = kit::db::execute(
                tr,
                QStringLiteral("update CHEQUES set CLIENTE = :cli, PEDIDO = :pedido, EMITENTE = :emit, BANCO = :banco, "
                               "N_BANCO = :nbanco, AGENCIA = :ag, CONTA = :conta, DOCUMENTO = :doc, VALOR = :valor, "
                               "DATA = :hoje, DTVEN = :dtven where CODIGO = :c"),
                v);
            if (written == 0)
                throw ledger::Refused(kit::db::kRowDeletedText);
        } else {
            kit::db::execute(
                tr,
                QStringLiteral(
                    "insert into CHEQUES (CODIGO, CLIENTE, PEDIDO, EMITENTE, BANCO, N_BANCO, AGENCIA, CONTA, "
                    "DOCUMENTO, VALOR, DATA, DTVEN) values (gen_id(GEN_CHEQUES_ID, 1), :cli, :pedido, "
                    ":emit, :banco, :nbanco, :ag, :conta, :doc, :valor, :hoje, :dtven)"),
                v);
            if (postTo) {
                ledger::Posting p;
                p.conta = *postTo;
                p.date = QDate::currentDate();
                p.amount = c.valor;
                p.plcon = ledger::kPlconReceipts;
                p.hist = p.hist1 = QStringLiteral("Inclusão do Cheque n. %1 vcto = %2")
                                       .arg(c.documento, kit::text::formatDate(c.dtven));
                p.numd = c.documento;
                p.guardCashDay = false;
                p.journal = ledger::Journal::Credit;
                ledger::post(tr, p);
            }
        }
    } catch (const ledger::Refused& r) {
        tr.rollback();
        kit::ui::prompts().information(r.text());
        return false;
    } catch (const kit::db::DbError& e) {
        tr.rollback();
        kit::ui::prompts().information(kit::ui::failureText(kit::ui::kSaveFailed, e));
        return false;
    }
    return kit::ui::commitOrTell(tr);
}

}  // namespace finance::cheques
