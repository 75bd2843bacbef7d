/*
 * Lays out the whole report in the constructor from the values it is handed, without reading the
 * database. The page header carries the company, the date and the time; the detail band carries
 * the report's fields. The occurrence, statement and signature bands follow, each added as the
 * child of the band before it, so the order of the addChild calls is the order of the sections.
 * Positions are given in millimetres and converted by mm().
 */
#include "operations/installation/occurrences/U_Rboletim.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace operations::installation {

using namespace kit::report;

TF_Rboletim::TF_Rboletim(const OccurrenceReport& r, const QString& clientCode, const QVariantMap& company)
{
    page = PageSetup::a4();
    title = QStringLiteral("Boletim de Ocorrência");
    // A column missing from the row, or an empty row, gives an empty string, so the heading has a
    // gap there and the layout is still built.
    auto e = [&company](const char* f) { return company.value(QLatin1String(f)).toString(); };

    Band* head = addBand(BandKind::PageHeader, mm(22), QStringLiteral("QRBand1"));
    // The company's lines stop before the date and time.
    for (Label* l : {head->addLabel(QRectF(0, 0, mm(150), mm(6)), e("NOME"), reportFont(12, true)),
                     head->addLabel(QRectF(0, mm(7), mm(150), mm(5)), e("ENDERECO")),
                     head->addLabel(QRectF(0, mm(12), mm(150), mm(5)),
                                    e("BAIRRO") + QStringLiteral(" - ") + e("CIDADE") + QLatin1Char('-') + e("ESTADO") +
                                        QStringLiteral("   FONE: ") + e("TELEFONE"))})
        l->overflow = Label::Overflow::Cut;
    // Starts 5 mm after the company's lines end (150 mm) and closes at 155 + 35 = 190 mm, the
    // width of the rule below.
    head->add<SysData>(QRectF(mm(155), 0, mm(35), mm(5)), SysData::Kind::Date);
    head->add<SysData>(QRectF(mm(155), mm(5), mm(35), mm(5)), SysData::Kind::Time);
    head->addLine(QRectF(0, mm(20), mm(190), 1));

    Band* fields = setDetail(nullptr, mm(52), QStringLiteral("QRBand2"));
    Label* t = fields->addLabel(QRectF(0, mm(1), mm(120), mm(7)), QStringLiteral("Boletim de Ocorrência:"),
                                reportFont(13, true));
    t->name = QStringLiteral("QRLabelTitulo");
    // Pairs of caption and value in print order. The captions are UTF-8 char literals because of
    // the accents, hence fromUtf8 below; absent phones become an empty value.
    const std::pair<const char*, QString> lines[] = {
        {"Data..........:", kit::text::formatDate(r.data)},
        {"Pedido.......:", QString::number(r.pedido)},
        {"Cliente......:", clientCode + QStringLiteral(" - ") + r.cliente},
        {"Endereço..:", r.endereco},
        {"Vendedor..:", r.vendedor},
        {"Telefones..:", r.telefones.value_or(QString())},
    };
    // Millimetres from the top of the band. The six lines stand at 10, 16, 22, 28, 34 and 40 and
    // leave y at 46, so the caption after the loop runs from 47 to 52, exactly the band's height.
    // Another line needs 6 mm more in setDetail.
    double y = 10;
    for (const auto& [caption, value] : lines) {
        fields->addLabel(QRectF(0, mm(y), mm(28), mm(5)), QString::fromUtf8(caption), reportFont(9, true));
        Label* v = fields->addLabel(QRectF(mm(29), mm(y), mm(160), mm(5)), value, reportFont(9));
        // The value's label is named after its caption, so rewording a caption also changes the
        // name the label is found by.
        v->name = QString::fromUtf8(caption);
        v->overflow = Label::Overflow::Cut;  // a long address stops at the margin
        y += 6;
    }
    fields->addLabel(QRectF(0, mm(y + 1), mm(80), mm(5)), QStringLiteral("OCORRÊNCIA NA OBRA:"), reportFont(9, true));

    Band* occurrence = fields->addChild(mm(10), QStringLiteral("QRChildOcorrencia"));
    Memo* m1 = occurrence->add<Memo>(QRectF(0, 0, mm(190), mm(8)));
    m1->setText(r.ocorrencia);
    m1->autoStretch = true;
    m1->name = QStringLiteral("QRMemoOcorrencia");
    Band* statement = occurrence->addChild(mm(12), QStringLiteral("QRChildTexto"));
    // The 3 mm offset separates the statement from the occurrence above; 3 + 8 = 11 mm fits the
    // band's initial 12.
    Memo* m2 = statement->add<Memo>(QRectF(0, mm(3), mm(190), mm(8)));
    m2->setText(r.texto);
    m2->autoStretch = true;
    m2->name = QStringLiteral("QRMemoTexto");
    // Hung from the statement band, not from the detail, so that the signatures come after both
    // texts.
    Band* signatures = statement->addChild(mm(40), QStringLiteral("QRChildAssinaturas"));
    Label* prof =
        signatures->addLabel(QRectF(0, mm(4), mm(150), mm(5)), QStringLiteral("Profissional...: ") + r.colocador);
    prof->name = QStringLiteral("QRLabelProfissional");
    Label* vist =
        signatures->addLabel(QRectF(0, mm(10), mm(150), mm(5)), QStringLiteral("Vistoriador..: ") + r.vistoriador);
    vist->name = QStringLiteral("QRLabelVistoriador");
    signatures->addLabel(QRectF(0, mm(24), mm(120), mm(5)),
                         QStringLiteral("Ciente:__________________________________________"));
    signatures->addLabel(QRectF(mm(125), mm(24), mm(65), mm(5)), QStringLiteral("RESPONSÁVEL PELA EMPRESA"),
                         reportFont(8, true));
}

}  // namespace operations::installation
