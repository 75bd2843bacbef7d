/*
 * Gathers in one pass the rows a service-order layout prints from, so that the layout needs no
 * further query for them. ServiceOrderDocument::load reads the header, sales order, client, texts,
 * rooms and items, and then looks up the weight, and on request the picture, of each different
 * product among the items. The lookups pesoOf and pictureOf later answer from those two tables by
 * the item's product code. Missing rows become empty maps, which the column helpers read as "" or
 * 0.
 */
#include "printing/serviceorders/ServiceOrderDocument.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"
#include "sales/load/SoldKind.h"

#include <QSet>

namespace printing::serviceorders {

namespace {

// An empty map stands for "no row", so callers can ask for a column without testing first.
QVariantMap firstOf(const QVector<QVariantMap>& rows)
{
    return rows.isEmpty() ? QVariantMap() : rows.constFirst();
}

}  // namespace

// A memo that arrives as bytes is decoded as UTF-8; other values use their own text form.
QString columnText(const QVariantMap& row, const char* column)
{
    const QVariant v = row.value(QString::fromLatin1(column));
    if (v.isNull())
        return {};
    QString s = v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Absent, null or non-numeric values give 0, so a caller cannot tell them from a stored 0.
double columnNumber(const QVariantMap& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toDouble();
}

ServiceOrderDocument ServiceOrderDocument::load(const ServiceOrderPrintContext& ctx)
{
    ServiceOrderDocument d;
    // Nothing is written here, so the transaction ends in a rollback.
    kit::db::Transaction tr(*ctx.db, kit::db::EndAction::Rollback);
    using kit::report::queryRows;
    d.header = firstOf(queryRows(tr, QStringLiteral("select * from MOVENTREGA where CODIGO = :codigo"),
                                 {{QStringLiteral("codigo"), ctx.CODIGO}}));
    d.movped = firstOf(queryRows(tr, QStringLiteral("select * from MOVIMENTO where CODIGO = :codigo"),
                                 {{QStringLiteral("codigo"), ctx.N_VENDA}}));
    d.referencia = columnText(d.movped, "REFERENCIA");
    // The client code as typed in the editor: one that is no number finds no client.
    bool numeric = false;
    // Blanks around the code are allowed: " 45 " finds client 45, while "45A" or an empty field
    // leaves cliente empty.
    const int cliente = ctx.Edit5.trimmed().toInt(&numeric);
    if (numeric)
        d.cliente = firstOf(queryRows(tr, QStringLiteral("select * from CLIENTES where CLI_NUMERO = :cliente"),
                                      {{QStringLiteral("cliente"), cliente}}));
    d.osiImagem =
        kit::db::scalar(tr, QStringLiteral("select first 1 IMAGEM from OSI where PEDIDO = :codigo order by CODIGO"),
                        {{QStringLiteral("codigo"), ctx.CODIGO}})
            .toByteArray();
    d.textoEntrega = columnText(
        firstOf(queryRows(tr, QStringLiteral("select first 1 ENTREGA from TEXTOS order by CODIGO"))), "ENTREGA");
    // The logo in the context's company row comes first; the first EMPRESA row is read only when
    // that one is empty.
    d.logo = ctx.empresa.value(QStringLiteral("LOGO")).toByteArray();
    if (d.logo.isEmpty())
        d.logo = kit::db::scalar(tr, QStringLiteral("select first 1 LOGO from EMPRESA order by CODIGO")).toByteArray();

    const QVariantMap user{{QStringLiteral("u"), ctx.user}};
    d.rooms = queryRows(tr, QStringLiteral("select * from X_AMBIENTE where USUARIO = :u order by NOME, COD1"), user);
    d.items = queryRows(tr, QStringLiteral("select * from X_MOVITEMP where USUARIO = :u order by AMBIENTE, COD2, COD1"),
                        user);
    // The kind each item was sold as: a stone picked while out of use is
    // delivered, weighed, counted and sized as the stone it is.
    for (QVariantMap& i : d.items)
        i.insert(QStringLiteral("LINHA"), sales::soldKind(i.value(QStringLiteral("LINHA")).toString()));

    // The weights of the items' products only: the catalogue is never read whole.
    QSet<int> codes;
    // The set holds each code once, so a product used in ten items is looked up once. Codes that
    // are no whole number are skipped.
    for (const QVariantMap& i : d.items) {
        bool ok = false;
        const int code = i.value(QStringLiteral("COD_PRODUTO")).toString().trimmed().toInt(&ok);
        if (ok)
            codes.insert(code);
    }
    // IMAGEM is selected only when pictures are wanted, so the field may be read only under the
    // same test of CheckBox1 in the loop.
    kit::db::Query peso(tr, ctx.CheckBox1 ? QStringLiteral("select PESO, IMAGEM from PRODUTOS where CODIGO = :codigo")
                                          : QStringLiteral("select PESO from PRODUTOS where CODIGO = :codigo"));
    for (int code : codes) {
        peso.bind(QStringLiteral("codigo"), code);
        peso.open();
        // A code without a product row gets no entry, which pesoOf reports as none.
        if (!peso.eof()) {
            d.pesos.insert(code, peso.field(QStringLiteral("PESO")).asDouble());
            if (ctx.CheckBox1)
                d.pictures.insert(code, peso.field(QStringLiteral("IMAGEM")).asBytes());
        }
        // The same query serves the next code, so its result is closed before it is bound again.
        peso.close();
    }
    return d;
}

}  // namespace printing::serviceorders

namespace printing::serviceorders {

// None is different from 0: it tells that the code is no number or was not found. The code is
// parsed as in load, and the two must stay alike for the keys to match.
std::optional<double> ServiceOrderDocument::pesoOf(const QVariantMap& item) const
{
    bool ok = false;
    const int code = item.value(QStringLiteral("COD_PRODUTO")).toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const auto it = pesos.constFind(code);
    return it == pesos.constEnd() ? std::nullopt : std::optional<double>(*it);
}

// The pointer leads into the pictures table, so it holds only while this document lives and the
// table is unchanged. An empty picture counts as none.
const QByteArray* ServiceOrderDocument::pictureOf(const QVariantMap& item) const
{
    bool ok = false;
    const int code = item.value(QStringLiteral("COD_PRODUTO")).toString().trimmed().toInt(&ok);
    if (!ok)
        return nullptr;
    const auto it = pictures.constFind(code);
    return it == pictures.constEnd() || it->isEmpty() ? nullptr : &*it;
}

}  // namespace printing::serviceorders
