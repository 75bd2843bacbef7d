#include "sales/summaries/ProductLines.h"

#include "sales/form/ScratchTables.h"
#include "sales/load/SoldKind.h"

#include "kit/db/Field.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace sales {

using kit::text::Money;

namespace {

// Taken from the item the line last merged (the line shows the last item's
// room, price and composition).
const QStringList& productCopiedColumns()
{
    static const QStringList columns = {
        QStringLiteral("TIPO"),
        QStringLiteral("DATA"),
        QStringLiteral("VENDEDOR"),
        QStringLiteral("CODCLI"),
        QStringLiteral("COND_PGTO"),
        QStringLiteral("N_FABRICANTE"),
        QStringLiteral("COD_PRODUTO"),
        QStringLiteral("DESCRICAO1"),
        QStringLiteral("MARCA"),
        QStringLiteral("UM"),
        QStringLiteral("ICMS"),
        QStringLiteral("TOTAL_ICMS"),
        QStringLiteral("PRECO_UNIT"),
        QStringLiteral("PRECO_VISTA"),
        QStringLiteral("PRECO_PRAZO"),
        QStringLiteral("DESCONTO"),
        QStringLiteral("AMBIENTE"),
        QStringLiteral("MAODEOBRA"),
        QStringLiteral("GRUPO"),
        QStringLiteral("LINHA"),
        QStringLiteral("PR_FRETE"),
        QStringLiteral("PR_ICMS_D"),
        QStringLiteral("PR_CUSTO_PRODUCAO"),
        QStringLiteral("PR_CUSTO_FIXO"),
        QStringLiteral("PR_CUSTO_INSUMOS"),
        QStringLiteral("PR_GANHO_LIQ"),
        QStringLiteral("PR_CUSTO"),
    };
    return columns;
}

// Added up over the items of one product.
const QStringList& productSummedColumns()
{
    static const QStringList columns = {
        QStringLiteral("QTDE"), QStringLiteral("QTDE_M2"),     QStringLiteral("QTDE_E"),  QStringLiteral("QTDE_M2_E"),
        QStringLiteral("GL"),   QStringLiteral("COMPRIMENTO"), QStringLiteral("LARGURA"),
    };
    return columns;
}

const QString kProductCode = QStringLiteral("COD_PRODUTO");
const QString kProductKey = QStringLiteral("COD1");

struct ProductLine {
    QVariant description;
    const QVariantMap* last = nullptr;  // the item merged last: the copied columns
    std::vector<double> summed;         // by productSummedColumns()
    Money total;
    double loss = 0;  // the product's PERDA, percent
};

void sortByCodeThenKey(QVector<QVariantMap>& items)
{
    // each item's code and key read once, not at every comparison
    struct Place {
        QString code;
        qint64 key;
        qsizetype index;
    };
    std::vector<Place> places;
    places.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        places.push_back({items[i].value(kProductCode).toString(), items[i].value(kProductKey).toLongLong(), i});
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.code != b.code)
            return a.code < b.code;
        return a.key < b.key;
    });
    QVector<QVariantMap> sorted;
    sorted.reserve(items.size());
    for (const Place& p : places)
        sorted.push_back(std::move(items[p.index]));
    items = std::move(sorted);
}

// The catalogue's description of a product, whole (the work column is as
// wide as the catalogue's); null when the product is not in the catalogue or
// has none (the line keeps no description, as it always did).
class CatalogueDescriptions {
public:
    explicit CatalogueDescriptions(kit::db::Transaction& tr)
        : query_(tr, QStringLiteral("select DESCRICAO, PERDA from PRODUTOS where CODIGO = :codigo"))
    {}

    // The description; `loss` takes the product's PERDA (0 for a product
    // not in the catalogue).
    QVariant of(const QString& productCode, double& loss)
    {
        loss = 0;
        bool numeric = false;
        const int code = productCode.trimmed().toInt(&numeric);
        if (!numeric || code <= 0)
            return {};
        query_.bind(QStringLiteral("codigo"), code);
        query_.open();
        QString description;
        if (!query_.eof()) {
            description = query_.field(QStringLiteral("DESCRICAO")).asString();
            loss = query_.field(QStringLiteral("PERDA")).asDouble();
        }
        query_.close();
        return description.isEmpty() ? QVariant() : QVariant(description);
    }

private:
    kit::db::Query query_;
};

