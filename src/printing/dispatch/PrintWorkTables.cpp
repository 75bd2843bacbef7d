#include "printing/dispatch/PrintWorkTables.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "sales/form/ScratchTables.h"
#include "sales/load/SoldKind.h"
#include "sales/summaries/ProductLines.h"

#include "schema/Shape.h"

#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"

#include <QHash>
#include <QSet>
#include <utility>

namespace printing {

using kit::text::Money;

namespace {

// Named as the statements keep their parameters (in capitals), so binding
// one for every row copies no name.
const QString kWorkUser = QStringLiteral("USUARIO");

// A text longer than its work column is cut to it, as the shop's tables
// always did, and told to the kit's recorder as a data set's fit is. The
// widths are the schema scripts' own, so a column widened there is taken
// whole here too.
QVariant fittedWorkText(const QString& table, const QString& column, int width, const QVariant& v)
{
    if (width > 0 && v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.size() > width) {
            kit::db::recordCut(kit::db::Cut{table, column, int(s.size()), width});
            return s.left(width);
        }
    }
    return v;
}

int workTextWidth(const QString& table, const QString& column)
{
    const schema::TableShape* t = schema::shapes().table(table);
    const schema::ColumnShape* c = t ? t->column(column) : nullptr;
    return c ? c->width : 0;
}

// One insert statement of a work table, prepared once for all its rows: the
// key from the table's generator, the user's code, then the columns given.
class WorkInsert {
public:
    WorkInsert(kit::db::Transaction& tr, const QString& table, const QStringList& columns, int user)
        : table_(table), columns_(columns), query_(tr), user_(user)
    {
        QStringList params;
        for (int i = 0; i < columns.size(); ++i) {
            names_ << QStringLiteral("C%1").arg(i);
            params << QLatin1Char(':') + names_.back();
            widths_ << workTextWidth(table, columns[i]);
        }
        const QString t = kit::db::checkedIdentifier(table);
        // every print writes the same work tables: the inserts stay prepared
        query_.setReuse(kit::db::Reuse::Keep);
        query_.setSql(QStringLiteral("insert into %1 (COD1, USUARIO, %2) values (gen_id(GEN_%1_ID, 1), :usuario, %3)")
                          .arg(t, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    }

    void insert(const QVariantMap& row)
    {
        query_.bind(kWorkUser, user_);
        for (int i = 0; i < columns_.size(); ++i)
            query_.bind(names_[i], fittedWorkText(table_, columns_[i], widths_[i], row.value(columns_[i])));
        query_.exec();
    }

private:
    QString table_;
    QStringList columns_;
    QStringList names_;    // the parameters, named once for every row
    QVector<int> widths_;  // the text columns' widths (0: not cut)
    kit::db::Query query_;
    int user_;
};

const QStringList kLineColumns{
    QStringLiteral("N_VENDAS"),     QStringLiteral("TIPO"),
    QStringLiteral("DATA"),         QStringLiteral("VENDEDOR"),
    QStringLiteral("CODCLI"),       QStringLiteral("COND_PGTO"),
    QStringLiteral("N_FABRICANTE"), QStringLiteral("COD_PRODUTO"),
    QStringLiteral("DESCRICAO"),    QStringLiteral("MARCA"),
    QStringLiteral("QTDE"),         QStringLiteral("QTDE_M2"),
    QStringLiteral("UM"),           QStringLiteral("UN"),
    QStringLiteral("TOTAL_VISTA"),  QStringLiteral("COMPRIMENTO"),
    QStringLiteral("LARGURA"),      QStringLiteral("AMBIENTE"),
    QStringLiteral("LINHA"),        QStringLiteral("QTDE_E"),
    QStringLiteral("QTDE_M2_E"),    QStringLiteral("COMPRIMENTO_E"),
    QStringLiteral("LARGURA_E"),    QStringLiteral("HIST_MOD3"),
    QStringLiteral("COD2"),         QStringLiteral("PRECO_UNIT"),
};

}  // namespace

std::optional<int> orderNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    const int n = t.toInt();
    return n > 0 ? std::optional<int>(n) : std::nullopt;
}

namespace {

// The columns of the items the fills read, the memos left out: a memo costs
// a read of its own per row.
const QStringList& itemColumns()
{
    static const QStringList columns = [] {
        QStringList c = sales::productItemColumns() + kLineColumns;
        c << QStringLiteral("COD1") << QStringLiteral("JUNTA") << QStringLiteral("DESCRICAO1")
          << QStringLiteral("ID_FRETE") << QStringLiteral("ITEM_SERV");
        c.removeAll(QStringLiteral("HIST_MOD3"));
        c.removeDuplicates();
        return c;
    }();
    return columns;
}

}  // namespace

QVector<QVariantMap> PrintWorkTables::itemsOf(const kit::db::DataSet& form)
{
    return layouts::kindsAsSold(kit::report::rowsOf(form, itemColumns()));
}

QVector<QVariantMap> PrintWorkTables::items(ItemOrder order) const
{
    static const QString columns = itemColumns().join(QStringLiteral(", "));
    QString orderBy = QStringLiteral("AMBIENTE, COD2, COD1");
    if (order == ItemOrder::ByRoomSet)
        orderBy = QStringLiteral("AMBIENTE, JUNTA, COD1");
    else if (order == ItemOrder::ByRoomSetKind)
        orderBy = QStringLiteral("AMBIENTE, JUNTA, %1, COD2, COD1").arg(sales::soldKindOf(QStringLiteral("LINHA")));
    return layouts::kindsAsSold(kit::report::queryRows(
        tr_, QStringLiteral("select %1 from X_MOVITEMP where USUARIO = :usuario order by %2").arg(columns, orderBy),
        {{kWorkUser, user_}}));
}

Money PrintWorkTables::buildRooms(const QVector<QVariantMap>& items)
{
    sales::ScratchTables(tr_, user_).clear(sales::ScratchTable::Rooms);
    WorkInsert room(tr_, QStringLiteral("X_AMBIENTE"), {QStringLiteral("NOME")}, user_);
    Money freight;
    QSet<QString> seen;
    bool seenNone = false;
    for (const QVariantMap& item : items) {
        freight += Money::fromVariant(item.value(QStringLiteral("ID_FRETE")));
        const QVariant name = item.value(QStringLiteral("AMBIENTE"));
        if (name.isNull()) {
            if (seenNone)
                continue;
            seenNone = true;
        } else {
            // exact: the rooms as the seller typed them, case included
            if (seen.contains(name.toString()))
                continue;
            seen.insert(name.toString());
        }
        room.insert({{QStringLiteral("NOME"), name}});
    }
    return freight;
}

void PrintWorkTables::clearLines()
{
    sales::ScratchTables(tr_, user_).clear(sales::ScratchTable::Items2);
}

void PrintWorkTables::writeLines(const std::vector<PrintedLine>& lines)
{
    WorkInsert insert(tr_, QStringLiteral("X_MOVITEMP2"), kLineColumns, user_);
    for (const PrintedLine& line : lines) {
        QVariantMap row = line.columns;
        row.insert(QStringLiteral("TOTAL_VISTA"), QVariant(line.total));
        row.insert(QStringLiteral("HIST_MOD3"), line.text);
        insert.insert(row);
    }
}

InstalmentPlan PrintWorkTables::buildInstalments(std::optional<int> order, Money entrySoFar)
{
    InstalmentPlan plan;
    plan.entry = entrySoFar;
    sales::ScratchTables(tr_, user_).clear(sales::ScratchTable::Instalments);
    if (!order)
        return plan;
    const QVector<QVariantMap> receivables = kit::report::queryRows(
        tr_,
        QStringLiteral("select SEQU, DTVEN, VALOR_PA, FPGTO from CONTASR where C_VENDA = :venda and SEQU <> 99 "
                       "order by SEQU"),
        {{QStringLiteral("venda"), *order}});
    if (receivables.isEmpty())
        return plan;
    QHash<qint64, QString> forms;
    for (const QVariantMap& f : kit::report::queryRows(tr_, QStringLiteral("select CODIGO, DESCRI from TABDESH")))
        forms.insert(f.value(QStringLiteral("CODIGO")).toLongLong(), f.value(QStringLiteral("DESCRI")).toString());

    WorkInsert insert(
        tr_, QStringLiteral("X_PARCETEMP"),
        {QStringLiteral("PARCELA"), QStringLiteral("VENCIMENTO"), QStringLiteral("VALOR"), QStringLiteral("FPGTO")},
        user_);
    for (const QVariantMap& r : receivables) {
        const int sequ = r.value(QStringLiteral("SEQU")).toInt();
        const Money value = Money::fromVariant(r.value(QStringLiteral("VALOR_PA")));
        if (sequ == 0) {
            plan.entry = value;
            plan.entryFound = true;
            continue;
        }
        // a receivable whose payment form is gone prints none, never the
        // form of the instalment before it
        // the receivable keeps the form's code as text ("1", "01")
        bool isCode = false;
        const qint64 code = r.value(QStringLiteral("FPGTO")).toString().trimmed().toLongLong(&isCode);
        const QString form = isCode ? forms.value(code) : QString();
        insert.insert({{QStringLiteral("PARCELA"), kit::text::zeroPad(sequ, 2)},
                       {QStringLiteral("VENCIMENTO"), r.value(QStringLiteral("DTVEN"))},
                       {QStringLiteral("VALOR"), QVariant(value)},
                       {QStringLiteral("FPGTO"), form}});
        ++plan.instalments;
    }
    return plan;
}

void PrintWorkTables::buildProducts()
{
    buildProducts(items());
}

void PrintWorkTables::buildProducts(QVector<QVariantMap> items, sales::ProductLineOptions options)
{
    // by product, each product's items in the order they were entered
    options.order = sales::ProductItemOrder::SortByCodeThenKey;
    sales::writeProductLines(tr_, user_, std::move(items), options);
}

}  // namespace printing
