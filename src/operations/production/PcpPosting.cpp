#include "operations/production/PcpPosting.h"

#include "kit/db/DataSet.h"
#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

#include <cmath>

namespace operations::production {

using kit::db::Query;
using kit::db::Transaction;
using kit::ui::prompts;

bool isManualService(qint64 servico)
{
    return servico >= kManualServiceOffset && servico <= kManualServiceOffset + 990999;
}

namespace {

template <class Row>
PcpLine lineFrom(const Row& r)
{
    PcpLine l;
    l.codigo = r.field(QStringLiteral("CODIGO")).asInt();
    l.op = r.field(QStringLiteral("OP")).asInt();
    l.opd = r.field(QStringLiteral("OPD")).asString();
    l.cpcp = r.field(QStringLiteral("CPCP")).asInt();
    l.codcli = r.field(QStringLiteral("CODCLI")).asInt();
    l.nomcli = r.field(QStringLiteral("NOMCLI")).asString();
    l.linha = r.field(QStringLiteral("LINHA")).asString().trimmed();
    l.servico = r.field(QStringLiteral("SERVICO")).value().toLongLong();
    l.dservico = r.field(QStringLiteral("DSERVICO")).asString();
    l.qtde = r.field(QStringLiteral("QTDE")).asDouble();
    l.un = r.field(QStringLiteral("UN")).asString().trimmed();
    l.valor = r.field(QStringLiteral("VALOR")).asDouble();
    l.tcerra = r.field(QStringLiteral("TCERRA")).asInt();
    l.tacaba = r.field(QStringLiteral("TACABA")).asInt();
    return l;
}

// Takes the line and every line of its plan with the same kind and service
// (they share their postings) in one statement; a seat that waited for
// another seat's posting takes them again once that posting commits.
void takeSharingLines(Transaction& tr, const PcpLine& line)
{
    kit::db::takeRows(tr,
                      QStringLiteral("update PCP1 set CODIGO = CODIGO where CPCP = :plan and LINHA = :linha "
                                     "and SERVICO = :servico order by CODIGO"),
                      {{QStringLiteral("plan"), line.cpcp},
                       {QStringLiteral("linha"), line.linha},
                       {QStringLiteral("servico"), line.servico}});
}

}  // namespace

PcpLine PcpLine::fromRow(const kit::db::DataSet& ds)
{
    return lineFrom(ds);
}

std::optional<PcpLine> PcpLine::read(Transaction& tr, int codigo)
{
    Query q(tr, QStringLiteral("select * from PCP1 where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    return lineFrom(q);
}

QString planListSql(const PlanFilter& f, QVariantMap& params)
{
    QString sql = QStringLiteral("select * from PCP where 1 = 1");
    if (f.state == PlanFilter::State::Open)
        sql += QStringLiteral(" and LANCADO is null");
    else if (f.state == PlanFilter::State::Finalised)
        sql += QStringLiteral(" and LANCADO = '1'");
    if (f.os) {
        sql += QStringLiteral(" and OP = :os");
        params.insert(QStringLiteral("os"), *f.os);
    }
    if (!f.pedido.isEmpty()) {
        sql += QStringLiteral(" and upper(OPD) containing :pedido");
        params.insert(QStringLiteral("pedido"), f.pedido.toUpper());
    }
    if (!f.cliente.isEmpty()) {
        sql += QStringLiteral(" and upper(NOMCLI) containing :cliente");
        params.insert(QStringLiteral("cliente"), f.cliente.toUpper());
    }
    if (f.from && f.to) {
        sql += QStringLiteral(" and DATA between :de and :ate");
        params.insert(QStringLiteral("de"), *f.from);
        params.insert(QStringLiteral("ate"), *f.to);
    }
    return sql + QStringLiteral(" order by CODIGO");
}

double postedQuantity(Transaction& tr, const PcpLine& line)
{
    // Each posting filled the one quantity column its line called for; the
    // service lines the system makes have no unit and post in QTDE_SE_UN,
    // which counts too, so no line is ever posted beyond its quantity.
    const QVariant v = kit::db::scalar(
        tr,
        QStringLiteral("select sum(coalesce(QTDE_CERRA, 0) + coalesce(QTDE_ACABA, 0) + coalesce(QTDE_SE_UN, 0)) "
                       "from PCP_MOV where OP = :op and LINHA = :linha and SERVICO = :servico"),
        {{QStringLiteral("op"), line.cpcp},
         {QStringLiteral("linha"), line.linha},
         {QStringLiteral("servico"), line.servico}});
    return v.isNull() ? 0.0 : v.toDouble();
}

double remainingQuantity(Transaction& tr, const PcpLine& line)
{
    return kit::text::roundHalfUp(line.qtde - postedQuantity(tr, line), 4);
}

bool quantityFits(double posted, double typed, double lineQtde)
{
    // Compared at the box's hundredths, so the exact remaining is accepted.
    return std::llround((posted + typed) * 10000.0) <= std::llround(lineQtde * 10000.0);
}

PcpPosting::PcpPosting(kit::db::Database& db) : db_(db) {}

std::optional<int> PcpPosting::post(const PcpLine& shown, const WorkPosting& work)
{
    if (work.minutes <= 0 || work.qtde <= 0) {
        prompts().information(kQtdeTempoInvalida);
        return std::nullopt;
    }
    if (!prompts().confirm(QStringLiteral("Confirma o Lançamento de produção para ") + work.employee.nome +
                           QStringLiteral("?")))
        return std::nullopt;

    Transaction tr(db_);
    tr.start();
    // The line, and the lines of the plan that share its postings, are taken
    // before their posted total is read: a seat posting on them at the same
    // moment waits here until this one has written, then reads the total
    // with this posting in it, so together they never post past the line.
    takeSharingLines(tr, shown);
    // The stored line, not the screen's copy: another seat may have posted.
    const std::optional<PcpLine> stored = PcpLine::read(tr, shown.codigo);
    if (!stored) {
        tr.rollback();
        prompts().information(kQtdeInvalida);
        return std::nullopt;
    }
    const PcpLine& line = *stored;
    if (!quantityFits(postedQuantity(tr, line), work.qtde, line.qtde)) {
        tr.rollback();
        prompts().information(kQtdeInvalida);
        return std::nullopt;
    }
    const int codigo = static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_PCP_MOV_ID")));
    QString qtdeColumn = QStringLiteral("QTDE_SE_UN");
    QString minuteColumn = QStringLiteral("TACABA");
    if (line.sawing()) {
        qtdeColumn = QStringLiteral("QTDE_CERRA");
        minuteColumn = QStringLiteral("TCERRA");
    } else if (line.un.compare(QLatin1String("ML"), Qt::CaseInsensitive) == 0) {
        qtdeColumn = QStringLiteral("QTDE_ACABA");
    }
    const double valor = line.qtde != 0 ? line.valor / line.qtde * work.qtde : 0.0;
    kit::db::execute(
        tr,
        QStringLiteral("insert into PCP_MOV (CODIGO, OP, OPD, CPCP, DATA, CODEXEC, EXEC, TIPO, LINHA, SERVICO, "
                       "DSERVICO, %1, %2, VALOR) values (:codigo, :op, :opd, :cpcp, :data, :codexec, :exec, "
                       ":linha, :linha, :servico, :dservico, :qtde, :minutos, :valor)")
            .arg(qtdeColumn, minuteColumn),
        {{QStringLiteral("codigo"), codigo},
         {QStringLiteral("op"), line.cpcp},
         {QStringLiteral("opd"), line.opd},
         {QStringLiteral("cpcp"), line.codigo},
         {QStringLiteral("data"), work.data},
         {QStringLiteral("codexec"), work.employee.codigo},
         {QStringLiteral("exec"), work.employee.nome},
         {QStringLiteral("linha"), line.linha},
         {QStringLiteral("servico"), line.servico},
         {QStringLiteral("dservico"), line.dservico},
         {QStringLiteral("qtde"), work.qtde},
         {QStringLiteral("minutos"), work.minutes},
         {QStringLiteral("valor"), valor}});
    // Raised where it is stored: two seats posting at once both count.
    kit::db::execute(tr,
                     QStringLiteral("update PCP1 set %1 = coalesce(%1, 0) + :m where CODIGO = :c").arg(minuteColumn),
                     {{QStringLiteral("m"), work.minutes}, {QStringLiteral("c"), line.codigo}});
    if (!kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, kGravacaoFalhou))
        return std::nullopt;
    prompts().information(QStringLiteral("Produção lançada com sucesso"));
    return codigo;
}

bool PcpPosting::removePosting(int movCodigo, const QString& employeeName)
{
    if (!prompts().confirm(QStringLiteral("Confirma a Exclusão deste Lançamento") + employeeName + QStringLiteral("?")))
        return false;
    Transaction tr(db_);
    tr.start();
    Query mov(tr, QStringLiteral("select CPCP, TCERRA, TACABA from PCP_MOV where CODIGO = :c"));
    mov.bind(QStringLiteral("c"), movCodigo);
    mov.open();
    if (mov.eof()) {
        // Removed by another seat while the question was on screen.
        tr.rollback();
        prompts().information(kit::db::kRowGoneText);
        return false;
    }
    // The posting's own line, whichever line the screen stands on.
    const std::optional<PcpLine> line = PcpLine::read(tr, mov.field(QStringLiteral("CPCP")).asInt());
    const int lineMinutes = line ? line->minutes() : 0;
    if (lineMinutes < 1) {
        tr.rollback();
        prompts().information(QStringLiteral("O Relacionamento do Lançamento não Confere"));
        return false;
    }
    const int postingMinutes = mov.field(line->sawing() ? QStringLiteral("TCERRA") : QStringLiteral("TACABA")).asInt();
    mov.close();
    if (lineMinutes != postingMinutes) {
        // Nothing stays held while the user reads the question.
        tr.rollback();
        if (!prompts().confirm(
                QStringLiteral("Os valores para este relacionamento não confere, vai excluir mesmo assim?")))
            return false;
        tr.start();
    }
    const QString column = line->sawing() ? QStringLiteral("TCERRA") : QStringLiteral("TACABA");
    kit::db::execute(tr, QStringLiteral("update PCP1 set %1 = coalesce(%1, 0) - :m where CODIGO = :c").arg(column),
                     {{QStringLiteral("m"), postingMinutes}, {QStringLiteral("c"), line->codigo}});
    const int gone = kit::db::execute(tr, QStringLiteral("delete from PCP_MOV where CODIGO = :c"),
                                      {{QStringLiteral("c"), movCodigo}});
    if (gone != 1) {
        // Removed meanwhile by another seat: its minutes were already taken
        // off, and nothing is taken off twice.
        tr.rollback();
        prompts().information(kit::db::kRowGoneText);
        return false;
    }
    if (!kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, kGravacaoFalhou))
        return false;
    prompts().information(QStringLiteral("Exclusão lançada com sucesso"));
    return true;
}

bool PcpPosting::removeManualLine(int lineCodigo)
{
    Transaction tr(db_);
    tr.start();
    const std::optional<PcpLine> line = PcpLine::read(tr, lineCodigo);
    if (!line) {
        tr.rollback();
        prompts().information(kit::db::kRowGoneText);
        return false;
    }
    if (!isManualService(line->servico) || line->tacaba != 0) {
        tr.rollback();
        return false;
    }
    // Posted on or removed by another seat since it was read: nothing goes.
    return kit::ui::writeOrTell(
        tr,
        [&] {
            kit::db::updateOne(tr, QStringLiteral("delete from PCP1 where CODIGO = :c and coalesce(TACABA, 0) = 0"),
                               {{QStringLiteral("c"), lineCodigo}}, kit::db::kRowChangedText);
        },
        kit::ui::KeepOpen::No, kGravacaoFalhou);
}

int PcpPosting::addManualLine(const PcpLine& from, qint64 catalogueCode, const QString& descricao, double qtde,
                              kit::text::Money valor)
{
    Transaction tr(db_);
    const int codigo = static_cast<int>(kit::db::nextValue(tr, QStringLiteral("GEN_PCP1_ID")));
    kit::db::execute(tr,
                     QStringLiteral("insert into PCP1 (CODIGO, OP, OPD, CPCP, CODCLI, NOMCLI, LINHA, DATA, SERVICO, "
                                    "DSERVICO, QTDE, VALOR) values (:codigo, :op, :opd, :cpcp, :codcli, :nomcli, "
                                    "'3', :data, :servico, :dservico, :qtde, :valor)"),
                     {{QStringLiteral("codigo"), codigo},
                      {QStringLiteral("op"), from.op},
                      {QStringLiteral("opd"), from.opd},
                      {QStringLiteral("cpcp"), from.cpcp},
                      {QStringLiteral("codcli"), from.codcli},
                      {QStringLiteral("nomcli"), from.nomcli},
                      {QStringLiteral("data"), QDate::currentDate()},
                      {QStringLiteral("servico"), catalogueCode + kManualServiceOffset},
                      // Whole, as the lines the plan makes from the catalogue
                      // (the line takes a product's whole description).
                      {QStringLiteral("dservico"), descricao.left(120)},
                      {QStringLiteral("qtde"), qtde},
                      {QStringLiteral("valor"), valor}});
    if (!kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, kGravacaoFalhou))
        return 0;
    return codigo;
}

bool PcpPosting::finalise(int planCodigo)
{
    if (!prompts().confirm(QStringLiteral("Confirma o Finalização deste PCP?")))
        return false;
    Transaction tr(db_);
    // A plan another seat deleted meanwhile is refused, not reported done.
    if (!kit::ui::writeOrTell(
            tr,
            [&] {
                kit::db::updateOne(tr, QStringLiteral("update PCP set LANCADO = '1' where CODIGO = :c"),
                                   {{QStringLiteral("c"), planCodigo}});
            },
            kit::ui::KeepOpen::No, kGravacaoFalhou))
        return false;
    prompts().information(QStringLiteral("Finalizado com sucesso"));
    return true;
}

}  // namespace operations::production