std::vector<ProductLine> mergedLines(kit::db::Transaction& tr, const QVector<QVariantMap>& items,
                                     const ProductLineOptions& options)
{
    std::vector<ProductLine> lines;
    CatalogueDescriptions catalogue(tr);
    QString previous;
    for (const QVariantMap& item : items) {
        if (options.installationOnly && item.value(QStringLiteral("LINHA")).toString() != QLatin1String("4"))
            continue;
        const QString code = item.value(kProductCode).toString();
        if (lines.empty() || code != previous) {
            lines.emplace_back();
            // every item of a line has the same product: its description is read once
            lines.back().description = catalogue.of(code, lines.back().loss);
            lines.back().summed.assign(size_t(productSummedColumns().size()), 0.0);
            previous = code;
        }
        ProductLine& line = lines.back();
        line.last = &item;
        for (int i = 0; i < productSummedColumns().size(); ++i)
            line.summed[size_t(i)] += kit::db::Field(item.value(productSummedColumns()[i])).asDouble();
        Money total = kit::db::Field(item.value(QStringLiteral("TOTAL_VISTA"))).money();
        if (options.discountPercent != 0)
            total = total - total.percent(options.discountPercent);
        if (options.withLoss)
            total = total + total.percent(line.loss);
        line.total += total;
    }
    return lines;
}

void insertKindRow(kit::db::Query& insert, int user, const QString& kind)
{
    insert.bind(QStringLiteral("nome"), kind);
    insert.bind(QStringLiteral("usuario"), user);
    insert.exec();
}

}  // namespace

const QStringList& productItemColumns()
{
    static const QStringList columns = [] {
        QStringList c = productCopiedColumns() + productSummedColumns();
        c << kProductKey << QStringLiteral("TOTAL_VISTA");
        return c;
    }();
    return columns;
}

QVector<QVariantMap> scratchProductItems(kit::db::Transaction& tr, int user)
{
    // the columns the lines take, the memos left out: a memo costs a read of
    // its own per row
    static const QString columns = productItemColumns().join(QStringLiteral(", "));
    // in product-code order, equal codes meet; the key keeps the order of
    // equal codes (and so whose room the line shows) the same at every print
    return kit::report::queryRows(
        tr,
        QStringLiteral("select %1 from X_MOVITEMP where USUARIO = :usuario order by COD_PRODUTO, COD1").arg(columns),
        {{QStringLiteral("usuario"), user}});
}

int writeProductLines(kit::db::Transaction& tr, int user, QVector<QVariantMap> items, const ProductLineOptions& options)
{
    if (options.order == ProductItemOrder::SortByCodeThenKey)
        sortByCodeThenKey(items);
    // An item picked while its product was out of use keeps "5" in the
    // seat's rows until the document is loaded again: its line is the
    // stone's, under the stones' kind, as after the load.
    for (QVariantMap& item : items) {
        const auto kind = item.find(QStringLiteral("LINHA"));
        if (kind != item.end() && !kind->isNull())
            *kind = soldKind(kind->toString());
    }
    ScratchTables scratch(tr, user);
    scratch.clear(ScratchTable::Items1);
    scratch.clear(ScratchTable::Rooms);
    std::vector<ProductLine> lines = mergedLines(tr, items, options);

    const QStringList& copied = productCopiedColumns();
    const QStringList& summed = productSummedColumns();
    QStringList columns = copied + summed;
    columns << QStringLiteral("DESCRICAO") << QStringLiteral("TOTAL_VISTA");
    QStringList names;
    QStringList params;
    for (int i = 0; i < columns.size(); ++i) {
        names << QStringLiteral("C%1").arg(i);  // in capitals, as bound: no copy per row
        params << QLatin1Char(':') + names.back();
    }
    kit::db::Query insert(tr, QStringLiteral("insert into X_MOVITEMP1 (COD1, USUARIO, %1) "
                                             "values (gen_id(GEN_X_MOVITEMP1_ID, 1), :usuario, %2)")
                                  .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // written at every print: the work tables' inserts stay prepared
    insert.setReuse(kit::db::Reuse::Keep);
    QSet<QString> kinds;
    for (const ProductLine& line : lines) {
        insert.bind(QStringLiteral("usuario"), user);
        int i = 0;
        for (const QString& c : copied)
            insert.bind(names[i++], line.last->value(c));
        for (const double sum : line.summed)
            insert.bind(names[i++], sum);
        insert.bind(names[i++], line.description);
        insert.bind(names[i++], QVariant(line.total));
        insert.exec();
        kinds.insert(line.last->value(QStringLiteral("LINHA")).toString());
    }

    // The layout groups the lines under their kind: a kind without a line
    // prints no group. The installation summary always shows its one group,
    // even empty, so the client sees there is no installation to charge.
    kit::db::Query kind(tr, QStringLiteral("insert into X_AMBIENTE (COD1, NOME, USUARIO) "
                                           "values (gen_id(GEN_X_AMBIENTE_ID, 1), :nome, :usuario)"));
    kind.setReuse(kit::db::Reuse::Keep);
    if (options.kindRows == ProductKindRows::InstallationAlways) {
        insertKindRow(kind, user, QStringLiteral("4"));
    } else if (options.kindRows == ProductKindRows::MaterialsHeld) {
        if (kinds.contains(QStringLiteral("1")))
            insertKindRow(kind, user, QStringLiteral("1"));
    } else {
        for (const char* k : {"1", "2", "3", "4"})
            if (kinds.contains(QLatin1String(k)))
                insertKindRow(kind, user, QString::fromLatin1(k));
    }
    return static_cast<int>(lines.size());
}

}  // namespace sales
