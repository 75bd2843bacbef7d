/*
 * Builds the texts of a receipt and moves receipts to and from RECIBO. The amount's words are cut
 * into two fixed-width lines, which are stored joined and cut again at the same width when read.
 * Saving and deleting each run as one ledger action and report success only if it committed;
 * reading goes through receiptFromRow, which turns a row into a Receipt.
 */
#include "finance/receipts/Receipt.h"

#include "finance/ledger/OneAction.h"
#include "finance/receipts/AmountInWords.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/report/RowSource.h"
#include "shell/TableKeys.h"
#include "shell/routines/MonthDates.h"

namespace finance::receipts {

namespace {
// VALORE holds the two lines with no mark between them, so this width alone tells where the second
// begins. Another value would move the break in receipts already stored.
constexpr int kWordLine = 70;
// The client's name and address lines are kept whole: the name as wide as the
// register's, the first line its street (50), number (10) and complement (60)
// with their separators, the second its district and city (30 each) and state.
constexpr int kCliente = 60;
// 50 + 10 + 60 and two separators of 2 characters make 124.
constexpr int kEndereco1 = 124;
// 30 + 30, " - " (3), "-" (1) and a state of 2 letters make 66.
constexpr int kEndereco2 = 66;
}  // namespace

WordLines wordLines(Money amount)
{
    return splitWords(amountInWords(amount).toUpper());
}

WordLines splitWords(const QString& valore)
{
    // The cut goes by count and may fall inside a word, so the lines must be joined without a
    // space to give the text back. With 70 characters or fewer the second line is empty.
    return {valore.left(kWordLine), valore.mid(kWordLine, kWordLine)};
}

AddressLines addressLines(const QVariantMap& client)
{
    // A column missing from the map reads as empty text; the separators around it still stand.
    auto s = [&](const char* f) { return client.value(QLatin1String(f)).toString(); };
    AddressLines a;
    a.line1 = s("CLI_ENDERECO") + QStringLiteral(", ") + s("CLI_NUM");
    const QVariant complement = client.value(QStringLiteral("CLI_COMPLEMENTO"));
    // Tested apart from the helper, which would turn a null into empty text and leave a trailing
    // ", ".
    if (complement.isValid() && !complement.isNull())
        a.line1 += QStringLiteral(", ") + complement.toString();
    a.line2 = s("CLI_BAIRRO") + QStringLiteral(" - ") + s("CLI_CIDADE") + u'-' + s("CLI_UF");
    return a;
}

QString placeAndDate(const QString& cidade, const QString& estado, const QDate& date)
{
    return cidade + u'-' + estado + QStringLiteral(", ") + QString::number(date.day()) + QStringLiteral(" de ") +
           shell::mesExtenso(date) + QStringLiteral(" de ") + date.toString(QStringLiteral("yyyy"));
}

Receipt receiptFromRow(const QVariantMap& row)
{
    auto s = [&](const char* f) { return row.value(QLatin1String(f)).toString(); };
    Receipt r;
    r.numero = row.value(QStringLiteral("NUMERO")).toInt();
    r.data = row.value(QStringLiteral("DATA")).toDate();
    // A row without HISTORICO1 falls back to HISTORICO, which saveReceipt fills with no more than
    // 200 characters.
    r.historico = row.value(QStringLiteral("HISTORICO1")).isNull() ? s("HISTORICO") : s("HISTORICO1");
    r.valore = s("VALORE");
    r.valor = Money::fromVariant(row.value(QStringLiteral("VALOR")));
    r.codcli = row.value(QStringLiteral("CODCLI")).toInt();
    r.cliente = s("CLIENTE");
    r.endereco1 = s("ENDERECO1");
    r.endereco2 = s("ENDERECO2");
    r.emitente = s("EMITENTE");
    r.cpfCnpj = s("CPF_CNPJ");
    r.usuario = s("USUARIO");
    r.cliCpf = s("CLI_CPF");
    return r;
}

std::optional<Receipt> readReceipt(kit::db::Transaction& tr, int numero)
{
    const auto rows = kit::report::queryRows(tr, QStringLiteral("select * from RECIBO where NUMERO = :n"),
                                             {{QStringLiteral("n"), numero}});
    if (rows.isEmpty())
        return std::nullopt;
    return receiptFromRow(rows.first());
}

// `r` is taken by value: the number drawn inside the action is set on this copy, bound to the
// insert and returned from it.
std::optional<int> saveReceipt(kit::db::Database& db, Receipt r)
{
    const auto end = ledger::runAction(db, [&](kit::db::Transaction& tr) {
        // Taken in the same transaction as the insert, so the number and the row are committed
        // together.
        r.numero = int(shell::takeKey(tr, shell::kReciboKey));
        kit::db::Query q(tr, QStringLiteral("insert into RECIBO (NUMERO, DATA, HISTORICO, HISTORICO1, VALORE, VALOR, "
                                            "CODCLI, CLIENTE, ENDERECO1, ENDERECO2, EMITENTE, CPF_CNPJ, USUARIO, "
                                            "CLI_CPF) values (:numero, :data, :historico, :historico1, :valore, "
                                            ":valor, :codcli, :cliente, :endereco1, :endereco2, :emitente, "
                                            ":cpf_cnpj, :usuario, :cli_cpf)"));
        q.bind(QStringLiteral("numero"), r.numero);
        q.bind(QStringLiteral("data"), r.data);
        // The reason goes in twice, cut here for the short column and whole in HISTORICO1, which
        // reading prefers.
        q.bind(QStringLiteral("historico"), r.historico.left(200));
        q.bind(QStringLiteral("historico1"), r.historico);
        q.bind(QStringLiteral("valore"), r.valore.left(200));
        q.bind(QStringLiteral("valor"), r.valor);
        q.bind(QStringLiteral("codcli"), r.codcli);
        q.bind(QStringLiteral("cliente"), r.cliente.left(kCliente));
        q.bind(QStringLiteral("endereco1"), r.endereco1.left(kEndereco1));
        q.bind(QStringLiteral("endereco2"), r.endereco2.left(kEndereco2));
        q.bind(QStringLiteral("emitente"), r.emitente.left(30));
        q.bind(QStringLiteral("cpf_cnpj"), r.cpfCnpj.left(20));
        q.bind(QStringLiteral("usuario"), r.usuario.left(35));
        q.bind(QStringLiteral("cli_cpf"), r.cliCpf.left(20));
        q.exec();
    });
    // The number is set on `r` even if the action then fails, so it is handed out only after a
    // commit.
    if (end != ledger::ActionEnd::Committed)
        return std::nullopt;
    return r.numero;
}

bool deleteReceipt(kit::db::Database& db, int numero)
{
    // The message is given because the one runAction shows by default, as for saveReceipt, speaks
    // of saving.
    return ledger::runAction(
               db,
               [&](kit::db::Transaction& tr) {
                   kit::db::updateOne(tr, QStringLiteral("delete from RECIBO where NUMERO = :n"),
                                      {{QStringLiteral("n"), numero}});
               },
               kErroExclusao) == ledger::ActionEnd::Committed;
}

}  // namespace finance::receipts
