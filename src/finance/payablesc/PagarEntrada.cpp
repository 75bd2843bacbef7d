#include "finance/payablesc/PagarEntrada.h"

#include "finance/ledger/EditedRow.h"
#include "finance/ledger/Posting.h"
#include "finance/payables/PayablesEntry.h"
#include "finance/payablesc/PagarActions.h"
#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "registers/pattern/History.h"
#include "registers/pattern/RowHold.h"
#include "registers/suppliers/SupplierRules.h"
#include "shell/TableKeys.h"

#include <QHash>

namespace finance::payablesc {

bool competenciaValida(const QString& typed)
{
    const QString t = typed.trimmed();
    return t.isEmpty() || (t.size() == 7 && t.at(2) == u'/');
}

Recusa recusaEntrada(const NovaConta& c)
{
    // a supplier search closed before any choice leaves code 0
    if (c.codFornecedor <= 0)
        return {kFornecedorObrigatorio, Campo::Fornecedor};
    if (c.plcon.trimmed().isEmpty())
        return {kPlanoObrigatorio, Campo::Plano};
    if (c.valor <= Money())
        return {kValorMaiorZero, Campo::Valor};
    if (c.parcelas < 1)
        return {kParcelasMinimo, Campo::Parcelas};
    if (!competenciaValida(c.competencia))
        return {kCompetenciaFormato, Campo::Competencia};
    return {};
}

namespace {

// A payable carries one centre per level. The levels were those of the
// centres when they were chosen; another seat may have moved one to the
// level of another since (the centre carried no payable, so the move was
// allowed). Read again under the holds just taken: a level change takes
// the centre's row first too, so one made meanwhile is read here, and one
// trying now waits for this save and is refused.
void refuseSharedLevel(kit::db::Transaction& tr, const QList<int>& centros)
{
    QHash<int, QString> byLevel;
    for (int centro : centros) {
        kit::db::Query q(tr, QStringLiteral("select CCUDESCRICAO, CCUNIVEL from CENTROCUSTO where CCUCODIGO = :c"));
        q.bind(QStringLiteral("c"), centro);
        q.open();
        if (q.eof())
            throw ledger::Refused(kCentroCustoExcluido);
        const QString descricao = q.field(0).asString().trimmed();
        const int nivel = q.field(1).asInt();
        if (const auto it = byLevel.constFind(nivel); it != byLevel.constEnd())
            throw ledger::Refused(centrosMesmoNivel(*it, descricao, nivel));
        byLevel.insert(nivel, descricao);
    }
}

}  // namespace

QList<int> gravarEntrada(kit::db::Transaction& tr, const NovaConta& c, const QList<int>& centros)
{
    // The supplier is taken before the titles name it: a delete of the
    // supplier on another seat at this moment and this write exclude each other.
    if (!registers::suppliers::takeSupplierForPayable(tr, c.codFornecedor))
        throw ledger::Refused(payables::kFornecedorNaoLocalizado);
    // Each chosen centre is taken too: one deleted on another seat since it
    // was chosen is told, and a delete trying now waits for this save and
    // then finds the centre in use. A payable of the same centre saved on
    // another seat at this moment is waited for, and this one goes on.
    for (int centro : centros)
        if (!registers::holdRow(tr, QStringLiteral("CENTROCUSTO"), QStringLiteral("CCUCODIGO"), centro))
            throw ledger::Refused(kCentroCustoExcluido);
    refuseSharedLevel(tr, centros);
    const QList<QDate> due = payables::instalmentDueDates(c.vencimento, c.parcelas);
    QList<int> keys;
    for (int n = 1; n <= c.parcelas; ++n) {
        const int key = int(kit::db::nextValue(tr, QStringLiteral("GEN_CONTASP_ID")));
        QVariantMap row{
            {QStringLiteral("CODIGO"), key},
            {QStringLiteral("DTLAN"), c.hoje},
            {QStringLiteral("NUMD"), c.documento.left(10)},
            {QStringLiteral("PLCONH"), c.classificacao},
            {QStringLiteral("PLCON"), c.plcon.left(5)},
            {QStringLiteral("HIST"), c.planoDescricao.left(50)},
            {QStringLiteral("CODFOR"), QString::number(c.codFornecedor)},
            {QStringLiteral("NOMFOR"), kit::db::shapedCut(c.nomeFornecedor, 45, "CONTASP", "NOMFOR")},
            {QStringLiteral("TITUL"), c.nomeFornecedor.left(52)},
            {QStringLiteral("COMPETENCIA"), c.competencia.left(30)},
            {QStringLiteral("HISTORICO"), c.comentarios},
            {QStringLiteral("DATAD"), c.emissao.isValid() ? QVariant(c.emissao) : QVariant()},
            {QStringLiteral("PEDIDO"), c.pedido ? QVariant(*c.pedido) : QVariant()},
            {QStringLiteral("FORPGTO"),
             c.formaPgto ? QVariant(payables::payFormKept(c.formaPgto->descri)) : QVariant()},
            {QStringLiteral("COD_FPGTO"), c.formaPgto ? QVariant(c.formaPgto->codigo) : QVariant()},
            {QStringLiteral("NSEQ"), n},
            {QStringLiteral("NPAR"), c.parcelas},
            {QStringLiteral("PARC"), QStringLiteral("%1/%2").arg(n).arg(c.parcelas)},
            {QStringLiteral("PRED"), due.value(n - 1)},
            {QStringLiteral("DEBIT"), QVariant(c.valor)},
            {QStringLiteral("HIST1"), c.observacao.left(50)},
            {QStringLiteral("PC"), QStringLiteral("0")},
        };
        QStringList cols, params;
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            cols << it.key();
            params << u':' + it.key();
        }
        kit::db::execute(tr,
                         QStringLiteral("insert into CONTASP (%1) values (%2)")
                             .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                         row);
        for (int centro : centros)
            kit::db::execute(tr,
                             QStringLiteral("insert into PAGARCENTROCUSTO (PCCCODIGO, PAGCODIGO, CCUCODIGO) "
                                            "values (:k, :p, :c)"),
                             {{QStringLiteral("k"), int(shell::takeKey(tr, shell::kPagarCentroCustoKey))},
                              {QStringLiteral("p"), key},
                              {QStringLiteral("c"), centro}});
        keys << key;
    }
    return keys;
}

