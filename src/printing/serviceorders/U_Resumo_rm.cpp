/*
 * Compares, class by class, what was ordered with what was delivered. The constructor does the
 * work: it reads the user's class rows, item rows and the client into memory, closes the
 * transaction, then lays out the bands. tAmbiente drives the detail band and tMovitemp1 the
 * sub-detail, whose filter keeps the items of the class now current. The hooks read both sources
 * at their current rows, so they only make sense while the report walks them.
 */
#include "printing/serviceorders/U_Resumo_rm.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/serviceorders/ServiceOrderDocument.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace printing::serviceorders {

using namespace kit::report;

QString itemClassCaption(const QString& linha)
{
    if (linha == QLatin1String("1"))
        return QStringLiteral("MATERIA PRIMA");
    if (linha == QLatin1String("2"))
        return QStringLiteral("PRODUTOS DE REVENDA");
    if (linha == QLatin1String("3"))
        return QStringLiteral("SERVIÇOS");
    if (linha == QLatin1String("4"))
        return QStringLiteral("MÃO DE OBRA");
    return {};
}

TF_Resumo_rm::TF_Resumo_rm(const ServiceOrderPrintContext& ctx) : ctx_(ctx)
{
    title = QStringLiteral("Comparativo");
    page = PageSetup::a4();
    page.margins(10, 10, 10, 10);
    {
        // The block ends the transaction before the layout starts. It only reads, so it ends in a
        // rollback, and the rows stay in the report's own sources for printing.
        kit::db::Transaction tr(*ctx_.db, kit::db::EndAction::Rollback);
        const QVariantMap u{{QStringLiteral("u"), ctx_.user}};
        tAmbiente.setRows(
            queryRows(tr, QStringLiteral("select * from X_AMBIENTE where USUARIO = :u order by COD1"), u));
        tMovitemp1.setRows(queryRows(
            tr, QStringLiteral("select * from X_MOVITEMP1 where USUARIO = :u order by AMBIENTE, JUNTA, COD1"), u));
        // The client is looked up only when Edit5 is a whole number: " 12 " gives 12, while an
        // empty text or "A12" leaves cliente_ empty, and with it the telephone, mobile and fax
        // values.
        bool numeric = false;
        const int code = ctx_.Edit5.trimmed().toInt(&numeric);
        if (numeric) {
            const auto rows = queryRows(tr, QStringLiteral("select * from CLIENTES where CLI_NUMERO = :c"),
                                        {{QStringLiteral("c"), code}});
            if (!rows.isEmpty())
                cliente_ = rows.first();
        }
    }
    // A4 is 210 mm wide; the margins of 10 on both sides leave 190.
    const double width = mm(190);

    Band* t = addBand(BandKind::PageHeader, 44, QStringLiteral("QRBand1"));
    t->addLabel(QRectF(0, 0, 480, 18), columnText(ctx_.empresa, "NOME"), reportFont(12, true))->name =
        QStringLiteral("lbEmpresa");
    Label* titulo = t->addLabel(QRectF(0, 22, 200, 16), QStringLiteral("COMPARATIVO"), reportFont(11, true));
    titulo->name = QStringLiteral("lbTitulo");
    t->addLabel(QRectF(200, 22, 20, 16), QStringLiteral("  "), reportFont(11, true));
    t->addLabel(QRectF(width - 180, 0, 40, 12), QStringLiteral("Data:"), reportFont(8, true));
    t->addLabel(QRectF(width - 140, 0, 70, 12), ctx_.MaskEdit1, reportFont(8))->name = QStringLiteral("lbData");
    t->addLabel(QRectF(width - 180, 14, 40, 12), QStringLiteral("Dt.Imp.:"), reportFont(8, true));
    t->add<SysData>(QRectF(width - 140, 14, 70, 12), SysData::Kind::Date)->font = reportFont(8);
    t->addLine(QRectF(0, 41, width, 1));

    Band* c = addBand(BandKind::Title, 36, QStringLiteral("QRBand2"));
    const QFont cap = reportFont(8, true);
    const QFont val = reportFont(8);
    const auto cli = [this](const char* col) { return columnText(cliente_, col); };
    // The values stop at their cells, short of the captions beside them.
    const auto value = [c, &val](const QRectF& r, const QString& text, const char* name) {
        Label* l = c->addLabel(r, text, val);
        l->name = QString::fromLatin1(name);
        l->overflow = TextControl::Overflow::Cut;
    };
    c->addLabel(QRectF(0, 2, 95, 13), QStringLiteral("Nome do Cliente:"), cap);
    value(QRectF(95, 2, 380, 13), ctx_.Edit2, "lbCliente");
    c->addLabel(QRectF(480, 2, 70, 13), QStringLiteral("Profissional"), cap);
    value(QRectF(550, 2, 168, 13), ctx_.DBLookupComboBox2, "lbProfissional");
    c->addLabel(QRectF(0, 18, 110, 13), QStringLiteral("Telefone............:"), cap);
    value(QRectF(110, 18, 150, 13), cli("CLI_TELEFONE"), "lbTelefone");
    c->addLabel(QRectF(270, 18, 45, 13), QStringLiteral("Celular:"), cap);
    value(QRectF(315, 18, 130, 13), cli("CLI_CELULAR"), "lbCelular");
    c->addLabel(QRectF(450, 18, 25, 13), QStringLiteral("Fax:"), cap);
    value(QRectF(475, 18, 130, 13), cli("CLI_FAX"), "lbFax");
    c->addLine(QRectF(0, 34, width, 1));

    // One class after another, its items under it.
    Band* classe = setDetail(&tAmbiente, 36, QStringLiteral("QRBand3"));
    Label* lbClasse = classe->addLabel(QRectF(0, 2, 300, 15), {}, reportFont(10, true, false, true));
    lbClasse->name = QStringLiteral("lbClasse");
    // The five figures 70 apart, the difference ending at the right margin.
    const double xs[] = {0, 80, width - 340, width - 270, width - 200, width - 130, width - 60};
    // xs, heads, names and cells share the index 0 to 6, so a column moved or added must change in
    // all of them and in both loops. From index 2 on the columns are figures, aligned right in
    // cells 60 wide.
    const char* heads[] = {"Código Prod.", "Descrição", "Qtde_P", "M2_P", "Qtde_V", "M2_V", "<>"};
    Label* hdM2P = nullptr;
    for (int i = 0; i < 7; ++i) {
        Label* h = classe->addLabel(QRectF(xs[i], 20, i == 1 ? 290 : 60, 13), QString::fromUtf8(heads[i]), cap);
        if (i >= 2)
            h->alignment = Qt::AlignRight, h->autoSize = false;
        if (i == 3)
            hdM2P = h;
    }
    // tAmbiente's NOME holds the class code, not a name. For "1" the M2_P heading shows; for the
    // others it is hidden, as the M2_P cell below it is.
    classe->beforePrint = [lbClasse, hdM2P, this](Band&, bool&) {
        const QString linha = tAmbiente.value(QStringLiteral("NOME")).toString();
        lbClasse->caption = itemClassCaption(linha);
        hdM2P->enabled = linha == QLatin1String("1");
    };

    // The filter compares with the class row current when it is evaluated, so one set of item rows
    // serves each class in turn. The codes are compared as text; an item whose class has no
    // X_AMBIENTE row does not print.
    tMovitemp1.setFilter([this](const QVariantMap& i) {
        return i.value(QStringLiteral("LINHA")).toString() == tAmbiente.value(QStringLiteral("NOME")).toString();
    });
    Band* item = addSubDetail(&tMovitemp1, 16, QStringLiteral("QRSubDetail1")).detail;
    Label* cells[7];
    const char* names[] = {"lbCodigo", "lbDescricao", "lbQtdeP", "lbM2P", "lbQtdeV", "lbM2V", "lbDiferenca"};
    for (int i = 0; i < 7; ++i) {
        cells[i] = item->addLabel(QRectF(xs[i], 1, i == 1 ? 290 : 60, 13), {}, val);
        cells[i]->name = QString::fromLatin1(names[i]);
        cells[i]->autoSize = false;
        if (i >= 2)
            cells[i]->alignment = Qt::AlignRight;
    }
    // cells is an array, so the capture copies its seven pointers and the hook can use them after
    // the constructor returns.
    item->beforePrint = [cells, this](Band&, bool&) {
        const auto v = [this](const char* col) { return tMovitemp1.value(QString::fromLatin1(col)); };
        const bool material = tAmbiente.value(QStringLiteral("NOME")).toString() == QLatin1String("1");
        // A null figure converts to 0, so an item with nothing delivered shows its whole order as
        // a negative difference.
        const double qtdeP = v("QTDE").toDouble(), qtdeV = v("QTDE_E").toDouble();
        const double m2P = material ? v("QTDE_M2").toDouble() : qtdeP;
        const double m2V = material ? v("QTDE_M2_E").toDouble() : qtdeV;
        cells[0]->caption = v("COD_PRODUTO").toString();
        cells[1]->caption = v("DESCRICAO").toString();
        // Raw material compares its m² pair; the other classes their units.
        cells[2]->caption = kit::text::floatToStr(qtdeP);
        cells[2]->enabled = !material;
        cells[3]->caption = kit::text::floatToStr(m2P);
        cells[3]->enabled = material;
        cells[4]->caption = kit::text::floatToStr(qtdeV);
        cells[4]->enabled = !material;
        cells[5]->caption = kit::text::floatToStr(m2V);
        // Delivered minus ordered, rounded before the sign is tested: in doubles, 0.3 less the sum
        // of 0.1 and 0.2 leaves a tiny negative remainder, which would turn an even line red. In
        // class "1", 10.5 m² ordered and 8.25 delivered give -2.25, red; in class "2", 4 units
        // against 4 give 0, blue.
        const double diff = kit::text::roundHalfUp(material ? m2V - m2P : qtdeV - qtdeP, 4);
        cells[6]->caption = layouts::fmt(QStringLiteral("########,0.00"), diff);
        cells[6]->color = diff >= 0 ? QColor(Qt::blue) : QColor(Qt::red);
    };
}

}  // namespace printing::serviceorders
