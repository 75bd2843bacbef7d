/*
 * Composes the receipt's sentence and date as plain strings, then lays them out in a header, a
 * title and a summary band. Only the company read touches the database; the report works from
 * values handed to its constructor, so the caller reads the company first. The logo control is the
 * one piece kept after construction, so that its picture can still be replaced.
 */
#include "finance/payables/PaymentReceipt.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/text/Format.h"
#include "shell/routines/AmountInWords.h"
#include "shell/routines/MonthDates.h"

#include <QFileInfo>

namespace finance::payables {

using namespace kit::report;

ReceiptCompany readReceiptCompany(kit::db::Transaction& tr)
{
    // The lowest CODIGO wins when the table holds several companies.
    kit::db::Query q(tr, QStringLiteral("select first 1 * from EMPRESA order by CODIGO"));
    q.open();
    ReceiptCompany c;
    // With no company row every field stays empty and no error is raised, so the receipt still
    // prints, with gaps in its sentence.
    if (q.eof())
        return c;
    auto s = [&](const char* f) { return q.field(QLatin1String(f)).asString(); };
    c.nome = s("NOME");
    c.endereco = s("ENDERECO");
    c.cnpj = s("CNPJ");
    c.bairro = s("BAIRRO");
    c.cidade = s("CIDADE");
    c.estado = s("ESTADO");
    return c;
}

QString receiptText(const ReceiptCompany& c, const Money& value, const QString& history)
{
    return QStringLiteral("Recebi (emos) de ") + c.nome + QStringLiteral(", ") + c.endereco +
           QStringLiteral(", CNPJ ") + c.cnpj + QStringLiteral(", ") + c.bairro + QStringLiteral(", ") + c.cidade +
           QStringLiteral(" - ") + c.estado + QStringLiteral(", o valor de R$ ") +
           kit::text::formatFloat(QStringLiteral("#0.00"), value) + QStringLiteral(" ( ") +
           shell::valorExtenso(value.toDouble()) + QStringLiteral(" ), referente a ") + history + u'.';
}

QString receiptDate(const QDate& paid, const QDate& today)
{
    // The fallback is chosen once, so day, month name and year come from the same date; an invalid
    // QDate would format as empty text.
    const QDate d = paid.isValid() ? paid : today;
    return d.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + shell::mesExtenso(d) + QStringLiteral(" de ") +
           d.toString(QStringLiteral("yyyy"));
}

RelRecibo::RelRecibo(const ReceiptCompany& company, const Title& t, const QDate& today, const QString& logoFile)
{
    page = PageSetup::a4();
    title = QStringLiteral("Recibo Contas a Pagar");
    const double width = 700;

    Band* RelCabec = addBand(BandKind::PageHeader, 70);
    auto* RelLogo = RelCabec->add<Image>(QRectF(0, 0, 140, 70));
    RelLogo->name = QStringLiteral("RelLogo");
    // The load is tried only when the file exists, and its result decides whether the control is
    // enabled. The company name keeps its fixed place at 150 either way.
    RelLogo->enabled = QFileInfo::exists(logoFile) && RelLogo->loadFile(logoFile);
    logo_ = RelLogo;
    Label* RelEmpresa = RelCabec->addLabel(QRectF(150, 20, width - 150, 24), company.nome, reportFont(14, true));
    RelEmpresa->name = QStringLiteral("RelEmpresa");

    Band* RLBand1 = addBand(BandKind::Title, 200);
    Label* heading = RLBand1->addLabel(QRectF(0, 20, width, 28), QStringLiteral("R E C I B O"), reportFont(18, true));
    heading->alignment = Qt::AlignHCenter;
    heading->autoSize = false;
    auto* RelTexto = RLBand1->add<Memo>(QRectF(0, 80, width, 20));
    RelTexto->name = QStringLiteral("RelTexto");
    RelTexto->font = reportFont(12);
    RelTexto->wordWrap = true;
    RelTexto->autoStretch = true;
    RelTexto->alignment = Qt::AlignJustify;
    RelTexto->setText(receiptText(company, t.debit, t.hist1));

    Band* RelRodape = addBand(BandKind::Summary, 160);
    // The line runs from 200 to 500 and the labels below from 150 to 550, so both centre on 350,
    // the middle of the 700 width.
    RelRodape->add<Shape>(QRectF(200, 70, 300, 1), Shape::Kind::HorzLine);
    auto centred = [&](double y, const QString& text, const char* name) {
        Label* l = RelRodape->addLabel(QRectF(150, y, 400, 18), text, reportFont(11));
        l->alignment = Qt::AlignHCenter;
        l->autoSize = false;
        l->name = QString::fromLatin1(name);
        return l;
    };
    centred(76, t.nomfor, "RelNomeFornecedor");
    centred(96, QStringLiteral(" "), "RelDocFornecedor");
    centred(130, receiptDate(t.dtpag, today), "RelData");
}

void RelRecibo::setLogoData(const QByteArray& bytes)
{
    // Clearing comes first because empty bytes skip the load, and the picture read from the file
    // would otherwise stay in the control.
    logo_->clear();
    logo_->enabled = !bytes.isEmpty() && logo_->loadData(bytes);
}

}  // namespace finance::payables
