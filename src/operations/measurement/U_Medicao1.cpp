/*
 * Lays out one booking as an A4 page: a header band with number, marketing, print time and logo,
 * then a detail band of caption and value lines with a notes block below. The values come from a
 * map keyed by field name, so the page is built without querying the booking again. Only the logo
 * needs the database, and a constructor taking its bytes lets the page be built without one.
 */
#include "operations/measurement/U_Medicao1.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace operations::measurement {

using namespace kit::report;

// Runs in a transaction of its own, local to this call. A null LOGO converts to an empty byte
// array.
QByteArray companyLogo(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    const QVariant v = kit::db::scalar(tr, QStringLiteral("select first 1 LOGO from EMPRESA"));
    return v.toByteArray();
}

namespace {

// Chooses the text by the variant's stored type: a date-time loses its time of day, and other
// types use Qt's own conversion. An invalid variant gives an empty string.
QString shown(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return kit::text::formatDate(v.toDateTime().date());
    if (v.metaType().id() == QMetaType::QDate)
        return kit::text::formatDate(v.toDate());
    return v.toString();
}

}  // namespace

TF_Medicao1::TF_Medicao1(const QVariantMap& booking, const registers::Context& ctx)
    : TF_Medicao1(booking, companyLogo(ctx.database()))
{}

TF_Medicao1::TF_Medicao1(const QVariantMap& booking, const QByteArray& logo) : booking_(booking)
{
    page = PageSetup::a4();
    title = QStringLiteral("Impressão da Ordem de Medição");
    // Reads booking_, which the initializer list has already filled. A key absent from the map
    // prints as a blank, without an error.
    auto v = [this](const char* f) { return shown(booking_.value(QLatin1String(f))); };

    Band* QRBand1 = addBand(BandKind::PageHeader, mm(30), QStringLiteral("QRBand1"));
    QRBand1->addFrame(QRectF(0, 0, mm(190), mm(29)));
    QRBand1->addLabel(QRectF(mm(3), mm(3), mm(80), mm(8)), QStringLiteral("Ordem de Medição"), reportFont(14, true));
    Label* numero = QRBand1->addLabel(QRectF(mm(3), mm(12), mm(60), mm(5)), QStringLiteral("Numero: ") + v("CODIGO"));
    numero->name = QStringLiteral("QRLabelNumero");
    QRBand1->add<SysData>(QRectF(mm(90), mm(3), mm(40), mm(5)), SysData::Kind::Time, QStringLiteral("Hora:"));
    QRBand1->add<SysData>(QRectF(mm(90), mm(9), mm(40), mm(5)), SysData::Kind::Date, QStringLiteral("Dt.Imp."));
    Label* mk = QRBand1->addLabel(QRectF(mm(3), mm(20), mm(120), mm(5)), QStringLiteral("Marketing:") + v("NOMCOL"));
    mk->name = QStringLiteral("QRLabelMarketing");
    Image* logoBox = QRBand1->add<Image>(QRectF(mm(140), mm(2), mm(48), mm(25)));
    logoBox->loadData(logo);

    Band* QRBand2 = setDetail(nullptr, mm(200), QStringLiteral("QRBand2"));
    struct Line {
        const char* caption;
        const char* field;
    };
    // The order matters: the frames below take their edges from where NOMCLI and MOTMED fall, so a
    // client line must stay between them and a reason line after MOTMED.
    const Line lines[] = {{"Digitador:", "USUARIO"},
                          {"Medidor:", "NOMEDI"},
                          {"Vendedor:", "NOMVEN"},
                          {"Data Anotação", "DTANOT"},
                          {"Data Marcada:", "DTMARC"},
                          {"Data Medição:", "DTMEDI"},
                          {"Obs.:", "OBS"},
                          {"Cliente:", "NOMCLI"},
                          {"Fone:", "FONE"},
                          {"Endereço:", "ENDERECO"},
                          {"", "COMPLEMENTO"},
                          {"Bairro:", "BAIRRO"},
                          {"Cidade:", "CIDADE"},
                          {"Motivo da Medição:", "MOTMED"},
                          {"Celular:", "CELULAR"},
                          {"P. Ref.:", "REFERENCIA"}};
    // Lines are 6 mm apart from 3 mm: NOMCLI, the eighth, lands at 45 mm and MOTMED at 81 mm. The
    // client frame then runs from 44 to 80 mm, the reason frame from 80.5 to 98.5 mm.
    double y = mm(3);
    double clientTop = 0, reasonTop = 0;
    for (const Line& l : lines) {
        if (qstrcmp(l.field, "NOMCLI") == 0)
            clientTop = y - mm(1);
        if (qstrcmp(l.field, "MOTMED") == 0)
            reasonTop = y - mm(0.5);
        QRBand2->addLabel(QRectF(mm(3), y, mm(38), mm(5)), QString::fromUtf8(l.caption), reportFont(9, true));
        Label* value = QRBand2->addLabel(QRectF(mm(42), y, mm(145), mm(5)), v(l.field));
        value->name = QLatin1String(l.field);
        value->overflow = Label::Overflow::Cut;  // a long reason stops inside its frame
        y += mm(6);
    }
    // The client block (from "Cliente:" to "Cidade:") and the reason block
    // (from "Motivo da Medição:" to "P. Ref.:") each framed around its own
    // lines, the frames' edges clear of the lines they hold.
    QRBand2->addFrame(QRectF(0, clientTop, mm(190), reasonTop - mm(0.5) - clientTop));
    QRBand2->addFrame(QRectF(0, reasonTop, mm(190), y - mm(0.5) - reasonTop));
    // After the sixteen lines y is 99 mm, so the notes start at 102 mm and end at 162 mm, within
    // the 200 mm band.
    Memo* obs = QRBand2->add<Memo>(QRectF(mm(3), y + mm(3), mm(185), mm(60)));
    obs->name = QStringLiteral("OBS_C");
    obs->lines = v("OBS_C").split(QLatin1Char('\n'));
}

}  // namespace operations::measurement