QString alteracaoText(const payables::Title& t)
{
    return QStringLiteral("Alteração de Conta a Pagar - Número: ") + QString::number(t.codigo) +
           QStringLiteral(" - Plano de Contas: ") + t.plcon + QStringLiteral(" - Data: ") + plainDate(t.dtlan) +
           QStringLiteral(" - Fornecedor: ") + t.nomfor + QStringLiteral(" - Vencimento: ") + plainDate(t.pred) +
           QStringLiteral(" - Parcela: ") + t.parc + QStringLiteral(" - Documento: ") + t.numd +
           QStringLiteral(" - Histórico: ") + t.hist + QStringLiteral(" - ") + t.hist1 +
           QStringLiteral(" - Valor R$ ") + plainAmount(t.debit) + u'.';
}

void gravarAlteracao(kit::db::Transaction& tr, const registers::Context& ctx, ledger::EditedRow& conta,
                     const Alteracao& a)
{
    const int codigo = conta.asRead(QStringLiteral("CODIGO")).toInt();
    const std::optional<payables::Title> t = payables::readTitle(tr, codigo, true);
    if (!t)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    // the list refuses "Alterar" on an instalment with a payment; one paid on
    // another seat after the list was read is refused here, unchanged
    if (t->credi > Money())
        throw ledger::Refused(kAlterarComBaixa);
    // a value typed here must be above zero; the one read left as it is stays
    if (a.valor <= Money() && a.valor != Money::fromVariant(conta.asRead(QStringLiteral("DEBIT"))))
        throw ledger::Refused(kValorMaiorZero);
    QVariantMap v{
        {QStringLiteral("DTLAN"), a.dtlan},
        {QStringLiteral("NUMD"), a.documento.left(10)},
        {QStringLiteral("COMPETENCIA"), a.competencia.left(30)},
        {QStringLiteral("PEDIDO"), a.pedido ? QVariant(*a.pedido) : QVariant()},
        {QStringLiteral("DATAD"), a.emissao.isValid() ? QVariant(a.emissao) : QVariant()},
        {QStringLiteral("PRED"), a.vencimento},
        {QStringLiteral("DEBIT"), QVariant(a.valor)},
        {QStringLiteral("COD_FPGTO"), a.formaPgto ? QVariant(a.formaPgto->codigo) : QVariant()},
        {QStringLiteral("HIST1"), a.historico.left(50)},
        {QStringLiteral("HISTORICO"), a.comentarios},
    };
    // A form chosen is stored whole by its code, its name as the title keeps
    // it; a form cleared from the box goes with its name, which would
    // otherwise still list the title under it. A title stored without a
    // code keeps the name it has, which the box cannot show.
    if (a.formaPgto)
        v.insert(QStringLiteral("FORPGTO"), payables::payFormKept(a.formaPgto->descri));
    else if (!conta.asRead(QStringLiteral("COD_FPGTO")).isNull())
        v.insert(QStringLiteral("FORPGTO"), QVariant());
    conta.write(v);
    const std::optional<payables::Title> now = payables::readTitle(tr, codigo, false);
    registers::writeHistory(tr, ctx, kHistPagar, alteracaoText(*now));
}

}  // namespace finance::payablesc
