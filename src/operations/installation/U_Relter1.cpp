/*
 * Lays out the printed installers' list: a title band with company, time, date and page number,
 * then one framed block per row. The constructor places the fixed parts and creates three empty
 * labels, and detailBeforePrint fills them from the current row before each block prints.
 */
#include "operations/installation/U_Relter1.h"

#include "kit/report/Units.h"

namespace operations::installation {

using namespace kit::report;

TF_Relter1::TF_Relter1(QVector<QVariantMap> installers, const QString& companyName) : rows_(std::move(installers))
{
    page = PageSetup::a4();
    title = QStringLiteral("Relação de Tercerizados");
    Band* head = addBand(BandKind::Title, mm(16), QStringLiteral("QRBand1"));
    head->addLabel(QRectF(0, 0, mm(120), mm(6)), companyName, reportFont(12, true));
    Label* t = head->addLabel(QRectF(0, mm(8), mm(120), mm(6)), QStringLiteral("Relação de Tercerizados"),
                              reportFont(11, true));
    t->name = QStringLiteral("QRLabelTitulo");
    head->add<SysData>(QRectF(mm(140), 0, mm(45), mm(5)), SysData::Kind::Time);
    head->add<SysData>(QRectF(mm(140), mm(5), mm(45), mm(5)), SysData::Kind::Date);
    head->add<SysData>(QRectF(mm(140), mm(10), mm(45), mm(5)), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));

    // The band keeps working from the address of rows_, so the rows must live as long as the
    // report. The band is 20 mm high and its frame 19 mm, which leaves a 1 mm gap between blocks.
    Band* detail = setDetail(&rows_, mm(20), QStringLiteral("QRBand2"));
    detail->addFrame(QRectF(0, 0, mm(190), mm(19)));
    nome_ = detail->addLabel(QRectF(mm(2), mm(1), mm(185), mm(5)), {});
    nome_->name = QStringLiteral("QRLabelNome");
    endereco_ = detail->addLabel(QRectF(mm(2), mm(7), mm(185), mm(5)), {});
    endereco_->name = QStringLiteral("QRLabelEndereco");
    // The last of three 5 mm lines: starting at 13 mm it ends at 18 mm, inside the 19 mm frame.
    fones_ = detail->addLabel(QRectF(mm(2), mm(13), mm(185), mm(5)), {});
    fones_->name = QStringLiteral("QRLabelFones");
    // A long address or e-mail stops inside the installer's frame.
    for (kit::report::Label* l : {nome_, endereco_, fones_})
        l->overflow = kit::report::Label::Overflow::Cut;
    detail->onBeforePrint(this, &TF_Relter1::detailBeforePrint);
}

void TF_Relter1::detailBeforePrint(Band&, bool&)
{
    // Reads from the row rows_ stands on, so the captions depend on the report having moved it
    // first. Separators are printed even around missing values; code 7 with name ANA gives
    // "CODIGO/NOME: 7 - ANA".
    auto v = [this](const char* f) { return rows_.value(QLatin1String(f)).toString(); };
    nome_->caption = QStringLiteral("CODIGO/NOME: ") + v("CODIGO") + QStringLiteral(" - ") + v("NOME");
    endereco_->caption = QStringLiteral("ENDEREÇO.....: ") + v("ENDERECO") + QLatin1Char('-') + v("BAIRRO") +
                         QStringLiteral("  CEP: ") + v("CEP") + QStringLiteral(" - ") + v("CIDADE") + QLatin1Char('-') +
                         v("UF");
    fones_->caption = QStringLiteral("TELEFONE......: ") + v("TELEFONE") + QStringLiteral("   CELULAR: ") +
                      v("CELULAR") + QStringLiteral("   E-MAIL: ") + v("EMAIL").toLower();
}

}  // namespace operations::installation
